/*
 * Maps setting keys to the Chinese captions the settings window shows. SettingCaption scans one
 * fixed, read-only table from the top, comparing each row's key with the setting's key byte for
 * byte, and returns the first match's text decoded from UTF-8. It returns an empty string when no
 * row matches. The settings window treats that empty result as "no words yet" and shows the
 * setting definition's own meaning instead, so a missing or misspelt row still leaves the window
 * readable.
 */
#include "SettingCaptions.h"

#include <cstring>

namespace kelvane {
namespace {

// One row of the table. Both pointers refer to string literals with static storage, so a row owns
// nothing and nothing here is ever freed. The key must be spelled exactly as the setting
// definition's key, because matching is by strcmp and is case-sensitive.
struct Caption {
    const char *key;
    const char *text;
};

// Row order matters only if a key appears twice: the lookup returns at the first match, so a later
// duplicate is never reached. A row whose key belongs to no setting is harmless, because it is
// simply never matched. A setting with no row falls back to its own meaning in the window. Several
// texts name values the window only checks elsewhere (sizes in MiB, "留空则…" for an empty value);
// changing such a rule means changing its caption here as well.
constexpr Caption captions[] = {
    {"TemplateServer", "模板服务器地址：http(s)://…、file://… 或文件夹路径；留空则使用软件自带的模板包。"},
    {"TemplateFallback", "1：http(s) 模板服务器连接失败或发来的不是模板时，改用软件自带模板包里的同一文件；0：直接报告失败（适合自建模板的用户）。"},
    {"SiteHomeUrl", "官网根地址，以“/”结尾（教程、论坛、下载）。"},
    {"ShopUrls", "我们的两个店铺首页地址，用空格或逗号隔开。"},
    {"HitCounterUrl", "使用次数统计页面地址（含账号）；留空则不统计。"},
    {"ShareImageUrl", "分享页面上显示的图片。"},
    {"MicroblogAccount", "我们的微博账号，微博分享文字里以“@”提到它。"},
    {"QzoneShareSite", "QQ空间分享页面的根地址。"},
    {"SinaShareSite", "新浪微博分享页面的根地址。"},
    {"SinaShareAppKey", "发给新浪微博分享页面的应用密钥。"},
    {"TencentShareSite", "腾讯微博分享页面的根地址。"},
    {"QqShareSite", "QQ好友分享页面的根地址。"},
    {"ChatContactSite", "在线客服联系页面的根地址（帮助窗口）。"},
    {"ChatGroupSite", "用户交流群加群页面的根地址（帮助窗口）。"},
    {"ChatGroupKey", "用户交流群的群密钥；留空则没有可加的群。"},
    {"HttpTimeoutSeconds", "网络传输超过这么多秒没有收到数据即算失败。"},
    {"StartupTimeoutSeconds", "启动时的获取（版本文件、使用次数）超过这么多秒没有回应就放弃。"},
    {"HttpMaxBodyBytes", "响应内容超过这么多字节即算失败（256 MiB）。"},
    {"HttpProxy", "所有获取都经过的 HTTP 代理，格式为 主机:端口；留空则直接连接。"},
    {"TmallItemLinkFragment", "天猫宝贝链接的一部分：宝贝详情主机名去掉顶级域名。"},
    {"TaobaoItemHost", "淘宝宝贝页面的主机名。"},
    {"JdItemLinkFragment", "京东宝贝链接的一部分：宝贝主机名的前两段。"},
    {"JdDomain", "京东的注册域名；宝贝链接里它后面跟着“/”和宝贝编号。"},
    {"YhdItemHost", "一号店宝贝页面的主机名。"},
    {"DangdangProductHost", "当当商品页面的主机名。"},
    {"AlibabaOfferHost", "1688 商品页面的主机名。"},
    {"AlibabaDomain", "1688 网站的注册域名。"},
    {"ImageCdnDomain", "平台图片服务器（CDN）的注册域名。"},
    {"LazyLoadPlaceholderUrl", "天猫详情在真实图片载入前显示的占位图片。"},
    {"TaobaoShopDomain", "淘宝店铺页面的域名（shopNNN.<域名>）；留言板的店铺地址必须含有它。"},
    {"TmallItemHost", "天猫宝贝页面的主机名；品牌关注和详情地址必须含有它。"},
    {"TmallBrandHost", "天猫品牌页面的主机名。"},
    {"WangwangChatHost", "旺旺网页聊天页面的主机名（/webww/ww.php）。"},
    {"WangwangStatusHost", "旺旺在线状态图片的主机名（/realonline.aw）。"},
    {"ScrollbarPreviewUrl", "滚动框的示例动画，“查看预览效果”打开它；留空则没有。"},
    {"CartBatchExampleUrl", "批量加入购物车的示例图片，“点击查看示例说明”打开它；留空则没有。"},
    {"CountdownSampleBackground", "倒计时窗口打开时的背景图片地址。"},
    {"ActivitySamplePicture", "活动模块窗口打开时的宝贝图片地址。"},
    {"ActivitySampleItemLink", "活动模块窗口打开时的宝贝地址。"},
    {"CarouselLeftArrowUrl", "通用轮播和自定义轮播开始时的“上一张”箭头图片（40 x 60 px）。"},
    {"CarouselRightArrowUrl", "通用轮播和自定义轮播开始时的“下一张”箭头图片（40 x 60 px）。"},
    {"SidebarLeftArrowUrl", "侧边栏轮播开始时的“上一张”箭头图片（24 x 60 px）。"},
    {"SidebarRightArrowUrl", "侧边栏轮播开始时的“下一张”箭头图片（24 x 60 px）。"},
    {"CarouselLayerHelpUrl", "给轮播加悬浮固定层的帮助页面（“不会用点这里？”）；留空则没有。"},
    {"SidebarPreviewUrl", "侧边栏轮播成品的预览图片（“查看预览效果”）；留空则没有。"},
    {"LayeredBackgroundSampleUrl", "分层固定背景的示例动画，“查看示例”打开它；留空则没有。"},
    {"FloatingSamplePictures", "悬浮条窗口打开时的五个图片地址，用空格隔开。"},
    {"FloatingSampleUrl", "悬浮条的示例动画，“点击查看效果”打开它；留空则没有。"},
    {"TransparentScrollSampleBackground", "透明滚动窗口打开时的滚动背景图片地址。"},
    {"TransparentScrollSampleTopPicture", "透明滚动窗口打开时的透明顶图地址。"},
    {"TransparentScrollSampleLink", "透明滚动窗口打开时的链接地址。"},
    {"TransparentScrollSampleUrl", "透明滚动的示例动画，“点击查看示例”打开它；留空则没有。"},
    {"PendantPosterSamplePicture", "挂件海报窗口打开时的海报图片地址。"},
    {"PendantPosterSampleLink", "挂件海报窗口打开时的店铺地址。"},
    {"PendantEffectUrl1", "挂件海报上“小雪花”效果的透明背景动画图片（data: 或 http(s) 地址）。"},
    {"PendantEffectUrl2", "挂件海报上“元宝”效果的透明背景动画图片（data: 或 http(s) 地址）。"},
    {"PendantEffectUrl3", "挂件海报上“花瓣①”效果的透明背景动画图片（data: 或 http(s) 地址）。"},
    {"PendantEffectUrl4", "挂件海报上“花瓣②”效果的透明背景动画图片（data: 或 http(s) 地址）。"},
    {"PendantEffectUrl5", "挂件海报上“绿叶”效果的透明背景动画图片（data: 或 http(s) 地址）。"},
    {"PendantEffectUrl6", "挂件海报上“烟花①”效果的透明背景动画图片（data: 或 http(s) 地址）。"},
    {"PendantEffectUrl7", "挂件海报上“烟花②”效果的透明背景动画图片（data: 或 http(s) 地址）。"},
    {"PendantEffectUrl8", "挂件海报上“烟花③”效果的透明背景动画图片（data: 或 http(s) 地址）。"},
    {"PendantEffectUrl9", "挂件海报上“雪霜”效果的透明背景动画图片（data: 或 http(s) 地址）。"},
    {"PendantEffectUrl10", "挂件海报上“荧火光”效果的透明背景动画图片（data: 或 http(s) 地址）。"},
    {"VideoUploadSite", "平台的视频上传网站，“点击上传视频”打开它；留空则没有。"},
    {"FlashPlayerDownloadUrl", "首页视频海报在 movie 标签里写明的播放器下载页面（pluginspage）。"},
    {"SliceImageSwapHelpUrl", "切片换图的教程页面（“查看使用教程”）；留空则没有。"},
    {"TmallPackageHost", "天猫套餐详情页面的主机名；含有它的套餐链接是天猫套餐。"},
    {"PackageSiteHost", "平台套餐网站的主机名。"},
    {"CouponServiceHost", "电脑端优惠券服务的主机名，优惠券转换改写它的链接。"},
    {"MobileShopHost", "手机店铺页面的主机名；转换后的优惠券链接指向它。"},
    {"MobileH5Host", "手机 H5 页面的主机名；转换后的套餐链接指向它。"},
    {"TmallDomain", "天猫的注册域名；含有它的链接是天猫地址。"},
    {"FavoritesHost", "加入收藏弹窗的主机名。"},
    {"QrCodeHost", "店铺和宝贝二维码图片的主机名。"},
    {"DecorationCdnHost", "装修素材（店铺样式表和旺铺版本标志）的主机名。"},
    {"VideoCloudHost", "播放宝贝主图视频的视频云主机名。"},
    {"ShortLinkService", "短网址服务的根地址（创建接口为 /create.php）；留空则没有。"},
    {"AnchorSampleShopUrl", "锚点编号窗口打开时的店铺地址。"},
    {"BackgroundSampleShopUrl", "背景提取窗口打开时的店铺地址。"},
    {"VideoSampleUrl", "视频下载窗口打开时的播放器地址。"},
    {"SliceUploadHelpUrl", "详情切片上传的帮助页面（“不会用点这里?”）；留空则没有。"},
    {"ImageMoveTutorialUrl", "图片搬家转换的教程页面（“查看使用教程”）；留空则没有。"},
    {"GroupBuySamplePicture", "团购窗口打开时的宝贝图片地址（460 x 460 px）。"},
    {"GroupBuySampleItemLink", "团购窗口打开时的宝贝地址。"},
    {"GroupBuyRealExampleUrl", "真倒计时的示例图片（“点击查看示例-真倒计时”）；留空则没有。"},
    {"GroupBuyFakeExampleUrl", "伪倒计时的示例图片（“点击查看示例-伪倒计时”）；留空则没有。"},
    {"HoverViewSamplePictures", "悬停看图窗口打开时的七张角度图片地址，用空格隔开。"},
    {"HoverViewSampleUrl", "悬停看图的示例动画，“点击查看效果”打开它；留空则没有。"},
    {"QrPopupSampleUrl", "二维码弹出模块的示例动画，“查看预览效果”打开它；留空则没有。"},
    {"ClosableLayerSamplePoster", "关闭层窗口打开时的示例海报。"},
    {"ClosableLayerSampleImage", "关闭层窗口打开时的示例关闭层图片。"},
    {"ClosableLayerSampleLink", "关闭层窗口打开时关闭层的示例链接。"},
    {"ClosableLayerSampleCloseButton", "关闭层窗口打开时的示例关闭按钮图片。"},
    {"ClosableLayerSampleExpandButton", "关闭层窗口打开时的示例展开按钮图片。"},
    {"ClosableLayerEffectSampleNone", "关闭层无效果的示例动画，“无效果”打开它；留空则没有。"},
    {"ClosableLayerEffectSampleFade", "关闭层渐隐的示例动画，“渐隐效果”打开它；留空则没有。"},
    {"ClosableLayerEffectSampleHorizontal", "关闭层左右滑动的示例动画，“左右效果”打开它；留空则没有。"},
    {"ClosableLayerEffectSampleVertical", "关闭层上下滑动的示例动画，“上下效果”打开它；留空则没有。"},
    {"VideoPosterSamplePoster", "视频海报定位窗口打开时的示例海报。"},
    {"VideoPosterSamplePlayer", "视频海报定位窗口打开时的示例播放器地址（路径含 p/2/e 和 t/7）。"},
    {"VideoUploadPageUrl", "平台的视频上传页面，“上传视频”打开它；留空则没有。"},
    {"TemplateMaxBodyBytes", "模板超过这么多字节即载入失败（4 MiB）。"},
    {"PageMaxBodyBytes", "平台页面超过这么多字节即载入失败（16 MiB）。"},
    {"PictureMaxBodyBytes", "图片超过这么多字节即下载失败（64 MiB）。"},
};

}  // namespace

// The search is linear in the table's length. It runs once for each setting while the settings
// window builds its pages, not on every keystroke.
QString SettingCaption(const SettingDefinition &setting)
{
    for (const Caption &caption : captions) {
        // Both sides must be null-terminated, and setting.key must not be null. For example, the
        // key "HttpProxy" stops the scan at its row, and the row's text comes back as a QString.
        if (std::strcmp(caption.key, setting.key) == 0)
            return QString::fromUtf8(caption.text);
    }
    // This is the "no caption" answer. The caller tests isEmpty() on it, so an empty text in a row
    // would behave the same as a missing row.
    return {};
}

}  // namespace kelvane
