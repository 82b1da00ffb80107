/*
 * Gathers the setting definitions from SettingsTable.h into one ordered list, so code can walk the
 * listed keys without naming each setting.
 */
#include "SettingsTable.h"

namespace kelvane {

std::span<const SettingDefinition *const> AllSettings()
{
    using namespace setting;
    // A static constexpr array of pointers lives for the whole run, so the span returned below
    // never dangles; each entry points at an inline constexpr object, one per setting.
    static constexpr const SettingDefinition *all[] = {
        &TemplateServer,
        &SiteHomeUrl,
        &ShopUrls,
        &HitCounterUrl,
        &ShareImageUrl,
        &MicroblogAccount,
        &QzoneShareSite,
        &SinaShareSite,
        &SinaShareAppKey,
        &TencentShareSite,
        &QqShareSite,
        &ChatContactSite,
        &ChatGroupSite,
        &ChatGroupKey,
        &HttpTimeoutSeconds,
        &HttpMaxBodyBytes,
        &TaobaoShopDomain,
        &TmallItemHost,
        &TmallBrandHost,
        &WangwangChatHost,
        &WangwangStatusHost,
        &ScrollbarPreviewUrl,
        &CartBatchExampleUrl,
        &CountdownSampleBackground,
        &ActivitySamplePicture,
        &ActivitySampleItemLink,
        &CarouselLeftArrowUrl,
        &CarouselRightArrowUrl,
        &SidebarLeftArrowUrl,
        &SidebarRightArrowUrl,
        &CarouselLayerHelpUrl,
        &SidebarPreviewUrl,
        &HttpProxy,
        &TmallItemLinkFragment,
        &TaobaoItemHost,
        &JdItemLinkFragment,
        &JdDomain,
        &YhdItemHost,
        &DangdangProductHost,
        &AlibabaOfferHost,
        &AlibabaDomain,
        &ImageCdnDomain,
        &LazyLoadPlaceholderUrl,
        &SliceImageSwapHelpUrl,
    };
    // The array converts to a span of its fixed length; a setting is in this list only once its
    // pointer is added here, at the place wanted in the order.
    return all;
}

}  // namespace kelvane
