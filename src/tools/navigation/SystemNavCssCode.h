#pragma once

#include "core/Generation.h"

#include <QString>
#include <QStringList>

// The style sheet that restyles the marketplace's own navigation bar: the bar, its all-categories entry and
// pop-up, the second-level pop-ups under the bar's entries, and an optional CSS3 fade.
namespace kelvane::systemnavcss {

inline constexpr char TemplateFolder[] = "2.2";
inline constexpr char TemplateFile[] = "css_xitongdaohang.txt";

// A divider between entries or rows: shown or not, its colour and whether it is dashed ("虚线") or solid.
struct Divider {
    bool shown = true;
    QString colour;
    bool dashed = true;
};

struct Inputs {
    // The main bar.
    QString barHeight;
    bool yaheiFont = true;  // "微软雅黑"; otherwise "宋体"
    QString fontSize;
    QString fontColour;
    QString categoryGap;
    Divider mainDivider;
    bool transition = true;
    QString transitionSeconds;
    QString barBackground;
    QString allCatsBackground;
    QString allCatsHoverBackground;
    QString allCatsFont;
    QString allCatsHoverFont;
    QString currentBackground;
    QString currentFont;
    QString linkHoverBackground;
    QString linkHoverFont;
    // The all-categories pop-up.
    bool allCatsPopupShown = true;
    Divider allCatsDivider;
    QString popupBackground;
    QString popupHoverBackground;
    QString popupFont;
    QString popupHoverFont;
    QString thirdBackground;
    QString thirdHoverBackground;
    QString thirdFont;
    QString thirdHoverFont;
    // The second-level pop-ups under the bar's entries.
    QString secondHeight;
    Divider secondDivider;
    QString secondBackground;
    QString secondHoverBackground;
    QString secondFont;
    QString secondHoverFont;
};

// The template filled from the inputs, placeholder after placeholder in the order the sheet depends on.
QString Fill(const QString &templateText, const Inputs &inputs);

// The placeholders a fetched sheet must hold.
QStringList TemplateMarks();

// The sheet fetched and filled; a sheet that cannot be had, or is no sheet, stops the generation.
Generation Generate(const Inputs &inputs, const TemplateFetcher &fetch);

}  // namespace kelvane::systemnavcss
