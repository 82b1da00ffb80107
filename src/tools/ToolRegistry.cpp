/*
 * Keeps a fixed table that pairs each tool window's name with a factory that allocates that
 * window, and answers lookups by name against it. AllTools exposes the table as a read-only span.
 * HasTool and CreateTool each walk it from the start and compare the requested name exactly, case
 * included, with each entry's name. The table sits in static storage, so the span and every name
 * pointer stay valid for the whole run, and callers may keep them.
 */
#include "ToolRegistry.h"

#include "carousels/CustomCarouselTool.h"
#include "carousels/GeneralCarouselTool.h"
#include "carousels/SidebarCarouselTool.h"
#include "checks/CodePreviewWindow.h"
#include "checks/ProhibitedWordFinder.h"
#include "downloads/CodeImageDownloader.h"
#include "downloads/DescriptionImageDownloader.h"
#include "downloads/DescriptionMoveTools.h"
#include "downloads/MainImageDownloader.h"
#include "downloads/ShopBackgroundExtractor.h"
#include "downloads/ShopCssFetchTool.h"
#include "downloads/VideoDownloader.h"
#include "effects/AddToCartTool.h"
#include "effects/BackToTopTool.h"
#include "effects/BrandFollowTool.h"
#include "effects/FixedBackgroundTool.h"
#include "effects/MessageBoardTool.h"
#include "effects/ScrollbarCodeTool.h"
#include "effects/ShareCodeTool.h"
#include "effects/SignboardFullScreenTool.h"
#include "effects/WangwangCodeTool.h"
#include "effects/fullwidth/FlashPendantPosterTool.h"
#include "effects/fullwidth/FloatingCodeTool.h"
#include "effects/fullwidth/FullScreenCodeTool.h"
#include "effects/fullwidth/HomeVideoPosterTool.h"
#include "effects/fullwidth/ImageTextScrollTool.h"
#include "effects/fullwidth/LayeredFixedBackgroundTool.h"
#include "effects/fullwidth/TransparentScrollTool.h"
#include "effects/popups/HoverViewSwitchTool.h"
#include "effects/popups/PopupLayerTool.h"
#include "effects/popups/QrPopupModuleTool.h"
#include "effects/popups/SearchBoxTool.h"
#include "navigation/ClosableLayerTool.h"
#include "navigation/DropdownNavTool.h"
#include "navigation/LightSwitchTool.h"
#include "navigation/SystemNavCssTool.h"
#include "navigation/VideoPosterPositioner.h"
#include "links/AnchorIdTool.h"
#include "links/MobileCouponLinkTool.h"
#include "links/MobilePackageLinkTool.h"
#include "links/ShopItemLinkWindows.h"
#include "promotions/ActivityModuleTool.h"
#include "promotions/CountdownTool.h"
#include "promotions/GroupBuyModuleTool.h"
#include "repair/DescriptionGapRemover.h"
#include "repair/HotspotBorderRemover.h"
#include "repair/ImageUrlRepairTool.h"
#include "repair/MapHotspotRepairTool.h"
#include "repair/ModuleGapRemover.h"
#include "repair/SliceGapRemover.h"
#include "repair/SliceImageSwapTool.h"
#include "repair/SliceLinkTool.h"

