/*
 * Rewrites a coupon link to the mobile shop's coupon page. Each of three apply paths under
 * couponHost becomes mobileShopHost/shop/coupon.htm?, and the query after it is kept.
 */
#include "CouponLinks.h"

#include "UnknownLink.h"
#include "core/TextSearch.h"

namespace kelvane::coupon_links {

Generation ConvertCouponLink(const QString &link, const QString &couponHost, const QString &mobileShopHost)
{
    if (link.isEmpty())
        return FailedCheck{{QStringLiteral("请输入优惠劵链接")}, LinkBox};
    const QString mobile = mobileShopHost + QStringLiteral("/shop/coupon.htm?");
    QString converted = link;
    for (const char *path :
         {"/coupon/unify_apply.htm?", "/coupon/unify_apply_result.htm?", "/coupon/unify_apply_result_tmall.htm?"})
        converted = ReplaceAll(converted, couponHost + QLatin1String(path), mobile);
    // No coupon host configured, or a link holding none of the three paths, gives UnknownLink on
    // the link box.
    if (couponHost.isEmpty() || converted == link)
        return links::UnknownLink(LinkBox);
    return converted;
}

}  // namespace kelvane::coupon_links
