/*
 * Builds add-to-favourites and QR-code links for a Tmall or Taobao shop or item from the id its
 * page gives. A link is first classified by which configured host it holds. Its page is then
 * fetched and the id read in the way that kind needs, and the id is put into the matching
 * template; for QR items the size is put in as well. Both entry points check in the same order:
 * empty link, unknown kind, then (QR only) the size, then a missing id. Each failure is returned
 * with no success message.
 */
#include "ShopItemLinks.h"

#include "UnknownLink.h"
#include "core/MarketplaceNumbers.h"
#include "core/Numbers.h"
#include "core/TextSearch.h"

namespace kelvane::shop_item_links {
namespace {

const QString http = QStringLiteral("http://");

// An empty host setting never matches, because an empty string is contained in every link.
bool holds(const QString &link, const QString &host) { return !host.isEmpty() && link.contains(host); }

FailedCheck emptyLink() { return {{QStringLiteral("请输入店铺或宝贝地址")}, LinkBox}; }

FailedCheck idMissing()
{
    return {{QStringLiteral("获取店铺或宝贝ID失败，请检查地址！"), QStringLiteral("提示！"), MessageIcon::Exclamation},
            LinkBox};
}

// Only the item kinds use the item templates and placeholders, and only they take a QR size.
bool isItem(LinkKind kind) { return kind == LinkKind::TmallItem || kind == LinkKind::TaobaoItem; }

}  // namespace

// The order of the tests settles overlaps. Each item host is tested before its domain, so a link
// holding both the Tmall item host and the Tmall domain counts as a Tmall item, and Tmall is
// tested before Taobao.
LinkKind ClassifyLink(const QString &link, const MarketHosts &hosts)
{
    if (holds(link, hosts.tmallItemHost))
        return LinkKind::TmallItem;
    if (holds(link, hosts.tmallDomain))
        return LinkKind::TmallShop;
    if (holds(link, hosts.taobaoItemHost))
        return LinkKind::TaobaoItem;
    if (holds(link, hosts.taobaoDomain))
        return LinkKind::TaobaoShop;
    return LinkKind::None;
}

QString IdInPage(const PageFetcher &fetchPage, const QString &link, LinkKind kind)
{
    switch (kind) {
    case LinkKind::TmallItem:
        return ItemIdInPage(fetchPage, link);
    case LinkKind::TaobaoItem:
        // Taobao's item page names the id in a query of its own, not in the item data Tmall's page carries.
        return NumberInPage(fetchPage, link, QStringLiteral("?itemId="), QStringLiteral("&sellerId="));
    case LinkKind::TmallShop:
    case LinkKind::TaobaoShop:
        return ShopNumberInPage(fetchPage, link);
    case LinkKind::None:
        break;
    }
    // LinkKind::None gives an empty id, which the callers treat as a missing id.
    return {};
}

FavoriteTemplates FavoriteTemplatesFor(const QString &favoritesHost)
{
    // The item link's last value is the fixed token the favourites pop-up has always been opened with.
    return {TemplateField(http + favoritesHost +
                          QStringLiteral("/popup/add_collection_2.htm?id=收藏店铺ID&itemtype=0&is_tmall=")),
            TemplateField(http + favoritesHost +
                          QStringLiteral("/popup/add_collection.htm?id=收藏宝贝ID&itemtype=1&scjjc=1&_tb_token_="
                                         "Rw5kPq8ZbT2m"))};
}

LinkResult FavoriteLink(const QString &link, const MarketHosts &hosts, const FavoriteTemplates &templates,
                        const PageFetcher &fetchPage)
{
    if (link.isEmpty())
        return LinkResult{emptyLink(), {}};
    const LinkKind kind = ClassifyLink(link, hosts);
    if (kind == LinkKind::None)
        return LinkResult{links::UnknownLink(LinkBox), {}};
    const QString id = IdInPage(fetchPage, link, kind);
    if (id.isEmpty())
        return LinkResult{idMissing(), {}};
    // Shops get the shop template with its shop placeholder, and items get the item template with
    // its item placeholder.
    TemplateField field = isItem(kind) ? templates.item : templates.shop;
    field.substitute(isItem(kind) ? QStringLiteral("收藏宝贝ID") : QStringLiteral("收藏店铺ID"), id);
    // Indexed by the LinkKind value, so the entries follow the enum's order: None (refused above),
    // Tmall item, Tmall shop, Taobao item, Taobao shop. Reordering the enum would pair kinds with
    // the wrong messages.
    static const QString messages[] = {{},
                                       QStringLiteral("复制天猫宝贝收藏链接成功！"),
                                       QStringLiteral("复制天猫店铺收藏链接成功！"),
                                       QStringLiteral("复制淘宝宝贝收藏链接成功！"),
                                       QStringLiteral("复制淘宝店铺收藏链接成功！")};
    return LinkResult{field.text(), {messages[int(kind)]}};
}

QrTemplates QrTemplatesFor(const QString &qrHost)
{
    const QString base = http + qrHost;
    // Each template holds its own kind's placeholder, and only the item templates hold the size
    // word, used for both width and height.
    return {TemplateField(base + QStringLiteral("/img?type=ci&item_id=淘宝宝贝ID&v=1&w=二维码大小&h=二维码大小")),
            TemplateField(base + QStringLiteral("/img?v=1&type=bi&item_id=天猫宝贝ID&w=二维码大小&h=二维码大小")),
            TemplateField(base + QStringLiteral("/img?type=cs&shop_id=淘宝店铺ID")),
            TemplateField(base + QStringLiteral("/img?v=1&type=bs&shop_id=天猫店铺ID"))};
}

LinkResult QrLink(const QString &link, const QString &sizeText, const MarketHosts &hosts, const QrTemplates &templates,
                  const PageFetcher &fetchPage)
{
    if (link.isEmpty())
        return LinkResult{emptyLink(), {}};
    const LinkKind kind = ClassifyLink(link, hosts);
    if (kind == LinkKind::None)
        return LinkResult{links::UnknownLink(LinkBox), {}};
    // Only item codes take a size, so a shop link is never refused for the size box. The bounds
    // include a small tolerance: 29 and 300 pass, while 28.9 and 300.5 are refused.
    if (isItem(kind)) {
        const double size = ToNumber(sizeText);
        if (size < 29 - 1e-7 || size > 300 + 1e-7)
            return LinkResult{FailedCheck{{QStringLiteral("二维码大小为29~300之间")}, QrSizeBox}, {}};
    }
    const QString id = IdInPage(fetchPage, link, kind);
    if (id.isEmpty())
        return LinkResult{idMissing(), {}};

    struct Shape {
        const TemplateField &field;
        QString placeholder;
        QString message;
    };
    // Tmall item, Tmall shop and Taobao item are named; the only kind left here is Taobao shop,
    // because None was refused above.
    const Shape shape = [&]() -> Shape {
        switch (kind) {
        case LinkKind::TmallItem:
            return {templates.tmallItem, QStringLiteral("天猫宝贝ID"), QStringLiteral("复制天猫宝贝二维码链接成功！")};
        case LinkKind::TmallShop:
            return {templates.tmallShop, QStringLiteral("天猫店铺ID"), QStringLiteral("复制天猫店铺二维码链接成功！")};
        case LinkKind::TaobaoItem:
            return {templates.taobaoItem, QStringLiteral("淘宝宝贝ID"), QStringLiteral("复制淘宝宝贝二维码链接成功！")};
        default:
            return {templates.taobaoShop, QStringLiteral("淘宝店铺ID"), QStringLiteral("复制淘宝店铺二维码链接成功！")};
        }
    }();
    TemplateField field = shape.field;
    // The size goes in as typed (sizeText), not as the parsed number. The shop templates hold no
    // size word for it to replace.
    field.substitute(shape.placeholder, id).substitute(QStringLiteral("二维码大小"), sizeText);
    return LinkResult{field.text(), {shape.message}};
}

}  // namespace kelvane::shop_item_links
