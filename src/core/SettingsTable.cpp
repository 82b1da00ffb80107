#include "SettingsTable.h"

namespace kelvane {

std::span<const SettingDefinition *const> AllSettings()
{
    using namespace setting;
    static constexpr const SettingDefinition *all[] = {
        &TemplateServer, &SiteHomeUrl, &ShopUrls, &HitCounterUrl, &ShareImageUrl,
        &HttpTimeoutSeconds, &HttpMaxBodyBytes,
        &CarouselLeftArrowUrl, &CarouselRightArrowUrl, &SidebarLeftArrowUrl, &SidebarRightArrowUrl,
        &CarouselLayerHelpUrl, &SidebarPreviewUrl,
    };
    return all;
}

}  // namespace kelvane
