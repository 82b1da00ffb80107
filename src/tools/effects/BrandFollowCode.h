#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

#include <optional>

namespace kelvane::brand_follow {

inline constexpr char ItemLinkBox[] = "关注天猫店铺链接1";
inline constexpr char PictureBox[] = "关注按钮图片链接2";

// A picture button that opens the brand's page on Tmall, where the shopper follows the brand.
TemplateField Template(const QString &brandHost);

// The brand of a Tmall item page, from the item's setup data ("brandId":"…","brandSiteId…).
QString BrandIdInPage(const QString &page);

// The brand of the item at itemLink, or the check that stopped the search for it.
struct BrandLookup {
    bool fetched = false;  // the page was asked for; brandId is what it gave (empty: nothing)
    QString brandId;
    std::optional<FailedCheck> failed;
};
BrandLookup FindBrandId(const QString &itemLink, const QString &itemHost, const PageFetcher &fetchPage);

// The picture is not required: an empty one leaves an empty picture source.
QString Fill(TemplateField field, const QString &brandId, const QString &picture);

}  // namespace kelvane::brand_follow
