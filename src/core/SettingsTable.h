#pragma once

#include <QtGlobal>

#include <span>

// Every setting the program reads: key, default, meaning. settings.example.conf lists the same keys; a test
// keeps the two in step. Marketplace hosts default to the marketplace's real host names; our own online
// services default to the template pack built into the program, or to nothing where we have no service.
namespace kelvane {

struct SettingDefinition {
    const char *key;
    const char *defaultValue;
    const char *meaning;
};

// Typed handles, so a text is never read as a number by mistake.
struct TextSetting : SettingDefinition {};
struct NumberSetting : SettingDefinition {};

namespace setting {

inline constexpr TextSetting TemplateServer{
    {"TemplateServer", "",
     "Base address of the template server: http(s)://…, file://… or a folder path. "
     "Empty: the template pack built into the program."}};
inline constexpr TextSetting SiteHomeUrl{
    {"SiteHomeUrl", "", "Root address of our web site, ending in \"/\" (tutorials, forum, downloads)."}};
inline constexpr TextSetting ShopUrls{{"ShopUrls", "", "Our two shop home pages, separated by a blank or a comma."}};
inline constexpr TextSetting HitCounterUrl{
    {"HitCounterUrl", "", "Address of the hit-counter page, with its account number; empty: no counter."}};
inline constexpr TextSetting ShareImageUrl{{"ShareImageUrl", "", "Picture shown on the share pages."}};

inline constexpr NumberSetting HttpTimeoutSeconds{
    {"HttpTimeoutSeconds", "30", "A transfer that receives nothing for this many seconds fails."}};
inline constexpr NumberSetting HttpMaxBodyBytes{
    {"HttpMaxBodyBytes", "268435456", "A response body larger than this many bytes fails (256 MiB)."}};
inline constexpr TextSetting HttpProxy{
    {"HttpProxy", "", "HTTP proxy that every fetch goes through, as host:port; empty: direct connections."}};

// Item-page links and the marketplaces' picture and description services, as the download tools recognise them.
inline constexpr TextSetting TmallItemLinkFragment{
    {"TmallItemLinkFragment", "detail.tmall",
     "Part of a Tmall item link: the item-detail host without its top-level domain."}};
inline constexpr TextSetting TaobaoItemHost{{"TaobaoItemHost", "item.taobao.com", "Host of Taobao item pages."}};
inline constexpr TextSetting JdItemLinkFragment{
    {"JdItemLinkFragment", "item.jd", "Part of a JD item link: the first two labels of the item host."}};
inline constexpr TextSetting JdDomain{
    {"JdDomain", "jd.com", "JD's registered domain; the item id follows it and \"/\" in an item link."}};
inline constexpr TextSetting YhdItemHost{{"YhdItemHost", "item.yhd.com", "Host of Yihaodian item pages."}};
inline constexpr TextSetting DangdangProductHost{
    {"DangdangProductHost", "product.dangdang.com", "Host of Dangdang product pages."}};
inline constexpr TextSetting AlibabaOfferHost{
    {"AlibabaOfferHost", "detail.1688.com", "Host of 1688 offer (item) pages."}};
inline constexpr TextSetting TmallItemHost{{"TmallItemHost", "detail.tmall.com", "Host of Tmall item pages."}};
inline constexpr TextSetting AlibabaDomain{{"AlibabaDomain", "1688.com", "The 1688 site's registered domain."}};
inline constexpr TextSetting ImageCdnDomain{
    {"ImageCdnDomain", "alicdn.com", "Registered domain of the marketplace's image CDN."}};
inline constexpr TextSetting LazyLoadPlaceholderUrl{
    {"LazyLoadPlaceholderUrl", "http://assets.alicdn.com/kissy/1.0.0/build/imglazyload/spaceball.gif",
     "Placeholder picture that Tmall descriptions show until the real picture loads."}};

}  // namespace setting

// The whole table, in the order of settings.example.conf.
std::span<const SettingDefinition *const> AllSettings();

}  // namespace kelvane
