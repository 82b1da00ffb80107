#include "SystemNavCssCode.h"

#include "core/TemplateField.h"

namespace kelvane::systemnavcss {
namespace {

// A divider shown sets its switch, colour and style; a hidden one sets its switch to 0 and drops the style
// and colour that follow the width in the template's border declarations.
void FillDivider(TemplateField &sheet, const Divider &divider, const QString &shownHolder, const QString &colourHolder,
                 const QString &styleHolder)
{
    if (divider.shown) {
        sheet.substitute(shownHolder, QStringLiteral("1"))
            .substitute(colourHolder, divider.colour)
            .substitute(styleHolder, divider.dashed ? QStringLiteral("dashed") : QStringLiteral("solid"));
    } else {
        sheet.substitute(shownHolder, QStringLiteral("0"))
            .substitute(QLatin1Char(' ') + styleHolder + QLatin1Char(' ') + colourHolder, QString());
    }
}

}  // namespace

QString Fill(const QString &templateText, const Inputs &inputs)
{
    TemplateField sheet;
    sheet.setText(templateText);
    sheet.substitute(QStringLiteral("主导航高度"), inputs.barHeight)
        .substitute(QStringLiteral("字体选择"), inputs.yaheiFont ? QStringLiteral("微软雅黑") : QStringLiteral("宋体"))
        .substitute(QStringLiteral("字体大小"), inputs.fontSize)
        .substitute(QStringLiteral("主导航字体颜色"), inputs.fontColour)
        .substitute(QStringLiteral("分类间隔大小"), inputs.categoryGap);
    FillDivider(sheet, inputs.mainDivider, QStringLiteral("是否显示主分割线"), QStringLiteral("主分割线颜色"),
                QStringLiteral("主分割线样式"));
    if (inputs.transition)
        sheet.substitute(QStringLiteral(".2s"), inputs.transitionSeconds + QLatin1Char('s'));
    else
        sheet.substitute(QStringLiteral("transition:all .2s ease;"), QString());
    sheet.substitute(QStringLiteral("主导航背景颜色"), inputs.barBackground)
        .substitute(QStringLiteral("所有分类背景色"), inputs.allCatsBackground)
        .substitute(QStringLiteral("所有分类滑过背景色"), inputs.allCatsHoverBackground)
        .substitute(QStringLiteral("所有分类字体颜色"), inputs.allCatsFont)
        .substitute(QStringLiteral("所有分类滑过字体颜色"), inputs.allCatsHoverFont)
        .substitute(QStringLiteral("当前页背景颜色"), inputs.currentBackground)
        .substitute(QStringLiteral("当前页文字颜色"), inputs.currentFont)
        .substitute(QStringLiteral("分类链接滑过背景颜色"), inputs.linkHoverBackground)
        .substitute(QStringLiteral("分类链接滑过字体颜色"), inputs.linkHoverFont)
        .substitute(QStringLiteral("是否显示所有分类弹出"),
                    inputs.allCatsPopupShown ? QStringLiteral("block") : QStringLiteral("none"));
    FillDivider(sheet, inputs.allCatsDivider, QStringLiteral("是否显示所有分类二级分割线"),
                QStringLiteral("所有二级分割线颜色"), QStringLiteral("所有二级分割线样式"));
    sheet.substitute(QStringLiteral("所有分类弹出背景色"), inputs.popupBackground)
        .substitute(QStringLiteral("弹出二级滑过背景颜色"), inputs.popupHoverBackground)
        .substitute(QStringLiteral("弹出二级文字颜色"), inputs.popupFont)
        .substitute(QStringLiteral("弹出二级滑过文字颜色"), inputs.popupHoverFont)
        .substitute(QStringLiteral("弹出三级背景颜色"), inputs.thirdBackground)
        .substitute(QStringLiteral("弹出三级滑过背景颜色"), inputs.thirdHoverBackground)
        .substitute(QStringLiteral("弹出三级文字颜色"), inputs.thirdFont)
        .substitute(QStringLiteral("弹出三级滑过文字颜色"), inputs.thirdHoverFont)
        .substitute(QStringLiteral("二级高度"), inputs.secondHeight);
    FillDivider(sheet, inputs.secondDivider, QStringLiteral("是否显示主二级分割线"), QStringLiteral("主二级分割线颜色"),
                QStringLiteral("主二级分割线样式"));
    sheet.substitute(QStringLiteral("主二级背景颜色"), inputs.secondBackground)
        .substitute(QStringLiteral("主二级滑过背景颜色"), inputs.secondHoverBackground)
        .substitute(QStringLiteral("主二级文字颜色"), inputs.secondFont)
        .substitute(QStringLiteral("主二级滑过文字颜色"), inputs.secondHoverFont);
    return sheet.text();
}

}  // namespace kelvane::systemnavcss
