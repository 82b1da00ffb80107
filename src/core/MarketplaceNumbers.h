#pragma once

#include "Generation.h"

#include <QString>

namespace kelvane {

// An item, shop or user number read from a marketplace page: the text between the two markers (found as
// TextBetween finds it, letter case ignored) when it is all ASCII digits, otherwise empty. A login page, a
// captcha or a changed layout then gives no number rather than a piece of the page that would land in the code.
QString NumberBetween(const QString &page, const QString &before, const QString &after);

// The same for the page at the address, fetched by fetchPage.
QString NumberInPage(const PageFetcher &fetchPage, const QString &url, const QString &before, const QString &after);

// The item id of an item page, between "itemId:\"" and "\",sellerId" (the page's own data); empty when the
// page cannot be had or gives no id of digits.
QString ItemIdInPage(const PageFetcher &fetchPage, const QString &itemUrl);

// The shop number of a shop page, between "shopId=" and ";"; empty as above.
QString ShopNumberInPage(const PageFetcher &fetchPage, const QString &shopUrl);

// The item id an item link carries itself: the value of its "id" query parameter (after "?" or "&", the name
// in any letter case) when that value is all ASCII digits; empty otherwise. skuId=, user_id= and the like are
// other parameters and never count.
QString ItemIdInLink(const QString &itemUrl);

// The item id of an item link: the one the link carries, without fetching anything; the item page is fetched
// (as ItemIdInPage) only when the link carries none.
QString ItemIdOfLink(const PageFetcher &fetchPage, const QString &itemUrl);

}  // namespace kelvane
