#include "SettingsTable.h"

namespace kelvane {

std::span<const SettingDefinition *const> AllSettings()
{
    using namespace setting;
    static constexpr const SettingDefinition *all[] = {
        &TemplateServer, &SiteHomeUrl, &ShopUrls, &HitCounterUrl, &ShareImageUrl,
        &HttpTimeoutSeconds, &HttpMaxBodyBytes,
        &HttpProxy,
        &TmallItemLinkFragment, &TaobaoItemHost, &JdItemLinkFragment, &JdDomain, &YhdItemHost,
        &DangdangProductHost, &AlibabaOfferHost, &TmallItemHost, &AlibabaDomain, &ImageCdnDomain,
        &LazyLoadPlaceholderUrl,
    };
    return all;
}

}  // namespace kelvane
