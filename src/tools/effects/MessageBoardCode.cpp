/*
 * Builds a Taobao shop message-board widget. The inputs are checked, the shop's page is fetched
 * for its shop and seller numbers, and these fill a scrolling-box template together with the width
 * and height. Each check that fails returns a FailedCheck naming the box to point at, before any
 * later step runs.
 */
#include "MessageBoardCode.h"

#include "core/MarketplaceNumbers.h"

namespace kelvane::message_board {

TemplateField Template(const QString &shopDomain)
{
    // The shop number placeholder 店铺ID appears twice, in target_key and in the moreurl address,
    // and rec_user_id takes the user number; type_id and the view names are fixed.
    return TemplateField(QStringLiteral("<div style=\"width:宽度px;height:高度px;overflow:auto;\">\r\n"
                                        "<div class=\"sns-widget\" data-comment=\"{\r\n"
                                        "\t'isAutoHeight':false,\r\n"
                                        "   'param':{\r\n"
                                        "    \t'target_key':'店铺ID',\r\n"
                                        "        'type_id':'107',\r\n"
                                        "        'rec_user_id':'userID',\r\n"
                                        "        'view':'detail_list',\r\n"
                                        "        'title':'店铺留言板',\r\n"
                                        "        'moreurl':'http://shop店铺ID.") +
                         shopDomain +
                         QStringLiteral("' },\r\n"
                                        "    'paramList':{'view':'list_trunPage'}}\">\r\n"
                                        "    </div>\r\n"
                                        "</div>"));
}

ShopNumbers NumbersFromShopPage(const QString &shopLink, const PageFetcher &fetchPage)
{
    ShopNumbers numbers;
    numbers.userId = NumberInPage(fetchPage, shopLink, QStringLiteral("userId="), QStringLiteral("\""));
    numbers.shopId = ShopNumberInPage(fetchPage, shopLink);
    return numbers;
}

Generation Fill(TemplateField field, const MessageBoardInputs &inputs, const QString &shopDomain,
                const PageFetcher &fetchPage)
{
    // The checks run in this order: width, height, shop link. None of the three is tested for
    // being a number here.
    if (auto missing = ValidateRequired({{inputs.width, "请输入留言宽度", WidthBox},
                                         {inputs.height, "请输入留言高度", HeightBox},
                                         {inputs.shopLink, "请输入淘宝店铺地址", ShopLinkBox}}))
        return *missing;
    // The domain test is a plain substring test anywhere in the link.
    if (!inputs.shopLink.contains(shopDomain))
        return FailedCheck{{QStringLiteral("请输入有效的淘宝店铺地址"), QStringLiteral("警告！"), MessageIcon::Error},
                           ShopLinkBox,
                           true};
    // Any "item" in the address counts as an item page, even inside a shop's name.
    if (inputs.shopLink.contains(QLatin1String("item")))
        return FailedCheck{{QStringLiteral("不能输入宝贝链接")}, ShopLinkBox, true};

    const ShopNumbers numbers = NumbersFromShopPage(inputs.shopLink, fetchPage);
    // Either number being empty stops it before the template is touched.
    if (numbers.shopId.isEmpty() || numbers.userId.isEmpty())
        return FailedCheck{
            {QStringLiteral("获取店铺信息失败，请检查店铺地址！"), QStringLiteral("提示！"), MessageIcon::Exclamation},
            ShopLinkBox};

    // For example, a width of 750 and a height of 400 make "width:750px;height:400px;" in the
    // outer div.
    field.substitute(QStringLiteral("宽度"), inputs.width)
        .substitute(QStringLiteral("高度"), inputs.height)
        .substitute(QStringLiteral("店铺ID"), numbers.shopId)
        .substitute(QStringLiteral("userID"), numbers.userId);
    return field.text();
}

}  // namespace kelvane::message_board
