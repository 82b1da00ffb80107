#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "core/FolderFiles.h"
#include "tools/downloads/MovedCode.h"
#include "tools/downloads/ShopPages.h"
#include "tools/downloads/VideoAddress.h"
#include "tools/links/AnchorModules.h"
#include "tools/links/CouponLinks.h"
#include "tools/links/PackageLinks.h"
#include "tools/links/ShopItemLinks.h"

// Links a seller pastes and the shop and item pages the link tools and shop fetchers read.
namespace kelvane::fuzz {
namespace {

const QString folder = QStringLiteral("/tmp/kelvane-fuzz-folder");

bool allDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

void checkName(const char *target, const QString &name)
{
    if (!IsOneFileName(name) || PathInsideFolder(folder, name) != folder + QLatin1Char('/') + name)
        Fail(target, QStringLiteral("the file name \"%1\" is not one file inside the folder").arg(name.left(200)));
}

}  // namespace

// A shop page: every anchor is "shop" (any letter case, as pages write it) and digits.
void FuzzAnchorModules(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    for (const anchor_modules::Module &module : anchor_modules::ModulesInPage(input.rest())) {
        if (!module.id.startsWith(QLatin1String("shop"), Qt::CaseInsensitive) || !allDigits(module.id.mid(4)))
            Fail("AnchorModules", QStringLiteral("the anchor \"%1\"").arg(module.id.left(100)));
    }
}

// First line: a pasted link; the rest: the page behind it. Ids read from pages are digits or nothing; a video's
// file name is one file inside the folder.
void FuzzLinkParsers(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString link = input.line(2048);
    const QString page = input.rest();
    const shop_item_links::MarketHosts hosts{QStringLiteral("detail.tmall.com"), QStringLiteral("tmall.com"),
                                             QStringLiteral("item.taobao.com"), QStringLiteral("taobao.com")};
    const shop_item_links::LinkKind kind = shop_item_links::ClassifyLink(link, hosts);
    for (shop_item_links::LinkKind read :
         {kind, shop_item_links::LinkKind::TmallItem, shop_item_links::LinkKind::TaobaoShop}) {
        const QString id = shop_item_links::IdInPage([&page](const QString &) { return page; }, link, read);
        if (!allDigits(id))
            Fail("LinkParsers", QStringLiteral("the id \"%1\"").arg(id.left(100)));
    }
    coupon_links::ConvertCouponLink(link, QStringLiteral("coupon.example"), QStringLiteral("m.shop.example"));
    const package_links::PackageHosts packageHosts{QStringLiteral("meal.tmall.com"),
                                                   QStringLiteral("taocan.taobao.com"), QStringLiteral("h5.example")};
    package_links::ChoiceForLink(link, packageHosts, {});
    const PageFetcher servePage = [&page](const QString &) { return page; };
    for (auto form : {package_links::PackageForm::List, package_links::PackageForm::Combination,
                      package_links::PackageForm::Single})
        package_links::ConvertPackageLink(link, form, packageHosts, {servePage, servePage});

    video_address::Mp4Address(video_address::WithScheme(link));
    if (const QString name = video_address::FileName(link); !name.isEmpty())
        checkName("LinkParsers", name);
}

// A shop page or its style sheet: the shop CSS fetcher and the background extractor read it; every picture's
// name is one file inside the folder.
void FuzzShopCss(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString text = input.rest();
    const shop_pages::ShopHosts hosts{QStringLiteral("img.alicdn.com"), QStringLiteral("tmall.com")};
    shop_pages::Edition(text, hosts);
    shop_pages::DesignName(text);
    shop_pages::StyleSheetAddress(text, hosts.decorationCdn);
    shop_pages::StyleSheetAddresses(text, QStringLiteral("alicdn.com"));
    shop_pages::RightsOfSheet(text);
    shop_pages::StrippedCss(text);
    for (const downloads::PictureToSave &picture : shop_pages::BackgroundPictures(shop_pages::WithSchemes(text)))
        checkName("ShopCss", picture.fileName);
}

// Description code moved to the seller's own picture space.
void FuzzMovedCode(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString shortLink = input.line(256);
    const QString code = input.rest();
    moved_code::LocalSliceCode(code, moved_code::SlicePrefix(folder));
    const QString normalised = moved_code::NormalisedCode(code);
    moved_code::PictureSources(normalised);
    moved_code::BackgroundAddresses(normalised);
    moved_code::ShortLinkRequest(shortLink);
    moved_code::WithoutWwwLabel(code, moved_code::ShortLinkInAnswer(code));
    moved_code::FormValue(code);
}

}  // namespace kelvane::fuzz
