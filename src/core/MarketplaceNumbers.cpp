#include "MarketplaceNumbers.h"

#include "TextSearch.h"

#include <algorithm>

namespace kelvane {

QString NumberBetween(const QString &page, const QString &before, const QString &after)
{
    const QString found = TextBetween(page, before, after);
    const bool allDigits = std::all_of(found.cbegin(), found.cend(),
                                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    return allDigits ? found : QString();
}

QString NumberInPage(const PageFetcher &fetchPage, const QString &url, const QString &before, const QString &after)
{
    return NumberBetween(fetchPage(url), before, after);
}

QString ItemIdInPage(const PageFetcher &fetchPage, const QString &itemUrl)
{
    return NumberInPage(fetchPage, itemUrl, QStringLiteral("itemId:\""), QStringLiteral("\",sellerId"));
}

QString ShopNumberInPage(const PageFetcher &fetchPage, const QString &shopUrl)
{
    return NumberInPage(fetchPage, shopUrl, QStringLiteral("shopId="), QStringLiteral(";"));
}

}  // namespace kelvane
