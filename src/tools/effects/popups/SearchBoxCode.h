#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

#include <QStringList>

// A shop search bar drawn by the seller: an invisible text field and an invisible submit button over the
// picture, posting to the shop's own search page.
namespace kelvane::search_box {

inline constexpr char OverallWidthBox[] = "搜索框整体宽度编辑框";
inline constexpr char OverallHeightBox[] = "搜索框整体高度编辑框";
inline constexpr char ShopAddressBox[] = "搜索店铺地址编辑框";
inline constexpr char PictureBox[] = "搜索框图片编辑框";
inline constexpr char PreviewBox[] = "搜索条图片框1";
inline constexpr char InputWidthBox[] = "输入框宽度编辑框";
inline constexpr char KeywordBox[] = "预设关键词编辑框";
inline constexpr char InputHeightBox[] = "输入框高度编辑框";
inline constexpr char FontSizeBox[] = "字体大小编辑框";
inline constexpr char IndentBox[] = "字体缩进编辑框";
inline constexpr char FontList[] = "选择字体组合框1";
inline constexpr char ColourBox[] = "字体颜色编辑框";
inline constexpr char ButtonWidthBox[] = "按钮宽度编辑框";
inline constexpr char ButtonHeightBox[] = "按钮高度编辑框";

QStringList Fonts();

struct SearchInputs {
    QString overallWidth;
    QString overallHeight;
    QString shopAddress;
    QString picture;
    QString inputWidth;
    QString keyword;
    QString inputHeight;
    QString fontSize;
    QString indent;
    QString font;
    QString colour;
    QString buttonWidth;
};

// The marketplaces' domains as the settings give them: a shop address is Taobao's or Tmall's by holding one.
struct ShopDomains {
    QString taobao;
    QString tmall;
};

// The search bar posting to shop<number>.<Taobao domain>, the number still a placeholder.
TemplateField Template(const QString &taobaoShopDomain);

// The button takes what the input field leaves of the bar: the whole parts of both widths, subtracted.
QString ButtonWidth(const QString &overallWidth, const QString &inputWidth);

// The seven checks, then the shop: a Tmall address posts to itself; a Taobao address posts to its shop
// number, read from the shop's page. An address of neither, or a Taobao page without a number, stops, since
// the bar would search no shop.
Generation Generate(TemplateField field, const SearchInputs &inputs, const ShopDomains &domains,
                    const PageFetcher &fetchPage);

}  // namespace kelvane::search_box
