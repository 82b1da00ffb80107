/*
 * Fills a CSS template for the system navigation bar by replacing marked words with the inputs.
 * Generate fetches the template named by TemplateFolder and TemplateFile, handing over the marks
 * from TemplateMarks, and passes its text to Fill. Fill replaces the marks one after another.
 * Colours go through FillColour and the three dividers through FillDivider, which drop
 * declarations rather than leave them empty.
 */
#include "SystemNavCssCode.h"

#include "core/TemplateField.h"

namespace kelvane::systemnavcss {
namespace {

// A colour left empty leaves its declaration out: the sheet never says "color:;", an invalid declaration.
void FillColour(TemplateField &sheet, const QString &holder, const QString &colour)
{
    // The declarations are removed before the plain replacement below, which would otherwise erase
    // the holder they are found by. For example, an empty colour for holder X turns "color:X;"
    // into nothing and leaves any other X empty.
    if (colour.isEmpty()) {
        for (const char *property : {"color:", "background:"})
            sheet.substitute(QLatin1String(property) + holder + QLatin1Char(';'), QString());
    }
    sheet.substitute(holder, colour);
}

// A divider shown sets its switch, colour and style (an empty colour is left out, so the line takes the text's
// colour); a hidden one sets its switch to 0 and drops the style and colour that follow the width in the
// template's border declarations.
void FillDivider(TemplateField &sheet, const Divider &divider, const QString &shownHolder, const QString &colourHolder,
                 const QString &styleHolder)
{
    // A shown divider with no colour loses " " plus the colour holder, leading space included. So
    // "1px 主分割线样式 主分割线颜色" becomes "1px 主分割线样式" and then "1px solid".
    if (divider.shown) {
        sheet.substitute(shownHolder, QStringLiteral("1"));
        if (divider.colour.isEmpty())
            sheet.substitute(QLatin1Char(' ') + colourHolder, QString());
        sheet.substitute(colourHolder, divider.colour)
            .substitute(styleHolder, divider.dashed ? QStringLiteral("dashed") : QStringLiteral("solid"));
    } else {
        // A hidden divider's switch becomes 0, and the text " style colour" is cut with its
        // spaces, so "1px 主分割线样式 主分割线颜色" becomes "1px".
        sheet.substitute(shownHolder, QStringLiteral("0"))
            .substitute(QLatin1Char(' ') + styleHolder + QLatin1Char(' ') + colourHolder, QString());
    }
}

}  // namespace

QString Fill(const QString &templateText, const Inputs &inputs)
{
    TemplateField sheet;
    sheet.setText(templateText);
    // The font becomes "微软雅黑" when yaheiFont is set and "宋体" otherwise.
    sheet.substitute(QStringLiteral("主导航高度"), inputs.barHeight)
        .substitute(QStringLiteral("字体选择"), inputs.yaheiFont ? QStringLiteral("微软雅黑") : QStringLiteral("宋体"))
        .substitute(QStringLiteral("字体大小"), inputs.fontSize);
    FillColour(sheet, QStringLiteral("主导航字体颜色"), inputs.fontColour);
    sheet.substitute(QStringLiteral("分类间隔大小"), inputs.categoryGap);
    FillDivider(sheet, inputs.mainDivider, QStringLiteral("是否显示主分割线"), QStringLiteral("主分割线颜色"),
                QStringLiteral("主分割线样式"));
    // The template's ".2s" becomes the given seconds plus "s", so "0.5" gives "0.5s". Without a
    // transition, the declaration is removed only if the template spells it exactly as written
    // here.
    if (inputs.transition)
        sheet.substitute(QStringLiteral(".2s"), inputs.transitionSeconds + QLatin1Char('s'));
    else
        sheet.substitute(QStringLiteral("transition:all .2s ease;"), QString());
    FillColour(sheet, QStringLiteral("主导航背景颜色"), inputs.barBackground);
    FillColour(sheet, QStringLiteral("所有分类背景色"), inputs.allCatsBackground);
    FillColour(sheet, QStringLiteral("所有分类滑过背景色"), inputs.allCatsHoverBackground);
    FillColour(sheet, QStringLiteral("所有分类字体颜色"), inputs.allCatsFont);
    FillColour(sheet, QStringLiteral("所有分类滑过字体颜色"), inputs.allCatsHoverFont);
    FillColour(sheet, QStringLiteral("当前页背景颜色"), inputs.currentBackground);
    FillColour(sheet, QStringLiteral("当前页文字颜色"), inputs.currentFont);
    FillColour(sheet, QStringLiteral("分类链接滑过背景颜色"), inputs.linkHoverBackground);
    FillColour(sheet, QStringLiteral("分类链接滑过字体颜色"), inputs.linkHoverFont);
    // "block" shows the all-categories popup and "none" hides it.
    sheet.substitute(QStringLiteral("是否显示所有分类弹出"),
                     inputs.allCatsPopupShown ? QStringLiteral("block") : QStringLiteral("none"));
    FillDivider(sheet, inputs.allCatsDivider, QStringLiteral("是否显示所有分类二级分割线"),
                QStringLiteral("所有二级分割线颜色"), QStringLiteral("所有二级分割线样式"));
    FillColour(sheet, QStringLiteral("所有分类弹出背景色"), inputs.popupBackground);
    FillColour(sheet, QStringLiteral("弹出二级滑过背景颜色"), inputs.popupHoverBackground);
    FillColour(sheet, QStringLiteral("弹出二级文字颜色"), inputs.popupFont);
    FillColour(sheet, QStringLiteral("弹出二级滑过文字颜色"), inputs.popupHoverFont);
    FillColour(sheet, QStringLiteral("弹出三级背景颜色"), inputs.thirdBackground);
    FillColour(sheet, QStringLiteral("弹出三级滑过背景颜色"), inputs.thirdHoverBackground);
    FillColour(sheet, QStringLiteral("弹出三级文字颜色"), inputs.thirdFont);
    FillColour(sheet, QStringLiteral("弹出三级滑过文字颜色"), inputs.thirdHoverFont);
    sheet.substitute(QStringLiteral("二级高度"), inputs.secondHeight);
    FillDivider(sheet, inputs.secondDivider, QStringLiteral("是否显示主二级分割线"), QStringLiteral("主二级分割线颜色"),
                QStringLiteral("主二级分割线样式"));
    FillColour(sheet, QStringLiteral("主二级背景颜色"), inputs.secondBackground);
    FillColour(sheet, QStringLiteral("主二级滑过背景颜色"), inputs.secondHoverBackground);
    FillColour(sheet, QStringLiteral("主二级文字颜色"), inputs.secondFont);
    FillColour(sheet, QStringLiteral("主二级滑过文字颜色"), inputs.secondHoverFont);
    return sheet.text();
}

QStringList TemplateMarks()
{
    // These 37 marks are exactly the words Fill replaces, and they go to the fetcher along with
    // the folder and file.
    QStringList marks;
    for (const char *word : {
        "主导航高度",
        "字体选择",
        "字体大小",
        "主导航字体颜色",
        "分类间隔大小",
        "主导航背景颜色",
        "所有分类背景色",
        "所有分类滑过背景色",
        "所有分类字体颜色",
        "所有分类滑过字体颜色",
        "当前页背景颜色",
        "当前页文字颜色",
        "分类链接滑过背景颜色",
        "分类链接滑过字体颜色",
        "是否显示所有分类弹出",
        "所有分类弹出背景色",
        "弹出二级滑过背景颜色",
        "弹出二级文字颜色",
        "弹出二级滑过文字颜色",
        "弹出三级背景颜色",
        "弹出三级滑过背景颜色",
        "弹出三级文字颜色",
        "弹出三级滑过文字颜色",
        "二级高度",
        "主二级背景颜色",
        "主二级滑过背景颜色",
        "主二级文字颜色",
        "主二级滑过文字颜色",
        "是否显示主分割线",
        "主分割线颜色",
        "主分割线样式",
        "是否显示所有分类二级分割线",
        "所有二级分割线颜色",
        "所有二级分割线样式",
        "是否显示主二级分割线",
        "主二级分割线颜色",
        "主二级分割线样式"})
        marks << QString::fromUtf8(word);
    return marks;
}

Generation Generate(const Inputs &inputs, const TemplateFetcher &fetch)
{
    const QString sheet =
        fetch({QString::fromLatin1(TemplateFolder), QString::fromLatin1(TemplateFile), TemplateMarks()});
    // An empty fetch result counts as an unavailable template rather than an empty sheet.
    if (sheet.isEmpty())
        return TemplateUnavailable();
    return Fill(sheet, inputs);
}

}  // namespace kelvane::systemnavcss