namespace kelvane {
namespace {

// One instantiation per tool gives a plain capture-free function, whose address can sit in a
// constexpr table. Each call heap-allocates a new window and records no owner, so whoever calls
// the factory must own or parent the result.
template <typename Tool> ToolWindow *make() { return new Tool; }

}  // namespace

// Every call returns a view of the same array, in table order, with its length deduced from the
// initializer; nothing is copied or rebuilt.
std::span<const ToolEntry> AllTools()
{
    // Built at compile time, so the table cannot be used before it exists, even from other static
    // initializers. Each name must be unique and must match exactly the string callers pass. With
    // a duplicate, both lookups below stop at the first entry and never reach the later one.
    static constexpr ToolEntry tools[] = {
        {"FixedBackgroundTool", &make<FixedBackgroundTool>},
        {"SignboardFullScreenTool", &make<SignboardFullScreenTool>},
        {"BackToTopTool", &make<BackToTopTool>},
        {"ScrollbarCodeTool", &make<ScrollbarCodeTool>},
        {"ShareCodeTool", &make<ShareCodeTool>},
        {"AddToCartTool", &make<AddToCartTool>},
        {"WangwangCodeTool", &make<WangwangCodeTool>},
        {"MessageBoardTool", &make<MessageBoardTool>},
        {"BrandFollowTool", &make<BrandFollowTool>},
        {"CountdownTool", &make<CountdownTool>},
        {"ActivityModuleTool", &make<ActivityModuleTool>},
        {"GeneralCarouselTool", &make<GeneralCarouselTool>},
        {"CustomCarouselTool", &make<CustomCarouselTool>},
        {"SidebarCarouselTool", &make<SidebarCarouselTool>},
        {"MainImageDownloader", &make<MainImageDownloader>},
        {"DescriptionImageDownloader", &make<DescriptionImageDownloader>},
        {"CodeImageDownloader", &make<CodeImageDownloader>},
        {"FullScreenCodeTool", &make<FullScreenCodeTool>},
        {"LayeredFixedBackgroundTool", &make<LayeredFixedBackgroundTool>},
        {"ImageTextScrollTool", &make<ImageTextScrollTool>},
        {"FloatingCodeTool", &make<FloatingCodeTool>},
        {"TransparentScrollTool", &make<TransparentScrollTool>},
        {"FlashPendantPosterTool", &make<FlashPendantPosterTool>},
        {"HomeVideoPosterTool", &make<HomeVideoPosterTool>},
        {"SliceGapRemover", &make<SliceGapRemover>},
        {"HotspotBorderRemover", &make<HotspotBorderRemover>},
        {"ModuleGapRemover", &make<ModuleGapRemover>},
        {"DescriptionGapRemover", &make<DescriptionGapRemover>},
        {"SliceLinkTool", &make<SliceLinkTool>},
        {"SliceImageSwapTool", &make<SliceImageSwapTool>},
        {"MapHotspotRepairTool", &make<MapHotspotRepairTool>},
        {"ImageUrlRepairTool", &make<ImageUrlRepairTool>},
        {"ProhibitedWordFinder", &make<ProhibitedWordFinder>},
        {"CodePreviewWindow", &make<CodePreviewWindow>},
        {"DropdownNavTool", &make<DropdownNavTool>},
        {"SystemNavCssTool", &make<SystemNavCssTool>},
        {"ClosableLayerTool", &make<ClosableLayerTool>},
        {"VideoPosterPositioner", &make<VideoPosterPositioner>},
        {"MobilePackageLinkTool", &make<MobilePackageLinkTool>},
        {"MobileCouponLinkTool", &make<MobileCouponLinkTool>},
        {"FavoriteLinkTool", &make<FavoriteLinkTool>},
        {"QrLinkTool", &make<QrLinkTool>},
        {"AnchorIdTool", &make<AnchorIdTool>},
        {"ShopCssFetchTool", &make<ShopCssFetchTool>},
        {"VideoDownloader", &make<VideoDownloader>},
        {"ShopBackgroundExtractor", &make<ShopBackgroundExtractor>},
        {"DetailSliceUploadTool", &make<DetailSliceUploadTool>},
        {"ImageMoveConverter", &make<ImageMoveConverter>},
        {"GroupBuyModuleTool", &make<GroupBuyModuleTool>},
        {"LightSwitchTool", &make<LightSwitchTool>},
        {"PopupLayerTool", &make<PopupLayerTool>},
        {"HoverViewSwitchTool", &make<HoverViewSwitchTool>},
        {"SearchBoxTool", &make<SearchBoxTool>},
        {"QrPopupModuleTool", &make<QrPopupModuleTool>},
    };
    // The array converts to a span that covers all of its entries.
    return tools;
}

// A linear scan over the table. An empty name, or one that differs only in letter case, matches no
// entry and gives false.
bool HasTool(const QString &name)
{
    for (const ToolEntry &tool : AllTools()) {
        // QLatin1String wraps the name pointer without allocating, so each comparison builds no
        // temporary QString. The names are plain ASCII, so reading them as Latin-1 gives the same
        // text.
        if (name == QLatin1String(tool.name))
            return true;
    }
    // The whole table was scanned without a match.
    return false;
}

// Uses the same scan and matching rule as HasTool, so a name HasTool accepts here always yields a
// window. Each call builds a separate new window, and the caller owns it.
ToolWindow *CreateTool(const QString &name)
{
    for (const ToolEntry &tool : AllTools()) {
        // Only the first matching entry's factory runs.
        if (name == QLatin1String(tool.name))
            return tool.create();
    }
    // An unknown name gives nullptr, so callers must check the result before using it.
    return nullptr;
}

}  // namespace kelvane
