#include "support/TestMain.h"
#include "core/TextCodec.h"
#include "support/LoopbackServer.h"
#include "support/ModuleRules.h"
#include "support/PackFiles.h"
#include "support/PackRules.h"
#include "support/TemplateServerFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

const QString packFolder = QStringLiteral(KELVANE_SOURCE_DIR "/templates");

// Every placeholder word of the pack (and the seams the tools cut at): none may be left in a filled output.
const QRegularExpression leftOver(QStringLiteral(
    "宽度|高度|偏移值|偏移|间距|下间隙|全屏内容|滚动速度|滚动背景图片|透明图片地址|点击链接地址|海报图片地址|FLASH挂件|"
    "浮动(图片|链接)\\d|停留时间|总链接|图片地址\\d|链接地址\\d|宝贝ID|宝贝图片\\d|弹出层class|价格\\d|图片\\d|链接\\d|"
    "正常颜色|激活颜色|是否显示|固定层内容|第[一二三四五]屏内容|上一页图片|下一页图片|时间|速度|店招内容|"
    "第[一二三四五六七八九十]分类|背景颜色\\d|字体颜色\\d|分类链接\\d|加粗\\d|弹出CLASS|[XY]轴\\d|弹出内容\\d|"
    "字体选择|字体大小|主导航|所有分类|分割线|当前页|弹出[二三]级|主二级|关闭层|关闭按钮|展开按钮|关闭左右|关闭上下|"
    "展开左右|展开上下|海报背景地址|视频海报|视频地址|视频左边距|视频上边距|主图图片地址|宝贝链接地址|宝贝标题|优惠价|原价|"
    "折扣|购买人数|年份|月份|日期|小时|分钟|秒钟|开灯颜色|透明度|【|】"));

QStringList settle() { return {"--wait"}; }

// The effect pictures of the pendant poster, one radio button each.
const char *const pendantEffects[] = {"小雪花单选框1", "元宝单选框1", "花瓣单选框1", "花瓣单选框2", "绿叶单选框1",
                                      "烟花单选框1",   "烟花单选框2", "烟花单选框3", "雪霜单选框1", "荧火光单选框1"};

QStringList fullScreen(const QString &edition, bool footer)
{
    // The Tmall footer has the page's own width: its box is out of reach.
    const bool widthFixed = footer && edition == QStringLiteral("天猫版");
    return Set("旺铺版本组合框", edition) + (footer ? Set("页尾全屏选择框", "1") : QStringList{}) +
           (widthFixed ? QStringList{} : Set("宽度编辑框", "1920")) + Set("高度编辑框", "500") +
           Set("全屏代码内容编辑框", "<img src=\"https://img.example/a.jpg\" alt=\"全屏海报\">") + Click("点击生成按钮1");
}

QStringList transparentScroll(const QString &edition, bool newWindow)
{
    return Set("旺铺版本组合框", edition) + Set("高度编辑框", "500") +
           (newWindow ? QStringList{} : Set("选择框_新窗口", "0")) + Click("点击生成全屏滚动按钮");
}

QStringList pendantPoster(const char *effect, const QString &edition, bool carouselSlide)
{
    return Set(QString::fromUtf8(effect), "1") + Set("旺铺版本组合框", edition) + Set("高度编辑框", "500") +
           (carouselSlide ? Set("选择框_自定义轮播", "1") : QStringList{}) + Click("全屏飘雪代码生成按钮1");
}

QStringList floating(const QString &width, bool autoFloat)
{
    QStringList steps = Set("浮动宽度组合框", width) + Set("浮动高度编辑框", "300");
    if (!autoFloat)
        steps += Set("是否自动浮动选择框", "0");
    for (int i = 1; i <= 5; ++i)
        steps += Set(QString("浮动图片地址编辑框%1").arg(i), QString("https://img.example/f%1.jpg").arg(i)) +
                 Set(QString("浮动链接地址编辑框%1").arg(i), QString("https://shop.example/%1").arg(i));
    return steps + Click("点击生成自动浮动按钮");
}

