/*
 * Holds the launcher's tiles as one static constexpr table and hands it out as a span, so every
 * call sees the same entries in the same order without copying them. Each entry has three small
 * numbers followed by four strings or names and a pictogram. The first string names a button and
 * is different in every entry. Two placeholder entries give nullptr where every other entry names
 * a class, so code reading that field must handle null.
 */
#include "LauncherTable.h"

namespace kelvane {

// Entries are sorted by their three numbers: the first runs 1 to 5, the second 1 to 3 and the
// third 1 to 5, and no two entries share all three. A new tile keeps that order by being inserted
// where its numbers fall.
std::span<const LauncherTile> LauncherTiles()
{
    using P = Pictogram;
    // Static constexpr makes the table exist for the whole program, which is what lets the
    // returned span outlive this call. Several tiles share a pictogram: three use Gap and three
    // use Video.
    static constexpr LauncherTile tiles[] = {
        {1, 1, 1, "通用全屏代码按钮", "FullScreenCodeTool", "通用全屏", P::Fullscreen},
        {1, 1, 2, "通用轮播代码按钮", "GeneralCarouselTool", "通用轮播", P::Carousel},
        {1, 1, 3, "自定义轮播代码按钮", "CustomCarouselTool", "自定义轮播", P::Carousel},
        {1, 1, 4, "侧边栏190轮播代码按钮", "SidebarCarouselTool", "侧边栏轮播", P::Carousel},
        {1, 1, 5, "自定义下拉导航按钮", "DropdownNavTool", "下拉导航", P::Navigation},
        {1, 2, 1, "可关闭图层按钮", "ClosableLayerTool", "可关闭图层", P::Layer},
        {1, 2, 2, "全屏飘雪代码代码按钮1", "FlashPendantPosterTool", "飘雪海报", P::Snow},
        {1, 2, 3, "多层固定背景代码按钮", "LayeredFixedBackgroundTool", "多层固定背景", P::Layers},
        {1, 2, 4, "开关灯效果按钮", "LightSwitchTool", "开关灯效果", P::Bulb},
        {1, 2, 5, "海报视频定位按钮", "VideoPosterPositioner", "海报视频定位", P::Video},
        {1, 3, 1, "锚点定位ID按钮", "AnchorIdTool", "锚点定位ID", P::Anchor},
        {1, 3, 2, "全屏透明滚动按钮", "TransparentScrollTool", "透明滚动", P::Scroll},
        {1, 3, 3, "系统导航CSS按钮", "SystemNavCssTool", "导航CSS", P::Css},
        {1, 3, 4, "无线套餐链接转换按钮", "MobilePackageLinkTool", "无线套餐链接", P::Mobile},
        {1, 3, 5, "生成无线优惠劵链接按钮", "MobileCouponLinkTool", "无线优惠券", P::Coupon},

        {2, 1, 1, "店铺搜索框按钮1", "SearchBoxTool", "店铺搜索框", P::Search},
        {2, 1, 2, "消除模块间隙按钮", "ModuleGapRemover", "消除模块间隙", P::Gap},
        {2, 1, 3, "消除详情空隙按钮", "DescriptionGapRemover", "消除详情空隙", P::Gap},
        {2, 1, 4, "添加倒计时按钮", "CountdownTool", "倒计时", P::Clock},
        {2, 1, 5, "添加购物车按钮", "AddToCartTool", "购物车", P::Cart},
        {2, 2, 1, "旺旺代码生成按钮", "WangwangCodeTool", "旺旺代码", P::Chat},
        {2, 2, 2, "首页视频海报按钮", "HomeVideoPosterTool", "首页视频海报", P::Video},
        {2, 2, 3, "鼠滑切换视图按钮", "HoverViewSwitchTool", "鼠滑切换视图", P::Hover},
        {2, 2, 4, "自动上下浮动代码按钮", "FloatingCodeTool", "上下浮动", P::Float},
        {2, 2, 5, "图文滚动代码生成按钮", "ImageTextScrollTool", "图文滚动", P::TextScroll},
        {2, 3, 1, "滚动条代码生成按钮", "ScrollbarCodeTool", "滚动条", P::ScrollBar},
        {2, 3, 2, "返回顶部代码按钮", "BackToTopTool", "返回顶部", P::Top},
        {2, 3, 3, "图片搬家转换按钮", "ImageMoveConverter", "图片搬家", P::Move},
        {2, 3, 4, "违禁词查询按钮", "ProhibitedWordFinder", "违禁词查询", P::Forbidden},
        {2, 3, 5, "一键提取背景图按钮", "ShopBackgroundExtractor", "提取背景图", P::Picture},

        {3, 1, 1, "基础版店招全屏按钮1", "SignboardFullScreenTool", "店招全屏", P::Signboard},
        {3, 1, 2, "淘宝分享功能按钮1", "ShareCodeTool", "淘宝分享", P::Share},
        {3, 1, 3, "天猫品牌关注按钮", "BrandFollowTool", "品牌关注", P::Heart},
        {3, 1, 4, "弹出层代码按钮", "PopupLayerTool", "弹出层", P::Popup},
        {3, 1, 5, "淘宝留言板按钮", "MessageBoardTool", "留言板", P::Message},
        {3, 2, 1, "固定背景按钮", "FixedBackgroundTool", "固定背景", P::Background},
        {3, 2, 2, "更多正在开发中按钮", nullptr, "更多工具开发中", P::More},

        {4, 1, 1, "修复图片地址按钮", "ImageUrlRepairTool", "修复图片地址", P::Repair},
        {4, 1, 2, "修复MAP热点按钮", "MapHotspotRepairTool", "修复热点", P::Target},
        {4, 1, 3, "代码预览器按钮", "CodePreviewWindow", "代码预览", P::Preview},
        {4, 1, 4, "切片一键换图代码按钮", "SliceImageSwapTool", "切片换图", P::Swap},
        {4, 1, 5, "获取店铺CSS按钮", "ShopCssFetchTool", "获取店铺CSS", P::Css},
        {4, 2, 1, "消除热点边框按钮", "HotspotBorderRemover", "消除热点边框", P::Target},
        {4, 2, 2, "消除切片空隙按钮", "SliceGapRemover", "消除切片空隙", P::Gap},
        {4, 2, 3, "一键上传详情切片按钮", "DetailSliceUploadTool", "上传详情切片", P::Upload},
        {4, 2, 4, "下载淘宝视频按钮", "VideoDownloader", "下载视频", P::Video},
        {4, 2, 5, "切片批量加链接按钮", "SliceLinkTool", "切片加链接", P::Link},
        {4, 3, 1, "一键下载主图按钮1", "MainImageDownloader", "下载主图", P::Download},
        {4, 3, 2, "一键下载描述图按钮", "DescriptionImageDownloader", "下载描述图", P::Download},
        {4, 3, 3, "一键下载代码图片按钮", "CodeImageDownloader", "下载代码图片", P::Download},
        {4, 3, 4, "提取收藏链接按钮", "FavoriteLinkTool", "收藏链接", P::Star},
        {4, 3, 5, "提取二维码链接按钮", "QrLinkTool", "二维码链接", P::Qr},

        {5, 1, 1, "鼠滑弹出二维码生成按钮", "QrPopupModuleTool", "二维码弹出", P::Qr},
        {5, 1, 2, "双11双12模块生成按钮", "ActivityModuleTool", "双11双12模块", P::Gift},
        {5, 1, 3, "倒计时团购代码按钮", "GroupBuyModuleTool", "团购倒计时", P::Clock},
        {5, 1, 4, "更多模块开发中按钮1", nullptr, "更多模块开发中", P::More},
    };
    // The array converts to a span of all 56 entries; an entry added to the table reaches every
    // caller with no other change here.
    return tiles;
}

}  // namespace kelvane
