/*
 * Reads shop facts from page and style-sheet text: the edition, the design name, the decoration
 * sheet's address, and whether the sheet holds only navigation rules. It also finds the sheet and
 * background-picture addresses the extractor uses. All are stateless text searches, and pageScope
 * is the selector prefix that both the rights test and the stripping look for.
 */
#include "ShopPages.h"

#include "core/FolderFiles.h"
#include "core/RegexMatcher.h"
#include "core/TextSearch.h"

#include <QRegularExpression>

namespace kelvane::shop_pages {
namespace {

const QString pageScope = QStringLiteral("#page #content");

}  // namespace

QString Edition(const QString &page, const ShopHosts &hosts)
{
    QString edition;
    // The tests run in order and a later hit overwrites an earlier one, so 基础版 wins over 天猫版,
    // which wins over 专业版. A page with no hit gives an empty text.
    if (page.contains(hosts.decorationCdn + QStringLiteral("/tps/i4/TB1sa.tGFXXXXc.XFXXW7_A_FXX-113-21.png")))
        edition = QStringLiteral("专业版");
    // The Tmall domain setting with its first letter upper-cased, e.g. abc.com gives Abc.com,
    // which is then searched with letter case significant.
    QString capitalised = hosts.tmallDomain;
    if (!capitalised.isEmpty())
        capitalised[0] = capitalised.at(0).toUpper();
    if (!capitalised.isEmpty() && page.contains(capitalised))
        edition = QStringLiteral("天猫版");
    if (page.contains(hosts.decorationCdn + QStringLiteral("/tps/i2/TB15UWFGVXXXXcwXFXXW7_A_FXX-113-21.png")))
        edition = QStringLiteral("基础版");
    return edition;
}

QString DesignName(const QString &page)
{
    // Without the design label on the page there is no design; otherwise the name is the link text
    // inside the section after it.
    if (!page.contains(QStringLiteral("店铺设计：")))
        return QStringLiteral("无");
    return TextBetween(TextBetween(page, QStringLiteral("店铺设计"), QStringLiteral("J_TShowForSeller")),
                       QStringLiteral(">"), QStringLiteral("</a>"));
}

QString StyleSheetAddress(const QString &page, const QString &decorationCdn)
{
    const QString uploaded = decorationCdn + QStringLiteral("/bao/uploaded");
    const QString part =
        TextBetween(page, QStringLiteral("<link rel=\"stylesheet\" href=\"//") + uploaded, QStringLiteral(".css"));
    return QStringLiteral("http://") + uploaded + part + QStringLiteral(".css");
}

CssRights RightsOfSheet(const QString &css)
{
    if (!css.contains(pageScope))
        return CssRights::Unknown;
    // Equal counts mean every page-scope selector goes with a navigation class, e.g. 3 and 3 give
    // NavigationOnly, while 3 and 2 give Own.
    return css.count(pageScope) == css.count(QStringLiteral("tshop-pbsm-shop-nav-ch")) ? CssRights::NavigationOnly
                                                                                       : CssRights::Own;
}

QString StrippedCss(const QString &css)
{
    // Both strings are removed wherever they stand, and the navigation class goes together with
    // its leading dot.
    return QString(css).remove(pageScope).remove(QStringLiteral(".tshop-pbsm-shop-nav-ch"));
}

QString WithSchemes(const QString &text) { return ReplaceAll(text, QStringLiteral("//"), QStringLiteral("http://")); }

QStringList StyleSheetAddresses(const QString &page, const QString &imageCdnDomain)
{
    // Addresses must already carry http: (see WithSchemes), a three-character first label before
    // the configured domain, and a /bao/ path.
    const RegexMatcher sheets(QStringLiteral("http://\\w{3}.") + QRegularExpression::escape(imageCdnDomain) +
                              QStringLiteral("/bao/.+?.css"));
    QStringList addresses;
    for (const RegexMatch &match : sheets.allMatches(page))
        addresses.append(match.text());
    return addresses;
}

QList<downloads::PictureToSave> BackgroundPictures(const QString &text)
{
    static const RegexMatcher pictures(QStringLiteral("url\\((http://\\w{3}.\\w+.com/\\w+/\\w{2}/\\d{5,12}/(.+?))\\)"));
    QList<downloads::PictureToSave> found;
    for (const RegexMatch &match : pictures.allMatches(text))
        found.append({match.group(1), SafeNamePart(match.group(2))});
    return found;
}

}  // namespace kelvane::shop_pages
