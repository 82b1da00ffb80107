#include "PackageLinks.h"

#include "UnknownLink.h"
#include "core/MarketplaceNumbers.h"

namespace kelvane::package_links {
namespace {

// The page name that marks a single-package link. A link holding it allows only the Single form,
// whatever hosts it also holds.
const QString mealDetail = QStringLiteral("meal_detail.htm");

// Returned whenever an id the form needs cannot be read from the page; it names the link box.
FailedCheck packageInfoMissing()
{
    return {{QStringLiteral("获取套餐信息失败，请检查套餐链接！"), QStringLiteral("提示！"), MessageIcon::Exclamation},
            LinkBox};
}

// The ids a package page gives, each read only when the chosen form needs it.
struct PackageMarkers {
    QString sellerBefore, sellerAfter;
    QString itemBefore, itemAfter;
    QString comboBefore, comboAfter;
};

// Ids are read only as far as the form needs them: List needs the seller id, Combination adds the
// item id, and Single adds the combination id. The first missing id stops the build, so a page
// without a combination id can still give a List or Combination link.
Generation buildFromPage(const QString &page, PackageForm form, const PackageMarkers &markers, const QString &h5)
{
    const QString base = QStringLiteral("http://") + h5;
    const QString sellerId = NumberBetween(page, markers.sellerBefore, markers.sellerAfter);
    if (sellerId.isEmpty())
        return packageInfoMissing();
    if (form == PackageForm::List)
        return QString(base + QStringLiteral("/weapp/view_page.htm?page=shop/combolist&userId=") + sellerId);
    const QString itemId = NumberBetween(page, markers.itemBefore, markers.itemAfter);
    if (itemId.isEmpty())
        return packageInfoMissing();
    if (form == PackageForm::Combination)
        return QString(base + QStringLiteral("/detailplugin/mix.html?&sellerId=") + sellerId +
                       QStringLiteral("&itemId=") + itemId);
    const QString comboId = NumberBetween(page, markers.comboBefore, markers.comboAfter);
    if (comboId.isEmpty())
        return packageInfoMissing();
    return QString(base + QStringLiteral("/detailplugin/mix.html?comboId=") + comboId + QStringLiteral("&sellerId=") +
                   sellerId + QStringLiteral("&itemId=") + itemId);
}

}  // namespace

// The three tests run in turn and a later match overrides an earlier one. For example, a link
// holding the Tmall host and meal_detail.htm ends with only Single enabled and checked. The
// package-site test enables all three forms but keeps the checked form it was given.
FormChoice ChoiceForLink(const QString &link, const PackageHosts &hosts, FormChoice current)
{
    if (!hosts.tmallPackage.isEmpty() && link.contains(hosts.tmallPackage)) {
        current = {true, true, false, PackageForm::Combination};
    }
    if (!hosts.packageSite.isEmpty() && link.contains(hosts.packageSite)) {
        current.listEnabled = current.combinationEnabled = current.singleEnabled = true;
    }
    if (link.contains(mealDetail)) {
        current = {false, false, true, PackageForm::Single};
    }
    return current;
}

Generation ConvertPackageLink(const QString &link, std::optional<PackageForm> form, const PackageHosts &hosts,
                              const PackagePages &pages)
{
    if (link.isEmpty())
        return FailedCheck{{QStringLiteral("请输入PC套餐链接")}, LinkBox};
    // An empty host setting counts as no match, because contains on an empty string matches every
    // link.
    const bool tmallPackage = !hosts.tmallPackage.isEmpty() && link.contains(hosts.tmallPackage);
    const bool packageSite = !hosts.packageSite.isEmpty() && link.contains(hosts.packageSite);
    // A link of no known kind is told first: choosing a form would not make it convertible.
    if (!tmallPackage && !packageSite && !link.contains(mealDetail))
        return links::UnknownLink(LinkBox);
    if (!form)
        return FailedCheck{{QStringLiteral("亲，您还没选择套餐类型呢")}, {}};

    // Tmall package pages are read here only for List and Combination. A Tmall link with Single
    // chosen falls through to the meal-detail or package-site branch, and is refused as unknown if
    // it holds neither.
    if (tmallPackage && *form != PackageForm::Single) {
        const QString page = pages.requestText(link);
        const QString base = QStringLiteral("http://") + hosts.mobileH5;
        if (*form == PackageForm::List) {
            const QString userId = NumberBetween(page, QStringLiteral("userid="), QStringLiteral(";\">"));
            if (userId.isEmpty())
                return packageInfoMissing();
            return QString(base + QStringLiteral("/weapp/view_page.htm?page=shop/combolist&userId=") + userId);
        }
        // The Tmall combination link needs only the item id, with type=tmall appended.
        const QString itemId = NumberBetween(page, QStringLiteral("itemid:\""), QStringLiteral("\",sellerid:"));
        if (itemId.isEmpty())
            return packageInfoMissing();
        return QString(base + QStringLiteral("/detailplugin/mix.html?itemId=") + itemId +
                       QStringLiteral("&type=tmall"));
    }
    // Tested before the package-site host, so a link holding both is read through requestText with
    // the meal-detail markers.
    if (link.contains(mealDetail)) {
        const PackageMarkers markers{
            QStringLiteral(",sellerId:\""),
            QStringLiteral("\",shopId:\""),
            QStringLiteral("config={itemId:\""),
            QStringLiteral("\",sellerId"),
            QStringLiteral("mealDetail.htm?meal_id="),
            QStringLiteral("&amp;sellerId="),
        };
        return buildFromPage(pages.requestText(link), *form, markers, hosts.mobileH5);
    }
    if (packageSite) {
        const PackageMarkers markers{
            QStringLiteral("seller_id="), QStringLiteral("\" frameborder="), QStringLiteral("itemId:\""),
            QStringLiteral("\",pageId"),  QStringLiteral("meal_id="),        QStringLiteral("&seller_id="),
        };
        return buildFromPage(pages.plainGet(link), *form, markers, hosts.mobileH5);
    }
    return links::UnknownLink(LinkBox);
}

}  // namespace kelvane::package_links