QStringList hoverView(const QString &width)
{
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
    for (int n = 1; n <= 3; ++n)
        steps += Set(QString("宝贝图片编辑框%1").arg(n), QString("https://img.example/item-%1.jpg").arg(n)) +
                 Set(QString("宝贝地址编辑框%1").arg(n), itemAddress(n)) +
                 Set(QString("宝贝价格编辑框%1").arg(n), "99");
    return steps + Click("鼠滑弹出二维码生成按钮") + settle();
}

enum class CarouselKind { General, Custom, Sidebar };

struct CarouselOptions {
    int count = 3;
    QString indicator;  // a radio button, or empty for the window's own choice
    QString transition;
    bool arrowsShown = true;
    QString edition;
    QString width = QStringLiteral("950");
    bool layer = true;
    bool layerRight = false;
};

QStringList carousel(CarouselKind kind, const CarouselOptions &o)
{
    const char *counts[] = {"两屏单选框", "三屏单选框", "四屏单选框", "五屏单选框"};
    QStringList steps = Set(QString::fromUtf8(counts[o.count - 2]), "1") +
                        Set("轮播高度编辑框", kind == CarouselKind::Sidebar ? "300" : "400");
    if (!o.edition.isEmpty())
        steps += Set("旺铺版本组合框", o.edition);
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
            if (o.indicator == QStringLiteral("缩略图轮播单选框"))
                steps += Set(QString("缩略图地址编辑框%1").arg(i), QString("https://img.example/t%1.png").arg(i));
        } else {
            steps += Set(QString("图片地址编辑框%1").arg(i), QString("https://img.example/%1.jpg").arg(i)) +
                     Set(QString("海报链接编辑框%1").arg(i), QString("https://shop.example/%1").arg(i));
        }
    }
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
        if (signAndColours || n == 5 || n == 10)
            steps += Set(QString("开启选择框%1").arg(n), "1") +
                     Set(QString("下拉弹出内容编辑框%1").arg(n), QString("<p>分类%1的内容</p>").arg(n));
    }
    return steps + Click("生成下拉按钮") + Click("复制店招导航代码按钮") + Click("复制导航下拉弹出代码按钮");
}

QStringList systemNavCss(bool optionsOn, bool someColours)
{
    QStringList steps;
    // Colours first: a divider switched off takes its colour box out of reach.
    if (someColours)
        steps += Set("分割线颜色编辑框1", "#cccccc") + Set("所有分类背景颜色编辑框1", "#0000ff") +
                 Set("弹出三级文字颜色编辑框", "#abc") + Set("二级分割线颜色编辑框2", "#dddddd");
    if (!optionsOn)
        steps += Set("字体组合框", "宋体") + Set("开启分割线选择框1", "0") + Set("开启CSS3效果选择框", "0") +
                 Set("显示所有分类选择框", "0") + Set("二级显示分割线选择框1", "0") + Set("二级显示分割线选择框2", "0");
    return steps + Click("点击生成导航CSS按钮") + settle();
}

struct LayerOptions {
    QString effect = QStringLiteral("单选框_无效果");
    bool ownCode = false;
    bool expandShown = true;
    QString edition;
    bool fragment = false;
};

