#pragma once

#include "DownloadRun.h"

#include <QList>
#include <QString>

// What a shop's pages tell about its decoration: edition, design, style sheet, and the pictures the sheets show.
namespace kelvane::shop_pages {

struct ShopHosts {
    QString decorationCdn;  // style sheets and edition badges
    QString tmallDomain;    // written with a capital T in Tmall shops' pages
};

// "专业版", "天猫版" or "基础版" by the markers the page holds (a later marker wins), empty when none.
QString Edition(const QString &page, const ShopHosts &hosts);
// The design template's name, or "无" for a page without one.
QString DesignName(const QString &page);
// The address of the shop's decoration style sheet on the CDN.
QString StyleSheetAddress(const QString &page, const QString &decorationCdn);

// Page-scope rules in a style sheet that are not all navigation rules: the shop has CSS rights of its own.
enum class CssRights { Unknown, NavigationOnly, Own };
CssRights RightsOfSheet(const QString &css);
// The sheet without its page-scope and navigation selectors, ready to paste.
QString StrippedCss(const QString &css);

// Every "//" written as "http://", as the background search reads pages and sheets.
QString WithSchemes(const QString &text);
// Addresses of the shop's style sheets on the image CDN, in page order.
QStringList StyleSheetAddresses(const QString &page, const QString &imageCdnDomain);
// The background pictures the text shows, each named after its last path part, kept inside the folder.
QList<downloads::PictureToSave> BackgroundPictures(const QString &text);

}  // namespace kelvane::shop_pages
