#pragma once

#include "core/Generation.h"
#include "core/ShopEdition.h"
#include "core/TemplateField.h"

#include <QList>
#include <QString>

// One to four full-width screens, each with a background that stays put while the page scrolls.
namespace kelvane::layered_background {

inline constexpr int MaxScreens = 4;

// "第一屏" … "第四屏": the screen's name in its boxes, placeholders and messages (screen 1 to 4).
QString ScreenName(int screen);

// The objectName of a screen's box, e.g. BoxName(2, "宽度") gives "第二屏宽度编辑框".
QString BoxName(int screen, const char *field);

struct Screen {
    QString width;
    QString height;
    QString background;
    QString content;
};

// The template of the first screens screen blocks, one after the other, every line ending in CR LF.
TemplateField Template(int screens);

// A background box refuses text that starts with "<": pasted code instead of a picture address.
bool LooksLikeCode(const QString &background);
Message BackgroundIsCode();

// Fills the screens' template (a copy, so the window's stays pristine) screen by screen, then "居中" from the
// first screen's width only. Each content goes in before the next screen's placeholders are replaced.
Generation Generate(TemplateField field, ShopEdition edition, const QList<Screen> &screens);

}  // namespace kelvane::layered_background
