/*
 * Reads numeric ids out of marketplace links and pages. NumberBetween takes the text between two
 * markers through TextBetween and keeps it only when every character is an ASCII digit. The page
 * helpers fetch through the given PageFetcher and pass fixed markers. ItemIdOfLink tries the
 * link's own id query parameter first and fetches the page only when that yields nothing.
 */
#include "MarketplaceNumbers.h"

#include "TextSearch.h"

#include <algorithm>

namespace kelvane {

QString NumberBetween(const QString &page, const QString &before, const QString &after)
{
    const QString found = TextBetween(page, before, after);
    // An empty find passes all_of, so it is returned as the same empty string.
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

QString ItemIdInLink(const QString &itemUrl)
{
    // The query ends at a fragment; a fragment's own "&id=" is no parameter of the address.
    const QStringView address = QStringView(itemUrl).left(itemUrl.indexOf(u'#'));
    const qsizetype query = address.indexOf(u'?');
    if (query < 0)
        return {};
    for (const QStringView parameter : address.mid(query + 1).split(u'&')) {
        // Each parameter must itself start with "id=", so "skuId=5" or "user_id=5" never match.
        if (!parameter.startsWith(QLatin1StringView("id="), Qt::CaseInsensitive))
            continue;
        const QStringView value = parameter.mid(3);
        const bool allDigits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        // Only the first id parameter decides: "id=12a&id=34" gives empty, not "34".
        return allDigits ? value.toString() : QString();
    }
    return {};
}

QString ItemIdOfLink(const PageFetcher &fetchPage, const QString &itemUrl)
{
    const QString carried = ItemIdInLink(itemUrl);
    return carried.isEmpty() ? ItemIdInPage(fetchPage, itemUrl) : carried;
}

}  // namespace kelvane
