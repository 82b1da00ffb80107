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

}  // namespace kelvane
