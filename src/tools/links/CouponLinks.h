#pragma once

#include "core/Generation.h"

// Desktop coupon links rewritten into the mobile shop's coupon link.
namespace kelvane::coupon_links {

inline constexpr char LinkBox[] = "PC端优惠劵链接编辑框1";

// The link with every desktop coupon page (apply, apply result, Tmall apply result) of the coupon service
// pointing at the mobile shop's coupon page; scheme and query stay. A link of none of those forms is refused.
Generation ConvertCouponLink(const QString &link, const QString &couponHost, const QString &mobileShopHost);

}  // namespace kelvane::coupon_links
