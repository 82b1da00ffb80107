/*
 * Keeps the fixed list of window names that tests treat as making no shop code.
 */
#include "CodeMakers.h"

namespace kelvane::testing {

const QStringList &WindowsWithoutShopCode()
{
    // Built once on first call and kept for the whole run, so callers may hold the returned
    // reference.
    static const QStringList windows{"AnchorIdTool",
                                     "MobileCouponLinkTool",
                                     "MobilePackageLinkTool",
                                     "FavoriteLinkTool",
                                     "QrLinkTool",
                                     "CodeImageDownloader",
                                     "MainImageDownloader",
                                     "DescriptionImageDownloader",
                                     "ShopBackgroundExtractor",
                                     "ShopCssFetchTool",
                                     "VideoDownloader",
                                     "ProhibitedWordFinder"};
    return windows;
}

}  // namespace kelvane::testing
