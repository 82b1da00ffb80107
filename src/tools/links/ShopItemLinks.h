#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

#include <optional>

// Links built from the shop or item id that a marketplace page gives: add-to-favourites and QR-code addresses.
namespace kelvane::shop_item_links {

inline constexpr char LinkBox[] = "店铺或宝贝地址编辑框";
inline constexpr char QrSizeBox[] = "二维码大小编辑框1";

enum class LinkKind { None, TmallItem, TmallShop, TaobaoItem, TaobaoShop };

struct MarketHosts {
    QString tmallItemHost;
    QString tmallDomain;
    QString taobaoItemHost;
    QString taobaoDomain;
};

// The first of Tmall item, Tmall address, Taobao item and Taobao address whose host the link holds (letter
// case matters); any other address of a marketplace counts as a shop.
LinkKind ClassifyLink(const QString &link, const MarketHosts &hosts);

// The item or shop id of the page at the link, fetched by fetchPage, as the link's kind finds it (the core's
// ItemIdInPage and ShopNumberInPage): all digits, or nothing (a login page or a changed layout gives no id
// rather than a piece of the page inside the link).
QString IdInPage(const PageFetcher &fetchPage, const QString &link, LinkKind kind);

// The code of a run with the message the user sees after the copy.
struct LinkResult {
    Generation generation;
    Message success;
};

struct FavoriteTemplates {
    TemplateField shop;
    TemplateField item;
};
FavoriteTemplates FavoriteTemplatesFor(const QString &favoritesHost);

// The add-to-favourites link of the shop or item; an address of no marketplace is refused.
LinkResult FavoriteLink(const QString &link, const MarketHosts &hosts, const FavoriteTemplates &templates,
                        const PageFetcher &fetchPage);

struct QrTemplates {
    TemplateField taobaoItem;
    TemplateField tmallItem;
    TemplateField taobaoShop;
    TemplateField tmallShop;
};
QrTemplates QrTemplatesFor(const QString &qrHost);

// The QR-code picture address of the shop or item (items at the size as typed, 29 to 300 pixels); an address
// of no marketplace is refused before anything is fetched.
LinkResult QrLink(const QString &link, const QString &sizeText, const MarketHosts &hosts, const QrTemplates &templates,
                  const PageFetcher &fetchPage);

}  // namespace kelvane::shop_item_links
