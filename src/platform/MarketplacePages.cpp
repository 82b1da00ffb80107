/*
 * Ties marketplace page reads to the Http service installed at the time of each fetch and passes
 * them to NumberInPage.
 */
#include "MarketplacePages.h"

#include "Http.h"
#include "Services.h"
#include "core/MarketplaceNumbers.h"

namespace kelvane {

PageFetcher MarketplacePageFetcher()
{
    return [](const QString &url) { return Services::http().getPage(url); };
}

QString FetchMarketplaceNumber(const QString &url, const QString &before, const QString &after)
{
    return NumberInPage(MarketplacePageFetcher(), url, before, after);
}

}  // namespace kelvane