// The close button straddles the layer's top edge near its right end, as sellers place it.
QStringList closableLayer(const LayerOptions &o)
{
    QStringList steps = settle() + Set("背景海报地址编辑框", "https://img.example/poster.jpg") +
                        Set("编辑框_关闭层图片", "https://img.example/layer.jpg") +
                        Set("编辑框_关闭按钮图片", "https://img.example/close.png") +
                        Set("编辑框_展开按钮图片", "https://img.example/open.png") + settle();
    for (const auto &[box, value] : {std::pair{"背景海报宽度编辑框", "1920"},
                                     {"背景海报高度编辑框", "600"},
                                     {"编辑框_关闭层宽度", "612"},
                                     {"编辑框_关闭层高度", "220"},
                                     {"编辑框_关闭层按钮宽度", "38"},
                                     {"编辑框_关闭层按钮高度", "38"},
                                     {"编辑框_展开层按钮宽度", "38"},
                                     {"编辑框_展开层按钮高度", "38"}})
        steps += Set(QString::fromUtf8(box), QString::fromUtf8(value));
    steps += Set("组合框_按钮", "分开按钮") + Set("编辑框_关闭按钮距海报左", "600") +
             Set("编辑框_关闭按钮距海报顶", "-19") + Set("编辑框_展开按钮距海报左", "0") +
             Set("编辑框_展开按钮距海报顶", "0") + Set(o.effect, "1");
    if (o.ownCode)
        steps += Set("切换模式选择框", "1") +
                 Set("关闭层代码内容编辑框", "<div style=\"height:100%;background:#222222;\">店铺活动</div>");
    if (!o.expandShown)
        steps += Set("选择框_是否显示展开按钮", "0");
    if (!o.edition.isEmpty())
        steps += Set("旺铺版本组合框", o.edition);
    if (o.fragment)
        steps += Set("轮播专用选择框1", "1");
    return steps + Click("按钮_点击生成可关闭代码") + settle();
}

QStringList videoPoster(bool autoplay)
{
    QStringList steps = settle() + Set("海报地址编辑框", "https://img.example/poster.jpg") + settle() +
                        Set("定位海报宽度编辑框", "1920") + Set("定位海报高度编辑框", "500") +
                        Set("视频地址编辑框", "https://video.example/shop/p/2/e/6/t/1/promo.mp4");
    if (autoplay)
        steps += Set("自动播放视频选择框", "1") + Set("视频样式组合框", "样式二");
    return steps + Click("点击生成定位视频海报按钮") + settle();
}

QStringList groupBuy(const QString &width, bool realCountdown)
{
    QStringList steps = Set("组合框1", width);
    if (realCountdown)
        steps += Set("日期框1", "2030-03-09 08:05:00");
    else
        steps += Set("单选框_伪倒计时", "1") + Set("天数编辑框", "3") + Set("小时数编辑框", "0") +
                 Set("分钟数编辑框", "30");
    return steps + Click("点击生成代码按钮");
}

QStringList lightSwitch(const QString &type, bool sameWindow)
{
    QStringList steps = Set(type, "1");
    if (sameWindow)
        steps += Set("本窗口单选框", "1");
    for (int n = 1; n <= 6; ++n)
        steps += Set(QString("开关图片地址编辑框%1").arg(n), QString("https://img.example/l%1.jpg").arg(n)) +
                 Set(QString("开关链接地址编辑框%1").arg(n), QString("https://shop.example/%1").arg(n));
    return steps + Click("点击生成开头灯按钮1");
}

QStringList gapRemover()
{
    return Set("宽度编辑框1", "1920") + Set("高度编辑框2", "300") + Set("消除上间距", "10") + Set("消除下间距", "10") +
           Set("内容编辑框1", "<img src=\"https://img.example/a.jpg\" alt=\"海报\">") + Click("点击生成按钮1");
}

// A row of the table of generations: every template of the pack through its tool, at each edition and option.
void addGeneration(const QString &name, const QString &window, const QStringList &steps, bool styleSheet = false)
{
    QTest::newRow(qPrintable(name)) << window << steps << styleSheet;
}

// The outputs as the validation script reads them: one file each in the folder KELVANE_PACK_OUTPUT_DIR names.
void keepForTheChecker(const QString &row, const QStringList &outputs, bool styleSheet)
{
    const QString folder = qEnvironmentVariable("KELVANE_PACK_OUTPUT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        QString name = QString(row).replace(QRegularExpression("[\\s/]+"), "_");
        if (outputs.size() > 1)
            name += QStringLiteral("-%1").arg(i + 1);
        QFile file(folder + "/" + name + (styleSheet ? ".css" : ".html"));
        if (file.open(QIODevice::WriteOnly))
            file.write(outputs[i].toUtf8());
    }
}

}  // namespace

