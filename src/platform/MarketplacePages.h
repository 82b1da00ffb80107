#pragma once

#include "core/Generation.h"

#include <QString>

namespace kelvane {

// Marketplace pages as the tools read them for an identifier: a plain GET (HttpGet) through the installed Http
// service, the body decoded as the server names it (Http::getPage).
PageFetcher MarketplacePageFetcher();

// The item, shop or user number between the markers of the page at the address; empty when the page cannot be
// fetched or holds no such number (see NumberBetween).
QString FetchMarketplaceNumber(const QString &url, const QString &before, const QString &after);

}  // namespace kelvane
