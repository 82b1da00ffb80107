/*
 * Builds the shop search bar's HTML. Template makes a fixed form whose action holds the Taobao
 * shop address part, and ButtonWidth derives the submit button's width. Generate validates the
 * seven required inputs, decides whether the address is Tmall's or Taobao's, reads a Taobao shop's
 * number from its page and fills every placeholder. The field is taken by value, so each run fills
 * a copy and the caller's template keeps its placeholders.
 */
#include "SearchBoxCode.h"

#include "core/MarketplaceNumbers.h"
#include "core/Numbers.h"

#include <cmath>

namespace kelvane::search_box {
namespace {

// The action's address up to the shop's search page.
QString ShopAddressPart(const QString &taobaoShopDomain)
{
    return QStringLiteral("http://shop店铺ID.") + taobaoShopDomain + QStringLiteral("/");
}

// An address of neither marketplace and a Taobao page without a number both give this message and
// point at the address box.
FailedCheck ShopNotFound()
{
    return {{QStringLiteral("获取店铺信息失败，请检查店铺地址！"), QStringLiteral("提示！"), MessageIcon::Exclamation},
            ShopAddressBox};
}

}  // namespace

QStringList Fonts() { return {QStringLiteral("宋体"), QStringLiteral("微软雅黑")}; }

TemplateField Template(const QString &taobaoShopDomain)
{
    return TemplateField(
        QStringLiteral("<div style=\"width:整体宽度px;height:高度px;float:left; background:url(搜索框图片)\">\r\n"
                       "  <form method=\"post\" name=\"SearchForm\" action=\"") +
        ShopAddressPart(taobaoShopDomain) +
        QStringLiteral(
            "search.htm?v=1\" target=\"_blank\">\r\n"
            "    <input type=\"hidden\" name=\"userId\">\r\n"
            "    <input value=\"店铺ID\" type=\"hidden\" name=\"shopId\">\r\n"
            "    <input type=\"hidden\" name=\"view_type\">\r\n"
            "    <input type=\"hidden\" name=\"order_type\">\r\n"
            "    <input value=\"y\" type=\"hidden\" name=\"search\">\r\n"
            "    <input style=\"width:输入框宽度px;height:高度px;background:none;text-indent:缩进px;line-height:高度px; "
            "font-family:字体;font-size:大小px;color:颜色;border:0;outline:none;float:left;\" value=\"预设关键词\" "
            "name=\"keyword\">\r\n"
            "    <!--输入框-->\r\n"
            "    <input style=\"width:按钮宽度px;height:高度px;float:left;margin-left:0px;background:none;border:0;"
            "outline:none;cursor:pointer;\" type=\"submit\" value=\"\">\r\n"
            "    &nbsp;\r\n"
            "  </form>\r\n"
            "  <!--搜索按钮--> \r\n"
            "</div>\r\n"));
}

// Fractions are dropped before subtracting: "990.7" and "300.2" give 990 − 300 = 690, shown as
// "690".
QString ButtonWidth(const QString &overallWidth, const QString &inputWidth)
{
    const double whole = std::trunc(ToNumber(overallWidth)) - std::trunc(ToNumber(inputWidth));
    return NumberToText(whole);
}

Generation Generate(TemplateField field, const SearchInputs &inputs, const ShopDomains &domains,
                    const PageFetcher &fetchPage)
{
    // The checks run in this order and the first empty one returns, so an empty width and an empty
    // address give the width prompt.
    if (auto missing = ValidateRequired({{inputs.overallWidth, "请输入整体宽度", OverallWidthBox},
                                         {inputs.overallHeight, "请输入整体高度", OverallHeightBox},
                                         {inputs.shopAddress, "请输入店铺地址", ShopAddressBox},
                                         {inputs.picture, "请输入搜索框图片", PictureBox},
                                         {inputs.inputWidth, "请输入输入框宽度", InputWidthBox},
                                         {inputs.keyword, "请输入预设关键词", KeywordBox},
                                         {inputs.inputHeight, "请输入输入框高度", InputHeightBox}}))
        return *missing;

    // Letter case matters in both tests, as the shops' own addresses are written.
    const bool tmall = !domains.tmall.isEmpty() && inputs.shopAddress.contains(domains.tmall);
    // An empty domain setting never matches. An address holding both domains sets both flags, and
    // both branches below then apply.
    const bool taobao = !domains.taobao.isEmpty() && inputs.shopAddress.contains(domains.taobao);
    if (!tmall && !taobao)
        return ShopNotFound();
    QString shopNumber;
    if (taobao) {
        // Only Taobao addresses cost a page fetch, and the address is trimmed before it.
        shopNumber = ShopNumberInPage(fetchPage, inputs.shopAddress.trimmed());
        if (shopNumber.isEmpty())
            return ShopNotFound();
    }

    // Every 高度 in the template, the text field's and button's included, takes the overall height;
    // inputs.inputHeight is never substituted.
    field.substitute(QStringLiteral("整体宽度"), inputs.overallWidth)
        .substitute(QStringLiteral("高度"), inputs.overallHeight)
        .substitute(QStringLiteral("搜索框图片"), inputs.picture);
    // This must come before 店铺ID is filled, or the prefix would no longer match: the form then
    // posts to the typed address plus "/search.htm?v=1".
    if (tmall)
        field.substitute(ShopAddressPart(domains.taobao), inputs.shopAddress + QLatin1Char('/'));
    // This fills both the host name and the hidden shopId input.
    if (taobao)
        field.substitute(QStringLiteral("店铺ID"), shopNumber);
    field.substitute(QStringLiteral("输入框宽度"), inputs.inputWidth)
        .substitute(QStringLiteral("预设关键词"), inputs.keyword)
        .substitute(QStringLiteral("字体"), inputs.font)
        .substitute(QStringLiteral("颜色"), inputs.colour)
        .substitute(QStringLiteral("大小"), inputs.fontSize)
        .substitute(QStringLiteral("缩进"), inputs.indent)
        .substitute(QStringLiteral("按钮宽度"), inputs.buttonWidth);
    return field.text();
}

}  // namespace kelvane::search_box