// The template pack as the program ships it: every file GBK with CR LF, and every template, filled by its tool
// at each edition and option, giving code that keeps the module's rules and the pack's own.
class TemplatePackTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    // Stands in for the network: the item pages the QR module reads, and a 404 for anything else, so that no
    // generation reaches the internet (the positioners fetch their pictures).
    LoopbackServer m_proxy;
    QString m_settings;

private Q_SLOTS:
    void initTestCase()
    {
        for (int n = 1; n <= 3; ++n) {
            const QByteArray page = EncodeGbk(QString("<html><head><meta charset=\"gbk\"></head><body><script>"
                                                      "var g_config = {itemId:\"52000000000%1\",sellerId:\"93612345\"};"
                                                      "</script></body></html>")
                                                  .arg(n));
            m_proxy.setRoute(itemAddress(n).toUtf8(), {200, page, {{"Content-Type", "text/html; charset=gbk"}}});
        }
        m_settings = WriteSettingsFile(m_scratch.path(), {"HttpProxy=" + m_proxy.baseUrl()});
    }

    void packFilesAreGbkWithCrLf_data()
    {
        QTest::addColumn<QString>("path");
        for (QDirIterator files(packFolder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = QDir(packFolder).relativeFilePath(files.next());
            if (!path.endsWith(".png"))
                QTest::newRow(qPrintable(path)) << path;
        }
    }
    void packFilesAreGbkWithCrLf()
    {
        QFETCH(QString, path);
        QFile file(packFolder + "/" + path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QStringDecoder gbk("GBK", QStringDecoder::Flag::Stateless);
        const QString text = gbk.decode(bytes);
        QVERIFY2(!gbk.hasError(), "not GBK");
        // Only characters GBK holds, each written as GBK writes it.
        QStringEncoder toGbk("GBK", QStringEncoder::Flag::Stateless);
        QCOMPARE(QByteArray(toGbk.encode(text)), bytes);
        // The program reads it as GBK too (GBK bytes that happen to be valid UTF-8 would be read as UTF-8).
        QCOMPARE(DecodeIncoming(bytes), text);
        QCOMPARE(DecodeIncoming(bytes, "text/plain; charset=gbk"), text);
        QVERIFY2(text.endsWith("\r\n"), "no line end at the end");
        QCOMPARE(text.count('\n'), text.count("\r\n"));
        QCOMPARE(text.count('\r'), text.count("\r\n"));
        // A page says its encoding, for a server that names none.
        if (path.endsWith(".html") || path.endsWith(".php"))
            QVERIFY2(text.contains("<meta charset=\"gbk\">"), "no GBK charset in the page");
        QCOMPARE(PackBytes(path), bytes);
    }

    // Links in the templates themselves: one with nothing in it still says where it goes.
    void templateLinksHaveNames_data() { packFilesAreGbkWithCrLf_data(); }
    void templateLinksHaveNames()
    {
        QFETCH(QString, path);
        const QStringList problems = UnnamedEmptyLinks(PackText(path)) + UnnamedPictureLinks(PackText(path));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    void everyOutputKeepsThePackRules_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("styleSheet");
        const QString pro = QStringLiteral("专业版"), tmall = QStringLiteral("天猫版"), basic = QStringLiteral("基础版");

        for (const QString &edition : {pro, tmall, basic})
            addGeneration("quanping " + edition, "FullScreenCodeTool", fullScreen(edition, false));
        addGeneration("quanping_yewei_tb", "FullScreenCodeTool", fullScreen(pro, true));
        addGeneration("quanping_yewei_tm", "FullScreenCodeTool", fullScreen(tmall, true));
        for (const QString &edition : {pro, tmall, basic})
            addGeneration("quanpingtouminggundong " + edition, "TransparentScrollTool", transparentScroll(edition, true));
        addGeneration("quanpingtouminggundong same window", "TransparentScrollTool", transparentScroll(pro, false));
        for (const char *effect : pendantEffects)
            addGeneration(QString("quanping_flash ") + effect, "FlashPendantPosterTool", pendantPoster(effect, pro, false));
        addGeneration("quanping_flash 天猫版", "FlashPendantPosterTool", pendantPoster(pendantEffects[0], tmall, false));
        addGeneration("quanping_flash 基础版", "FlashPendantPosterTool", pendantPoster(pendantEffects[0], basic, false));
        addGeneration("quanping_flash carousel slide", "FlashPendantPosterTool",
                      pendantPoster(pendantEffects[3], pro, true));
        for (const QString &width : QStringList{"950", "750"}) {
            addGeneration("fudong_taobao " + width, "FloatingCodeTool", floating(width, true));
            addGeneration("fudong_taobao " + width + " still", "FloatingCodeTool", floating(width, false));
        }
        for (const QString &width : QStringList{"990", "950", "790", "750"})
            addGeneration("shuhuashitu180 " + width, "HoverViewSwitchTool", hoverView(width));
        addGeneration("2weima_shuhuatanchu", "QrPopupModuleTool", qrModule());

        for (int count = 2; count <= 5; ++count) {
            const QString n = QString::number(count);
            CarouselOptions dots;
            dots.count = count;
            dots.indicator = "圆点轮播单选框";
            addGeneration("lunbo" + n + "_fangxing", "GeneralCarouselTool", carousel(CarouselKind::General, dots));
            CarouselOptions thumbnails;
            thumbnails.count = count;
            thumbnails.indicator = "缩略图轮播单选框";
            addGeneration("lunbo" + n + "_suoluetu", "GeneralCarouselTool",
                          carousel(CarouselKind::General, thumbnails));
            CarouselOptions squares;
            squares.count = count;
            squares.indicator = "方块轮播单选框";
            addGeneration("diy_lunbo" + n + "_fangxing", "CustomCarouselTool", carousel(CarouselKind::Custom, squares));
            addGeneration("diy_lunbo" + n + "_suoluetu", "CustomCarouselTool",
                          carousel(CarouselKind::Custom, thumbnails));
            addGeneration("190_lunbo" + n + "_fangxing", "SidebarCarouselTool", carousel(CarouselKind::Sidebar, dots));
        }
        const QStringList transitions{"无效果单选框", "上下轮播单选框", "渐变轮播单选框"};
        for (const QString &transition : transitions) {
            CarouselOptions options;
            options.transition = transition;
            addGeneration("lunbo3 " + transition, "GeneralCarouselTool", carousel(CarouselKind::General, options));
            addGeneration("190_lunbo3 " + transition, "SidebarCarouselTool", carousel(CarouselKind::Sidebar, options));
        }
        {
            CarouselOptions squares;
            squares.indicator = "方块轮播单选框";
            addGeneration("lunbo3 squares", "GeneralCarouselTool", carousel(CarouselKind::General, squares));
            CarouselOptions noArrows;
            noArrows.arrowsShown = false;
            addGeneration("lunbo3 no arrows", "GeneralCarouselTool", carousel(CarouselKind::General, noArrows));
            CarouselOptions wide;
            wide.edition = tmall;
            wide.width = "1920";
            wide.layerRight = true;
            addGeneration("lunbo3 天猫版 1920", "GeneralCarouselTool", carousel(CarouselKind::General, wide));
            CarouselOptions basicEdition;
            basicEdition.edition = basic;
            basicEdition.layer = false;
            addGeneration("lunbo3 基础版 no layer", "GeneralCarouselTool",
                          carousel(CarouselKind::General, basicEdition));
            addGeneration("diy_lunbo3 基础版 no layer", "CustomCarouselTool",
                          carousel(CarouselKind::Custom, basicEdition));
        }

        addGeneration("diy_danhangxiala 天猫版", "DropdownNavTool", dropdownNav(tmall, false));
        addGeneration("diy_danhangxiala 专业版 sign and colours", "DropdownNavTool", dropdownNav(pro, true));
        addGeneration("diy_danhangxiala 基础版", "DropdownNavTool", dropdownNav(basic, false));
        addGeneration("css_xitongdaohang", "SystemNavCssTool", systemNavCss(true, false), true);
        addGeneration("css_xitongdaohang colours", "SystemNavCssTool", systemNavCss(true, true), true);
        addGeneration("css_xitongdaohang options off", "SystemNavCssTool", systemNavCss(false, true), true);

        for (const char *effect : {"单选框_无效果", "单选框_渐隐效果", "单选框_左右效果", "单选框_上下效果"}) {
            LayerOptions options;
            options.effect = QString::fromUtf8(effect);
            addGeneration(QString("guanbiceng_daima ") + effect, "ClosableLayerTool", closableLayer(options));
        }
        {
            LayerOptions ownCode;
            ownCode.ownCode = true;
            ownCode.expandShown = false;
            ownCode.edition = tmall;
            addGeneration("guanbiceng_daima own code", "ClosableLayerTool", closableLayer(ownCode));
            LayerOptions basicEdition;
            basicEdition.edition = basic;
            addGeneration("guanbiceng_daima 基础版", "ClosableLayerTool", closableLayer(basicEdition));
            LayerOptions fragment;
            fragment.fragment = true;
            fragment.effect = "单选框_左右效果";
            addGeneration("guanbiceng_daima carousel fragment", "ClosableLayerTool", closableLayer(fragment));
        }
        addGeneration("haibao_shipin", "VideoPosterPositioner", videoPoster(false));
        addGeneration("haibao_shipin autoplay", "VideoPosterPositioner", videoPoster(true));
        for (const QString &width : QStringList{"天猫990", "淘宝950"}) {
            addGeneration("tuangou_daojishi_zhen " + width, "GroupBuyModuleTool", groupBuy(width, true));
            addGeneration("tuangou_daojishi_wei " + width, "GroupBuyModuleTool", groupBuy(width, false));
        }
        for (const QString &type : QStringList{"天猫店铺990单选框", "天猫店铺790单选框", "淘宝店铺950单选框"}) {
            addGeneration("kaiguandeng " + type, "LightSwitchTool", lightSwitch(type, false));
            addGeneration("kaiguandeng " + type + " same window", "LightSwitchTool", lightSwitch(type, true));
        }
        addGeneration("xiaochu_jianxi", "ModuleGapRemover", gapRemover());
    }
    void everyOutputKeepsThePackRules()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(bool, styleSheet);
        // A data folder of its own: the carousels and the navigation keep their inputs between runs.
        QTemporaryDir data;
        const CliResult run =
            RunCli(QStringList{"--settings", m_settings, "--data-dir", data.path(), window} + WaitingAfterClicks(steps));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        const QStringList outputs = run.clipboardHistory();
        QVERIFY2(!outputs.isEmpty() && !outputs.contains(QString()), qPrintable(run.messageTexts().join('\n')));
        keepForTheChecker(QTest::currentDataTag(), outputs, styleSheet);

        QStringList problems;
        for (const QString &output : outputs) {
            if (!styleSheet)
                problems += ModuleRuleViolations(output);
        }
        // The two results of the navigation together: a panel's trigger stands in the bar.
        const QString all = outputs.join('\n');
        problems += PackRuleViolations(all);
        for (auto found = leftOver.globalMatch(all); found.hasNext();)
            problems << "left over: " + found.next().captured();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The checks themselves catch what they are for.
    void rulesCatchTheirFaults_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("problem");
        const QString popup = "<div><a class=\"k1\"></a><div class=\"J_TWidget\" data-widget-type=\"Popup\" "
                              "data-widget-config=\"%1\"></div></div>";
        QTest::newRow("a popup as written") << popup.arg("{'trigger':'.k1','triggerType':'mouse','align':{'node':"
                                                         "'.k1','points':['bl','tl'],'offset':[0,-22]}}")
                                            << "";
        QTest::newRow("double quotes") << popup.arg("{&quot;trigger&quot;:'.k1'}") << "a key not in single quotes";
        QTest::newRow("a key without quotes") << popup.arg("{trigger:'.k1','triggerType':'mouse'}")
                                              << "a key not in single quotes";
        QTest::newRow("a trailing comma") << popup.arg("{'trigger':'.k1','triggerType':'mouse',}")
                                          << "a key not in single quotes";
        QTest::newRow("a word for a number") << popup.arg("{'trigger':'.k1','triggerType':'mouse','mouseDelay':X}")
                                             << "no value";
        QTest::newRow("a trigger of no element") << popup.arg("{'trigger':'.k2','triggerType':'mouse'}")
                                                 << "trigger selects no class";
        QTest::newRow("no trigger type") << popup.arg("{'trigger':'.k1'}") << "triggerType is missing";
        QTest::newRow("milliseconds in a carousel")
            << "<div class=\"J_TWidget\" data-widget-type=\"Carousel\" data-widget-config=\"{'contentCls':'c',"
               "'interval':5000}\"><div class=\"c\"></div></div>"
            << "interval is 5000";
        QTest::newRow("seconds in a countdown")
            << "<div class=\"J_TWidget\" data-widget-type=\"Countdown\" data-widget-config=\"{'endTime':"
               "'2030-01-01 00:00:00','interval':1,'timeRunCls':'.r','timeEndCls':'.e'}\"><i class=\"r\"></i>"
               "<i class=\"e\"></i></div>"
            << "interval is not a number of milliseconds";
        QTest::newRow("an unknown widget") << "<div class=\"J_TWidget\" data-widget-type=\"Slider\" "
                                              "data-widget-config=\"{}\"></div>"
                                           << "unknown widget type";
        QTest::newRow("a linked picture without alt") << "<div><a href=\"#\"><img src=\"a.jpg\" alt=\"\"></a></div>"
                                                      << "without alternative text";
        QTest::newRow("a linked picture with alt") << "<div><a href=\"#\"><img src=\"a.jpg\" alt=\"宝贝\"></a></div>"
                                                   << "";
        QTest::newRow("a linked picture, the link named")
            << "<div><a href=\"#\" title=\"宝贝\"><img src=\"a.jpg\"></a></div>" << "";
        QTest::newRow("a picture beside text") << "<div><a href=\"#\"><img src=\"a.jpg\">看看</a></div>" << "";
        QTest::newRow("hidefocus") << "<div><a href=\"#\" hidefocus=\"true\">看看</a></div>" << "hidefocus";
        QTest::newRow("an empty colour") << "<div style=\"width:1px;color:;background:#fff\"></div>"
                                         << "an empty declaration \"color:\"";
        QTest::newRow("an empty last value") << "<div style=\"color:#fff;background:\"></div>"
                                             << "an empty declaration \"background:\"";
        QTest::newRow("a semicolon in a picture address")
            << "<div style=\"background:url(data:image/png;base64,AAAA) no-repeat;\"></div>" << "";
        QTest::newRow("an empty value in a style sheet") << ".a .b{height:30px;border-right:;}"
                                                         << "an empty declaration \"border-right:\"";
    }
    void rulesCatchTheirFaults()
    {
        QFETCH(QString, code);
        QFETCH(QString, problem);
        const QStringList problems = PackRuleViolations(code);
        if (problem.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        else
            QVERIFY2(problems.join("; ").contains(problem), qPrintable(problems.join("; ")));
    }

    void emptyLinksAreFound()
    {
        QCOMPARE(UnnamedEmptyLinks("<div><a href=\"#\"></a><a href=\"#\" aria-label=\"视角\"></a></div>").size(), 1);
        QVERIFY(UnnamedEmptyLinks("<div><a href=\"#\"><span></span>看看</a></div>").isEmpty());
    }
};

KELVANE_TEST_GUILESS_MAIN(TemplatePackTest)
#include "TemplatePackTest.moc"
