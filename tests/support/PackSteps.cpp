/*
 * Builds the argument lists, in kelvane-cli step form, that fill each template's tool window at
 * the options the tests cover. Each function joins Set and Click results with + in the order the
 * window is filled, and ends with the click on the template's generate button. settle() adds
 * "--wait" between steps, in front of some groups and after some clicks. pendantEffects lists the
 * radio button names that tests pass one by one to pendantPoster.
 */
#include "PackSteps.h"

#include "TemplateServerFixture.h"

#include <utility>

namespace kelvane::testing {

// Returned as a list so it joins the other steps with + like any Set or Click.
QStringList settle() { return {"--wait"}; }

// The effect pictures of the pendant poster, one radio button each.
const char *const pendantEffects[10] = {"小雪花单选框1", "元宝单选框1", "花瓣单选框1", "花瓣单选框2", "绿叶单选框1",
                                      "烟花单选框1",   "烟花单选框2", "烟花单选框3", "雪霜单选框1", "荧火光单选框1"};

QStringList fullScreen(const QString &edition, bool footer)
{
    // The Tmall footer has the page's own width: its box is out of reach.
    const bool widthFixed = footer && edition == QStringLiteral("天猫版");
    // For example, fullScreen("天猫版", true) sets the edition and ticks the footer box, skips the
    // width box, and then sets height 500, the picture code and the click.
    return Set("旺铺版本组合框", edition) + (footer ? Set("页尾全屏选择框", "1") : QStringList{}) +
           (widthFixed ? QStringList{} : Set("宽度编辑框", "1920")) + Set("高度编辑框", "500") +
           Set("全屏代码内容编辑框", "<img src=\"https://img.example/a.jpg\" alt=\"全屏海报\">") + Click("点击生成按钮1");
}

QStringList transparentScroll(const QString &edition, bool newWindow)
{
    // When newWindow is true the new-window box stays as the window has it; only false clears it.
    return Set("旺铺版本组合框", edition) + Set("高度编辑框", "500") +
           (newWindow ? QStringList{} : Set("选择框_新窗口", "0")) + Click("点击生成全屏滚动按钮");
}

QStringList pendantPoster(const char *effect, const QString &edition, bool carouselSlide)
{
    // effect is a UTF-8 name, such as one of pendantEffects, and is turned into the radio button's
    // name.
    return Set(QString::fromUtf8(effect), "1") + Set("旺铺版本组合框", edition) + Set("高度编辑框", "500") +
           (carouselSlide ? Set("选择框_自定义轮播", "1") : QStringList{}) + Click("全屏飘雪代码生成按钮1");
}

QStringList floating(const QString &width, bool autoFloat)
{
    // The height is fixed at 300; only the width varies between calls.
    QStringList steps = Set("浮动宽度组合框", width) + Set("浮动高度编辑框", "300");
    if (!autoFloat)
        steps += Set("是否自动浮动选择框", "0");
    // Five numbered picture and link pairs, so box 3 gets f3.jpg and shop.example/3.
    for (int i = 1; i <= 5; ++i)
        steps += Set(QString("浮动图片地址编辑框%1").arg(i), QString("https://img.example/f%1.jpg").arg(i)) +
                 Set(QString("浮动链接地址编辑框%1").arg(i), QString("https://shop.example/%1").arg(i));
    return steps + Click("点击生成自动浮动按钮");
}

QStringList hoverView(const QString &width)
{
    // The seven angle pictures below all share this one link.
    QStringList steps = Set("视图宽度组合框", width) + Set("视图高度编辑框", "420") +
                        Set("视图链接地址编辑框", "https://shop.example/");
    for (int i = 1; i <= 7; ++i)
        steps += Set(QString("角度图片地址编辑框%1").arg(i), QString("https://img.example/v%1.jpg").arg(i));
    return steps + Click("点击生成鼠滑旋转视图按钮");
}

// The items' pages are answered by the test's proxy (initTestCase).
QString itemAddress(int n) { return QString("http://item.taobao.com/item.htm?id=52000000000%1").arg(n); }

QStringList qrModule()
{
    QStringList steps;
    // Three items, each with picture, address and price. The addresses come from itemAddress so
    // that the proxy can answer them.
    for (int n = 1; n <= 3; ++n)
        steps += Set(QString("宝贝图片编辑框%1").arg(n), QString("https://img.example/item-%1.jpg").arg(n)) +
                 Set(QString("宝贝地址编辑框%1").arg(n), itemAddress(n)) +
                 Set(QString("宝贝价格编辑框%1").arg(n), "99");
    // The settle after the click gives the item lookups time to finish.
    return steps + Click("鼠滑弹出二维码生成按钮") + settle();
}

QStringList carousel(CarouselKind kind, const CarouselOptions &o)
{
    const char *counts[] = {"两屏单选框", "三屏单选框", "四屏单选框", "五屏单选框"};
    // The screen-count button is picked by o.count - 2, so the four buttons cover two to five
    // screens; the default count 3 gives index 1, "三屏单选框".
    QStringList steps = Set(QString::fromUtf8(counts[o.count - 2]), "1") +
                        Set("轮播高度编辑框", kind == CarouselKind::Sidebar ? "300" : "400");
    if (!o.edition.isEmpty())
        steps += Set("旺铺版本组合框", o.edition);
    // The sidebar carousel gets no width box here, only its own 300 height.
    if (kind != CarouselKind::Sidebar)
        steps += Set("轮播宽度编辑框", o.width);
    if (!o.indicator.isEmpty())
        steps += Set(o.indicator, "1");
    if (!o.transition.isEmpty())
        steps += Set(o.transition, "1");
    if (!o.arrowsShown)
        steps += Set("箭头不显示单选框", "1");
    for (int i = 1; i <= o.count; ++i) {
        if (kind == CarouselKind::Custom) {
            steps += Set(QString("自定义轮播内容编辑框%1").arg(i), QString("<p>第%1屏</p>").arg(i));
            // Thumbnail addresses are filled only for the custom kind with the thumbnail indicator
            // chosen.
            if (o.indicator == QStringLiteral("缩略图轮播单选框"))
                steps += Set(QString("缩略图地址编辑框%1").arg(i), QString("https://img.example/t%1.png").arg(i));
        } else {
            steps += Set(QString("图片地址编辑框%1").arg(i), QString("https://img.example/%1.jpg").arg(i)) +
                     Set(QString("海报链接编辑框%1").arg(i), QString("https://shop.example/%1").arg(i));
        }
    }
    // A sidebar carousel never gets the fixed layer, even when o.layer is true.
    if (o.layer && kind != CarouselKind::Sidebar) {
        steps += Set("固定层选择框1", "1") + Set("固定层宽度编辑框", "120") + Set("固定层距离中间编辑框", "300") +
                 Set("固定层内容编辑框", "<a href=\"https://shop.example/\">店铺首页</a>");
        if (o.layerRight)
            steps += Set("固定层居右单选框", "1");
    }
    return steps + Click("点击生成轮播按钮1");
}

QStringList dropdownNav(const QString &edition, bool signAndColours)
{
    // This edition box has its own name, "旺铺版本组合框1", unlike the other templates' edition box.
    QStringList steps = Set("旺铺版本组合框1", edition);
    if (signAndColours) {
        steps += Set("店招内容编辑框", "<img src=\"https://img.example/sign.jpg\" alt=\"店招\"/>") +
                 Set("选择字体组合框", "微软雅黑");
        for (int n = 1; n <= 10; ++n)
            steps += Set(QString("背景颜色编辑框%1").arg(n), "#333333") +
                     Set(QString("字体颜色编辑框%1").arg(n), "#ffffff");
    }
    // Two panels, or all ten.
    for (int n = 1; n <= 10; ++n) {
        // With signAndColours off, only panels 5 and 10 are switched on and filled.
        if (signAndColours || n == 5 || n == 10)
            steps += Set(QString("开启选择框%1").arg(n), "1") +
                     Set(QString("下拉弹出内容编辑框%1").arg(n), QString("<p>分类%1的内容</p>").arg(n));
    }
    // Generate comes first, then both copy buttons, for the sign-and-navigation code and the
    // pop-up code.
    return steps + Click("生成下拉按钮") + Click("复制店招导航代码按钮") + Click("复制导航下拉弹出代码按钮");
}

QStringList systemNavCss(bool optionsOn, bool someColours)
{
    QStringList steps;
    // Colours first: a divider switched off takes its colour box out of reach.
    if (someColours)
        steps += Set("分割线颜色编辑框1", "#cccccc") + Set("所有分类背景颜色编辑框1", "#0000ff") +
                 Set("弹出三级文字颜色编辑框", "#abc") + Set("二级分割线颜色编辑框2", "#dddddd");
    // With options off, the font is set and the dividers, CSS3 effect and all-categories display
    // are switched off.
    if (!optionsOn)
        steps += Set("字体组合框", "宋体") + Set("开启分割线选择框1", "0") + Set("开启CSS3效果选择框", "0") +
                 Set("显示所有分类选择框", "0") + Set("二级显示分割线选择框1", "0") + Set("二级显示分割线选择框2", "0");
    return steps + Click("点击生成导航CSS按钮") + settle();
}

// The close button straddles the layer's top edge near its right end, as sellers place it.
QStringList closableLayer(const LayerOptions &o)
{
    // The picture addresses are wrapped in settle steps on both sides.
    QStringList steps = settle() + Set("背景海报地址编辑框", "https://img.example/poster.jpg") +
                        Set("编辑框_关闭层图片", "https://img.example/layer.jpg") +
                        Set("编辑框_关闭按钮图片", "https://img.example/close.png") +
                        Set("编辑框_展开按钮图片", "https://img.example/open.png") + settle();
    // The sizes are kept as C-string pairs and turned into QStrings one by one.
    for (const auto &[box, value] : {std::pair{"背景海报宽度编辑框", "1920"},
                                     {"背景海报高度编辑框", "600"},
                                     {"编辑框_关闭层宽度", "612"},
                                     {"编辑框_关闭层高度", "220"},
                                     {"编辑框_关闭层按钮宽度", "38"},
                                     {"编辑框_关闭层按钮高度", "38"},
                                     {"编辑框_展开层按钮宽度", "38"},
                                     {"编辑框_展开层按钮高度", "38"}})
        steps += Set(QString::fromUtf8(box), QString::fromUtf8(value));
    // A top of -19 is half of the 38-pixel button, so half of it lies above the edge. The effect
    // radio button is set last in this group.
    steps += Set("组合框_按钮", "分开按钮") + Set("编辑框_关闭按钮距海报左", "600") +
             Set("编辑框_关闭按钮距海报顶", "-19") + Set("编辑框_展开按钮距海报左", "0") +
             Set("编辑框_展开按钮距海报顶", "0") + Set(o.effect, "1");
    // ownCode switches the layer to code mode and gives it a dark block of text in place of the
    // picture.
    if (o.ownCode)
        steps += Set("切换模式选择框", "1") +
                 Set("关闭层代码内容编辑框", "<div style=\"height:100%;background:#222222;\">店铺活动</div>");
    if (!o.expandShown)
        steps += Set("选择框_是否显示展开按钮", "0");
    // An empty edition leaves the window's own choice.
    if (!o.edition.isEmpty())
        steps += Set("旺铺版本组合框", o.edition);
    if (o.fragment)
        steps += Set("轮播专用选择框1", "1");
    return steps + Click("按钮_点击生成可关闭代码") + settle();
}

QStringList videoPoster(bool autoplay)
{
    // The poster address is set between two settle steps, before the size and video boxes.
    QStringList steps = settle() + Set("海报地址编辑框", "https://img.example/poster.jpg") + settle() +
                        Set("定位海报宽度编辑框", "1920") + Set("定位海报高度编辑框", "500") +
                        Set("视频地址编辑框", "https://video.example/shop/p/2/e/6/t/1/promo.mp4");
    // Autoplay also picks the second video style.
    if (autoplay)
        steps += Set("自动播放视频选择框", "1") + Set("视频样式组合框", "样式二");
    return steps + Click("点击生成定位视频海报按钮") + settle();
}

QStringList groupBuy(const QString &width, bool realCountdown)
{
    // The width box is the one named "组合框1".
    QStringList steps = Set("组合框1", width);
    // A real countdown sets a fixed date; otherwise the pseudo countdown runs for 3 days, 0 hours
    // and 30 minutes.
    if (realCountdown)
        steps += Set("日期框1", "2030-03-09 08:05:00");
    else
        steps += Set("单选框_伪倒计时", "1") + Set("天数编辑框", "3") + Set("小时数编辑框", "0") +
                 Set("分钟数编辑框", "30");
    return steps + Click("点击生成代码按钮");
}

QStringList lightSwitch(const QString &type, bool sameWindow)
{
    // type is the name of the radio button for the light-switch type.
    QStringList steps = Set(type, "1");
    if (sameWindow)
        steps += Set("本窗口单选框", "1");
    // Six picture and link pairs, numbered 1 to 6.
    for (int n = 1; n <= 6; ++n)
        steps += Set(QString("开关图片地址编辑框%1").arg(n), QString("https://img.example/l%1.jpg").arg(n)) +
                 Set(QString("开关链接地址编辑框%1").arg(n), QString("https://shop.example/%1").arg(n));
    return steps + Click("点击生成开头灯按钮1");
}

QStringList gapRemover()
{
    // The top and bottom gaps are each set to 10 in the boxes named for removing them.
    return Set("宽度编辑框1", "1920") + Set("高度编辑框2", "300") + Set("消除上间距", "10") + Set("消除下间距", "10") +
           Set("内容编辑框1", "<img src=\"https://img.example/a.jpg\" alt=\"海报\">") + Click("点击生成按钮1");
}

}  // namespace kelvane::testing
