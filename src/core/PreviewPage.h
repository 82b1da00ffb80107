#pragma once

#include <QString>

namespace kelvane {

// The file name of the preview page in the data folder.
inline constexpr char PreviewFileName[] = "Kelvane代码生成器_效果预览.html";

// A shop home page of our own, declared GBK: shop sign, navigation and a 950-px column of modules, the
// custom-content module holding the placeholder 预览的内容放这里. It loads nothing from any server, so it
// shows the same offline, and positions the marketplace classes that full-width code borrows as the shop does.
QString PreviewPageTemplate();

// The page with the code in the custom-content module.
QString PreviewPage(const QString &code);

// The shop layouts a preview can take: the professional edition's 950-px column, Tmall's 990, the basic
// edition's 750-px main column, and a 1920-px screen around the 950 column for full-width code.
enum class PreviewWidth { Taobao950, Tmall990, Basic750, FullScreen1920 };
QString PreviewPage(const QString &code, PreviewWidth width);
int PixelsOf(PreviewWidth width);

// True when the code declares widgets that only the marketplace's own scripts bring to life.
bool UsesMarketplaceWidgets(const QString &code);

}  // namespace kelvane
