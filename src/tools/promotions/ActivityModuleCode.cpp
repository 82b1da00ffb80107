/*
 * Produces the HTML of one sale row of four item cards and fills it from the seller's inputs.
 * Template returns the 990 px text as stored, or derives the 950 px text from it by plain
 * replacement. Fill first checks every item's required values and only then substitutes the
 * placeholders, so a failed check never yields half-filled code. ControlName builds the box names
 * that both the window and Fill's failure reports use, which keeps a reported box findable in the
 * window.
 */
#include "ActivityModuleCode.h"

#include "core/TextSearch.h"

namespace kelvane::activity_module {
namespace {

// The row for Tmall's 990 px layout: four 240 px cards with 10 px gaps. The small differences between the
// cards (where the market-price line closes, a blank before a sale line's </div>) are the module as sellers
// know it; the code keeps them byte for byte.
// clang-format off
const QString tmall990 = QStringLiteral(
    "<div style=\"width:990px;height:auto;font-size:12px;padding-top:10px;\">\r\n"
    "   <div style=\"width:240px;height:auto;float:left;\">\r\n"
    "      <div style=\"width:240px;height:240px;background:#F00;\">\r\n"
    "         <a href=\"宝贝地址1\" target=\"_blank\" >\r\n"
    "         <img src=\"宝贝图片1\" style=\"width:240px;height:240px;\">\r\n"
    "         </a>\r\n"
    "      </div>\r\n"
    "      <div style=\"width:240px;height:24px;background:#4C4C4C;line-height:24px;color:#FFF;white-space:nowrap;overflow:hidden; text-align:center;\">宝贝标题1</div>\r\n"
    "      <div style=\"width:240px;height:20px;line-height:20px;margin-top:15px;color:#888;text-decoration:line-through;text-align:center;\"> 市场价1：<span style=\"font-family:微软雅黑;\">￥市场价格1</span>\r\n"
    "      </div>\r\n"
    "      <div style=\"width:240px;height:20px;line-height:20px;color:#EA0041;text-align:center;\"> 12.12狂欢价1：狂欢价格1 </div>\r\n"
    "      <div style=\"width:240px;height:36px;background:#EA0041;margin-top:15px;font-size:14px;color:#FFF;line-height:36px;\">\r\n"
    "         <a href=\"宝贝地址1\" class=\"J_CartPluginTrigger\" target=\"_blank\" style=\"padding-left:15px;color:#FFF;text-decoration:none;\">加入购物车 &gt;</a>\r\n"
    "         <a href=\"宝贝地址1\" target=\"_blank\" style=\"color:#FFF;font-weight:bold;text-decoration:none;float:right;margin-right:15px;font-family:微软雅黑;\" >立即购买</a>\r\n"
    "      </div>\r\n"
    "   </div>\r\n"
    "   <div style=\"width:240px;height:auto;float:left;margin-left:10px;\">\r\n"
    "      <div style=\"width:240px;height:240px;background:#F00;\">\r\n"
    "         <a href=\"宝贝地址2\" target=\"_blank\" >\r\n"
    "         <img src=\"宝贝图片2\" style=\"width:240px;height:240px;\">\r\n"
    "         </a>\r\n"
    "      </div>\r\n"
    "      <div style=\"width:240px;height:24px;background:#4C4C4C;line-height:24px;color:#FFF;white-space:nowrap;overflow:hidden; text-align:center;\">宝贝标题2</div>\r\n"
    "      <div style=\"width:240px;height:20px;line-height:20px;margin-top:15px;color:#888;text-decoration:line-through;text-align:center;\"> 市场价2：<span style=\"font-family:微软雅黑;\">￥市场价格2</span></div>\r\n"
    "      <div style=\"width:240px;height:20px;line-height:20px;color:#EA0041;text-align:center;\"> 12.12狂欢价2：狂欢价格2</div>\r\n"
    "      <div style=\"width:240px;height:36px;background:#EA0041;margin-top:15px;font-size:14px;color:#FFF;line-height:36px;\">\r\n"
    "         <a href=\"宝贝地址2\" class=\"J_CartPluginTrigger\" target=\"_blank\" style=\"padding-left:15px;color:#FFF;text-decoration:none;\">加入购物车 &gt;</a>\r\n"
    "         <a href=\"宝贝地址2\" target=\"_blank\" style=\"color:#FFF;font-weight:bold;text-decoration:none;float:right;margin-right:15px;font-family:微软雅黑;\" >立即购买</a>\r\n"
    "      </div>\r\n"
    "   </div>\r\n"
    "   <div style=\"width:240px;height:auto;float:left;margin-left:10px;\">\r\n"
    "      <div style=\"width:240px;height:240px;background:#F00;\">\r\n"
    "         <a href=\"宝贝地址3\" target=\"_blank\" >\r\n"
    "         <img src=\"宝贝图片3\" style=\"width:240px;height:240px;\">\r\n"
    "         </a>\r\n"
    "      </div>\r\n"
    "      <div style=\"width:240px;height:24px;background:#4C4C4C;line-height:24px;color:#FFF;white-space:nowrap;overflow:hidden; text-align:center;\">宝贝标题3</div>\r\n"
    "      <div style=\"width:240px;height:20px;line-height:20px;margin-top:15px;color:#888;text-decoration:line-through;text-align:center;\"> 市场价3：<span style=\"font-family:微软雅黑;\">￥市场价格3</span>\r\n"
    "      </div>\r\n"
    "      <div style=\"width:240px;height:20px;line-height:20px;color:#EA0041;text-align:center;\"> 12.12狂欢价3：狂欢价格3</div>\r\n"
    "      <div style=\"width:240px;height:36px;background:#EA0041;margin-top:15px;font-size:14px;color:#FFF;line-height:36px;\">\r\n"
    "         <a href=\"宝贝地址3\" class=\"J_CartPluginTrigger\" target=\"_blank\" style=\"padding-left:15px;color:#FFF;text-decoration:none;\">加入购物车 &gt;</a>\r\n"
    "         <a href=\"宝贝地址3\" target=\"_blank\" style=\"color:#FFF;font-weight:bold;text-decoration:none;float:right;margin-right:15px;font-family:微软雅黑;\" >立即购买</a>\r\n"
    "      </div>\r\n"
    "   </div>\r\n"
    "   <div style=\"width:240px;height:auto;float:left;margin-left:10px;\">\r\n"
    "      <div style=\"width:240px;height:240px;background:#F00;\">\r\n"
    "         <a href=\"宝贝地址4\" target=\"_blank\" >\r\n"
    "         <img src=\"宝贝图片4\" style=\"width:240px;height:240px;\">\r\n"
    "         </a>\r\n"
    "      </div>\r\n"
    "      <div style=\"width:240px;height:24px;background:#4C4C4C;line-height:24px;color:#FFF;white-space:nowrap;overflow:hidden; text-align:center;\">宝贝标题4</div>\r\n"
    "      <div style=\"width:240px;height:20px;line-height:20px;margin-top:15px;color:#888;text-decoration:line-through;text-align:center;\"> 市场价4：<span style=\"font-family:微软雅黑;\">￥市场价格4</span>\r\n"
    "      </div>\r\n"
    "      <div style=\"width:240px;height:20px;line-height:20px;color:#EA0041;text-align:center;\"> 12.12狂欢价4：狂欢价格4 </div>\r\n"
    "      <div style=\"width:240px;height:36px;background:#EA0041;margin-top:15px;font-size:14px;color:#FFF;line-height:36px;\">\r\n"
    "         <a href=\"宝贝地址4\" class=\"J_CartPluginTrigger\" target=\"_blank\" style=\"padding-left:15px;color:#FFF;text-decoration:none;\">加入购物车 &gt;</a>\r\n"
    "         <a href=\"宝贝地址4\" target=\"_blank\" style=\"color:#FFF;font-weight:bold;text-decoration:none;float:right;margin-right:15px;font-family:微软雅黑;\" >立即购买</a>\r\n"
    "      </div>\r\n"
    "   </div>\r\n"
    "</div>\r\n");
// clang-format on

}  // namespace

// Appends the item number to the box kind with no separator: ControlName(MarketPriceBox, 2) gives
// "市场价格编辑框2". The window names its boxes this way and Fill reports missing values under the same
// names, so the two must keep agreeing.
QString ControlName(const char *kind, int item) { return QString::fromUtf8(kind) + QString::number(item); }

// The widths add up: four 240 px cards and three 10 px gaps make 4 × 240 + 3 × 10 = 990, and four
// 230 px cards make 4 × 230 + 3 × 10 = 950. Because "240px" also sets each picture box's and
// image's height, the 950 row's pictures become 230 × 230, the size the window's caption names.
// The gaps, the 24, 20 and 36 px heights and the paddings are not touched.
TemplateField Template(ModuleWidth width)
{
    // Only Tmall990 gets the stored text; every other width gets the derived 950 px text below.
    if (width == ModuleWidth::Tmall990)
        return TemplateField(tmall990);
    // Taobao's 950 px layout: the same row with 230 px cards.
    return TemplateField(ReplaceAll(ReplaceAll(tmall990, QStringLiteral("990px"), QStringLiteral("950px")),
                                    QStringLiteral("240px"), QStringLiteral("230px")));
}

// Returns a FailedCheck for the first missing required value, checking all five of item 1's values
// before any of item 2's; otherwise it returns the filled text. The labels (marketLabel,
// saleLabel) are never checked, so an empty label just removes that word from the card.
Generation Fill(TemplateField field, const std::array<ItemInputs, ItemCount> &items)
{
    for (int item = 1; item <= ItemCount; ++item) {
        const ItemInputs &inputs = items[item - 1];
        const QString number = QString::number(item);
        // The order of this list is the order of the checks, and it must stay aligned with what
        // below, index by index: entry 0 pairs the market price with the word 市场价, and entry 4
        // pairs the title with 标题.
        const std::pair<const QString &, const char *> required[] = {{inputs.marketPrice, MarketPriceBox},
                                                                     {inputs.salePrice, SalePriceBox},
                                                                     {inputs.picture, PictureBox},
                                                                     {inputs.link, LinkBox},
                                                                     {inputs.title, TitleBox}};
        const char *const what[] = {"市场价", "狂欢价", "图片", "地址", "标题"};
        // 5 is the length of both required and what.
        for (int check = 0; check < 5; ++check) {
            // Example: with item 1 complete and item 2's sale price empty, the result is the
            // message "请输入宝贝2狂欢价" with the control "狂欢价格编辑框2", and items 3 and 4 are not examined.
            if (required[check].first.isEmpty())
                return FailedCheck{{QStringLiteral("请输入宝贝") + number + QString::fromUtf8(what[check])},
                                   ControlName(required[check].second, item)};
        }
    }
    // Item by item, so that text typed into an earlier item meets the later items' placeholders.
    for (int item = 1; item <= ItemCount; ++item) {
        const ItemInputs &inputs = items[item - 1];
        const QString number = QString::number(item);
        // Each placeholder carries the item's number, so item 1's substitutions match only
        // placeholders ending in 1. "市场价1" cannot match inside "市场价格1" because 格 follows 价 there,
        // so the label placeholders and the price placeholders stay apart.
        field.substitute(QStringLiteral("市场价") + number, inputs.marketLabel)
            .substitute(QStringLiteral("市场价格") + number, inputs.marketPrice)
            .substitute(QStringLiteral("狂欢价") + number, inputs.saleLabel)
            .substitute(QStringLiteral("狂欢价格") + number, inputs.salePrice)
            .substitute(QStringLiteral("宝贝图片") + number, inputs.picture)
            .substitute(QStringLiteral("宝贝地址") + number, inputs.link)
            .substitute(QStringLiteral("宝贝标题") + number, inputs.title);
    }
    // Reached only when every check passed; the filled text converts to a successful Generation.
    return field.text();
}

}  // namespace kelvane::activity_module
