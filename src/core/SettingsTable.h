/*
 * Defines each setting as a constant object holding its key, its default text and a description,
 * grouped in the setting namespace. TextSetting and NumberSetting wrap the same three fields, so
 * Settings::text and Settings::number accept only the matching kind. Defaults are text even for
 * numbers, and Settings falls back to them when the INI file gives no value for the key.
 */
#pragma once

#include <QtGlobal>
#include <span>

// Every setting the program reads: key, default, meaning. settings.example.conf lists the same keys; a test
// keeps the two in step. Marketplace hosts default to the marketplace's real host names; our own online
// services default to the template pack built into the program, or to nothing where we have no service.
namespace kelvane {

// A plain aggregate of three C strings, so each setting can be a constexpr constant built at
// compile time; the pointers refer to string literals and stay valid for the whole run.
struct SettingDefinition {
    // The name under the INI file's [General] section and in settings.example.conf; since Settings
    // keeps values in a hash by key, two settings sharing a key would share one value.
    const char *key;
    // Used when the file gives no value; numbers are decimal text too ("30") and are read back
    // through Settings::number. An empty default leaves the feature without an address until the
    // user sets one.
    const char *defaultValue;
    // A human-readable explanation kept beside the key, so the table documents itself.
    const char *meaning;
};

// Typed handles, so a text is never read as a number by mistake.
struct TextSetting : SettingDefinition {};
// Neither subtype adds a member, so a setting is still just its three fields; the extra braces in
// each definition below initialise the SettingDefinition base. Settings::stored and Settings::set
// take the base, so they work for both kinds.
struct NumberSetting : SettingDefinition {};

namespace setting {

inline constexpr TextSetting TemplateServer{
    {"TemplateServer", "",
     "Base address of the template server: http(s)://…, file://… or a folder path. "
     "Empty: the template pack built into the program."}};
// The trailing "/" lets page names be appended directly to the value.
inline constexpr TextSetting SiteHomeUrl{
    {"SiteHomeUrl", "", "Root address of our web site, ending in \"/\" (tutorials, forum, downloads)."}};
// Both addresses share one value, so neither may itself hold a blank or a comma.
inline constexpr TextSetting ShopUrls{{"ShopUrls", "", "Our two shop home pages, separated by a blank or a comma."}};
// Empty by default, so there is no counter until the file names one.
inline constexpr TextSetting HitCounterUrl{
    {"HitCounterUrl", "", "Address of the hit-counter page, with its account number; empty: no counter."}};
inline constexpr TextSetting ShareImageUrl{{"ShareImageUrl", "", "Picture shown on the share pages."}};
inline constexpr TextSetting MicroblogAccount{
    {"MicroblogAccount", "", "Our account name on the microblog, named with \"@\" in the microblog share text."}};
inline constexpr TextSetting QzoneShareSite{
    {"QzoneShareSite", "https://sns.qzone.qq.com", "Base address of the QQ-zone share page."}};
inline constexpr TextSetting SinaShareSite{
    {"SinaShareSite", "https://service.weibo.com", "Base address of the Sina microblog share page."}};
inline constexpr TextSetting SinaShareAppKey{
    {"SinaShareAppKey", "4718302956", "Application key sent to the Sina microblog share page."}};
inline constexpr TextSetting TencentShareSite{
    {"TencentShareSite", "https://share.v.t.qq.com", "Base address of the Tencent microblog share page."}};
inline constexpr TextSetting QqShareSite{
    {"QqShareSite", "https://connect.qq.com", "Base address of the QQ share-to-friends page."}};
inline constexpr TextSetting ChatContactSite{
    {"ChatContactSite", "https://wpa.qq.com", "Base address of the chat service's contact page (help window)."}};
inline constexpr TextSetting ChatGroupSite{
    {"ChatGroupSite", "https://shang.qq.com", "Base address of the chat group's join page (help window)."}};
inline constexpr TextSetting ChatGroupKey{
    {"ChatGroupKey", "", "Key of our users' chat group; empty: no group to join."}};

// Read with Settings::number; the default "30" gives 30 seconds.
inline constexpr NumberSetting HttpTimeoutSeconds{
    {"HttpTimeoutSeconds", "30", "A transfer that receives nothing for this many seconds fails."}};
// 268435456 is 256 × 1024 × 1024, that is 2^28 bytes, well within the qint64 that Settings::number
// returns.
inline constexpr NumberSetting HttpMaxBodyBytes{
    {"HttpMaxBodyBytes", "268435456", "A response body larger than this many bytes fails (256 MiB)."}};
inline constexpr TextSetting HttpProxy{
    {"HttpProxy", "", "HTTP proxy that every fetch goes through, as host:port; empty: direct connections."}};

// Item-page links and the marketplaces' picture and description services, as the download tools recognise them.
inline constexpr TextSetting TmallItemLinkFragment{
    {"TmallItemLinkFragment", "detail.tmall",
     "Part of a Tmall item link: the item-detail host without its top-level domain."}};
// A full host name, unlike the two link fragments beside it.
inline constexpr TextSetting TaobaoItemHost{{"TaobaoItemHost", "item.taobao.com", "Host of Taobao item pages."}};
// A fragment rather than a host: "item.jd" is found in item.jd.com links and under any other
// top-level domain after it.
inline constexpr TextSetting JdItemLinkFragment{
    {"JdItemLinkFragment", "item.jd", "Part of a JD item link: the first two labels of the item host."}};
inline constexpr TextSetting JdDomain{
    {"JdDomain", "jd.com", "JD's registered domain; the item id follows it and \"/\" in an item link."}};
inline constexpr TextSetting YhdItemHost{{"YhdItemHost", "item.yhd.com", "Host of Yihaodian item pages."}};
inline constexpr TextSetting DangdangProductHost{
    {"DangdangProductHost", "product.dangdang.com", "Host of Dangdang product pages."}};
// detail.1688.com ends in the 1688.com of AlibabaDomain, yet the two are separate settings:
// changing one leaves the other as it was.
inline constexpr TextSetting AlibabaOfferHost{
    {"AlibabaOfferHost", "detail.1688.com", "Host of 1688 offer (item) pages."}};
inline constexpr TextSetting AlibabaDomain{{"AlibabaDomain", "1688.com", "The 1688 site's registered domain."}};
// A registered domain, so hosts ending in it, such as img.alicdn.com (DecorationCdnHost) and
// amos.alicdn.com (WangwangStatusHost), fall under it.
inline constexpr TextSetting ImageCdnDomain{
    {"ImageCdnDomain", "alicdn.com", "Registered domain of the marketplace's image CDN."}};
// A complete plain-http address down to the picture file; replacing it takes another complete
// address.
inline constexpr TextSetting LazyLoadPlaceholderUrl{
    {"LazyLoadPlaceholderUrl", "http://assets.alicdn.com/kissy/1.0.0/build/imglazyload/spaceball.gif",
     "Placeholder picture that Tmall descriptions show until the real picture loads."}};

// Marketplace hosts and sample addresses of the single-template and promotion tools.
inline constexpr TextSetting TaobaoShopDomain{
    {"TaobaoShopDomain", "taobao.com",
     "Domain of Taobao shop pages (shopNNN.<domain>); a message-board shop address must contain it."}};
// The full host, while TmallItemLinkFragment holds only its first two labels, "detail.tmall".
inline constexpr TextSetting TmallItemHost{
    {"TmallItemHost", "detail.tmall.com",
     "Host of Tmall item pages; brand-follow and description addresses must contain it."}};
inline constexpr TextSetting TmallBrandHost{{"TmallBrandHost", "brand.tmall.com", "Host of Tmall brand pages."}};
// The value is the host alone; the path named in the meaning is not part of it.
inline constexpr TextSetting WangwangChatHost{
    {"WangwangChatHost", "www.taobao.com", "Host of the Wangwang web-chat page (/webww/ww.php)."}};
// Host only, as with WangwangChatHost; the status picture's path is not in the value.
inline constexpr TextSetting WangwangStatusHost{
    {"WangwangStatusHost", "amos.alicdn.com", "Host of the Wangwang online-status picture (/realonline.aw)."}};
// Empty by default, so no preview address is known until the file sets one.
inline constexpr TextSetting ScrollbarPreviewUrl{
    {"ScrollbarPreviewUrl", "", "Sample animation of the scroll box, opened by \"查看预览效果\"; empty: none."}};
inline constexpr TextSetting CartBatchExampleUrl{
    {"CartBatchExampleUrl", "",
     "Sample picture of the batch add-to-cart, opened by \"点击查看示例说明\"; empty: none."}};
// Only the value the window's field starts with; the user can still type another address there.
inline constexpr TextSetting CountdownSampleBackground{{"CountdownSampleBackground",
                                                        "https://img.example.com/kelvane/countdown-250x30.png",
                                                        "Background picture address the countdown window opens with."}};
inline constexpr TextSetting ActivitySamplePicture{{"ActivitySamplePicture",
                                                    "https://img.example.com/kelvane/activity-item.jpg",
                                                    "Item picture address the activity module window opens with."}};
// An item address carrying its item id in the query string (id=1).
inline constexpr TextSetting ActivitySampleItemLink{{"ActivitySampleItemLink", "https://item.example.com/item.htm?id=1",
                                                     "Item address the activity module window opens with."}};
// A data: URL, so the default picture needs no network fetch; the SVG is percent-encoded inline,
// and a replacement should keep the 40 x 60 px size the meaning states.
inline constexpr TextSetting CarouselLeftArrowUrl{
    {"CarouselLeftArrowUrl",
     "data:image/svg+xml,%3Csvg%20xmlns='http://www.w3.org/2000/svg'%20width='40'%20height='60'%3E%3Crect%20width='40'%20height='60'%20rx='4'%20fill-opacity='.35'/%3E%3Cpath%20d='M25%2018L13%2030L25%2042'%20fill='none'%20stroke='white'%20stroke-width='4'/%3E%3C/svg%3E",
     "Sample picture of the previous-slide arrow that the general and custom carousels start with (40 x 60 px)."}};
inline constexpr TextSetting CarouselRightArrowUrl{
    {"CarouselRightArrowUrl",
     "data:image/svg+xml,%3Csvg%20xmlns='http://www.w3.org/2000/svg'%20width='40'%20height='60'%3E%3Crect%20width='40'%20height='60'%20rx='4'%20fill-opacity='.35'/%3E%3Cpath%20d='M15%2018L27%2030L15%2042'%20fill='none'%20stroke='white'%20stroke-width='4'/%3E%3C/svg%3E",
     "Sample picture of the next-slide arrow that the general and custom carousels start with (40 x 60 px)."}};
// A narrower arrow than the carousel pair (24 px wide instead of 40), with the same height.
inline constexpr TextSetting SidebarLeftArrowUrl{
    {"SidebarLeftArrowUrl",
     "data:image/svg+xml,%3Csvg%20xmlns='http://www.w3.org/2000/svg'%20width='24'%20height='60'%3E%3Crect%20width='24'%20height='60'%20rx='4'%20fill-opacity='.35'/%3E%3Cpath%20d='M16%2020L8%2030L16%2040'%20fill='none'%20stroke='white'%20stroke-width='3'/%3E%3C/svg%3E",
     "Sample picture of the previous-slide arrow that the sidebar carousel starts with (24 x 60 px)."}};
inline constexpr TextSetting SidebarRightArrowUrl{
    {"SidebarRightArrowUrl",
     "data:image/svg+xml,%3Csvg%20xmlns='http://www.w3.org/2000/svg'%20width='24'%20height='60'%3E%3Crect%20width='24'%20height='60'%20rx='4'%20fill-opacity='.35'/%3E%3Cpath%20d='M8%2020L16%2030L8%2040'%20fill='none'%20stroke='white'%20stroke-width='3'/%3E%3C/svg%3E",
     "Sample picture of the next-slide arrow that the sidebar carousel starts with (24 x 60 px)."}};
// Empty by default, so the help link has no target until the file names one.
inline constexpr TextSetting CarouselLayerHelpUrl{
    {"CarouselLayerHelpUrl", "",
     "Help page on adding a floating fixed layer to a carousel (\"不会用点这里？\"); empty: not set."}};
inline constexpr TextSetting SidebarPreviewUrl{
    {"SidebarPreviewUrl", "", "Preview picture of a finished sidebar carousel (\"查看预览效果\"); empty: not set."}};

// A narrower host than TmallDomain: only package-detail links hold it, while PackageSiteHost below
// is the marketplace's general package site.
inline constexpr TextSetting TmallPackageHost{
    {"TmallPackageHost", "meal.tmall.com",
     "Host of Tmall package-detail pages; a package link holding it is a Tmall package."}};
inline constexpr TextSetting PackageSiteHost{
    {"PackageSiteHost", "taocan.taobao.com",
     "Host of the marketplace's package site."}};
// Links on this host are the coupon converter's input; MobileShopHost is the host of its output.
inline constexpr TextSetting CouponServiceHost{
    {"CouponServiceHost", "taoquan.taobao.com",
     "Host of the desktop coupon service whose links the coupon converter rewrites."}};
inline constexpr TextSetting MobileShopHost{
    {"MobileShopHost", "shop.m.taobao.com",
     "Host of the mobile shop pages; converted coupon links point there."}};
// The output host for converted package links, as MobileShopHost is for converted coupon links.
inline constexpr TextSetting MobileH5Host{
    {"MobileH5Host", "h5.m.taobao.com",
     "Host of the mobile H5 pages; converted package links point there."}};
// Shorter than the Tmall hosts above, so it is found in each of them: detail.tmall.com,
// brand.tmall.com and meal.tmall.com all contain tmall.com.
inline constexpr TextSetting TmallDomain{
    {"TmallDomain", "tmall.com",
     "Tmall's registered domain; a link holding it is a Tmall address."}};
inline constexpr TextSetting FavoritesHost{
    {"FavoritesHost", "favorite.taobao.com",
     "Host of the add-to-favourites pop-up."}};
inline constexpr TextSetting QrCodeHost{
    {"QrCodeHost", "gqrcode.alicdn.com",
     "Host of the QR-code pictures of shops and items."}};
// Shares alicdn.com with ImageCdnDomain and QrCodeHost, but is a setting of its own.
inline constexpr TextSetting DecorationCdnHost{
    {"DecorationCdnHost", "img.alicdn.com",
     "Host of the decoration assets: shop style sheets and the edition badges."}};
inline constexpr TextSetting VideoCloudHost{
    {"VideoCloudHost", "cloud.video.taobao.com",
     "Host of the video cloud that plays items' main videos."}};
// Holds the base only; the /create.php path named in the meaning is not part of the value.
inline constexpr TextSetting ShortLinkService{
    {"ShortLinkService", "",
     "Base address of the URL-shortening service (its create endpoint is /create.php); empty: not set."}};
// Differs from BackgroundSampleShopUrl only in the trailing index.htm.
inline constexpr TextSetting AnchorSampleShopUrl{
    {"AnchorSampleShopUrl", "https://shop.example.com/index.htm",
     "Shop address the anchor-id window opens with."}};
inline constexpr TextSetting BackgroundSampleShopUrl{
    {"BackgroundSampleShopUrl", "https://shop.example.com/",
     "Shop address the background extractor opens with."}};
// A plain-http .swf address that is only the text the downloader's field starts with.
inline constexpr TextSetting VideoSampleUrl{
    {"VideoSampleUrl", "http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/1.swf",
     "Player address the video downloader opens with."}};
// Empty by default, like ImageMoveTutorialUrl below, so no page is linked until the file names
// one.
inline constexpr TextSetting SliceUploadHelpUrl{
    {"SliceUploadHelpUrl", "",
     "Help page of the detail-slice upload (\"不会用点这里?\"); empty: not set."}};
inline constexpr TextSetting ImageMoveTutorialUrl{
    {"ImageMoveTutorialUrl", "",
     "Tutorial page of the image move converter (\"查看使用教程\"); empty: not set."}};

}  // namespace setting

// The whole table, in the order of settings.example.conf.
std::span<const SettingDefinition *const> AllSettings();

}  // namespace kelvane
