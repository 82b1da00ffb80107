/*
 * Finds a Tmall item's brand id in its fetched page and fills it, together with a button picture,
 * into a follow link to the brand's page.
 */
#include "BrandFollowCode.h"

#include "core/TextSearch.h"

namespace kelvane::brand_follow {

TemplateField Template(const QString &brandHost)
{
    return TemplateField(QStringLiteral("<a target=\"_blank\" href=\"http://") + brandHost +
                         QStringLiteral("/brandInfo.htm?spm=J&brandId=品牌ID\"><img src=\"关注按钮图片\" /></a>"));
}

QString BrandIdInPage(const QString &page)
{
    // Takes the text between the "brandId":" value opening and the next ","brandSiteId".
    return TextBetween(page, QStringLiteral("\"brandId\":\""), QStringLiteral("\",\"brandSiteId"));
}

BrandLookup FindBrandId(const QString &itemLink, const QString &itemHost, const PageFetcher &fetchPage)
{
    // fetched stays false for both input checks, so the caller leaves its hidden brand box
    // untouched.
    if (auto missing = ValidateRequired({{itemLink, "请输入天猫店铺", ItemLinkBox}}))
        return {false, {}, missing};
    if (!itemLink.contains(itemHost)) {
        const Message notTmall{QStringLiteral("请输入正确天猫宝贝链接"), QStringLiteral("警告！"), MessageIcon::Error};
        return {false, {}, FailedCheck{notTmall, ItemLinkBox, true}};
    }
    const QString brandId = BrandIdInPage(fetchPage(itemLink));
    if (brandId.isEmpty()) {
        const Message notFound{QStringLiteral("获取失败！请重新试试！"), QStringLiteral("提示！"), MessageIcon::Error};
        // fetched is true here: the page was asked for but gave no id.
        return {true, {}, FailedCheck{notFound, ItemLinkBox, true}};
    }
    return {true, brandId, std::nullopt};
}

QString Fill(TemplateField field, const QString &brandId, const QString &picture)
{
    return field.substitute(QStringLiteral("品牌ID"), brandId)
        .substitute(QStringLiteral("关注按钮图片"), picture)
        .text();
}

}  // namespace kelvane::brand_follow
