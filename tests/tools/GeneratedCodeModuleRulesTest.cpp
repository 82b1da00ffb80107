#include "core/ModuleRules.h"
#include "core/PreviewPage.h"
#include "core/TextCodec.h"
#include "support/CliRun.h"
#include "support/CodeMakers.h"
#include "support/LoopbackServer.h"
#include "support/PackSteps.h"
#include "support/TemplateServerFixture.h"
#include "support/TestMain.h"
#include "tools/ToolRegistry.h"

#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;
using Kind = ModuleFinding::Kind;

namespace {

// What each window's result is, as the shop takes it.
enum class Result {
    Module,        // one custom module's code: no finding at all
    SeveralRoots,  // blocks pasted one module each, as the window tells the seller: only several roots
    StyleSheet,    // CSS for the navigation area's style settings: not module code
};

// The windows of the registry that make shop code but have no row, with the reason.
const QMap<QString, QString> &notInTheTable()
{
    static const QMap<QString, QString> windows{
        {"CodePreviewWindow", "shows the code pasted into it"},
        {"BackToTopTool", "copies an address for a link, not module code"},
        {"SliceGapRemover", "rewrites the seller's own code"},
        {"HotspotBorderRemover", "rewrites the seller's own code"},
        {"DescriptionGapRemover", "rewrites the seller's own code"},
        {"SliceLinkTool", "rewrites the seller's own code"},
        {"SliceImageSwapTool", "rewrites the seller's own code"},
        {"MapHotspotRepairTool", "rewrites the seller's own code"},
        {"ImageUrlRepairTool", "rewrites the seller's own code"},
        {"DetailSliceUploadTool", "rewrites the seller's own code"},
        {"ImageMoveConverter", "rewrites the seller's own code"},
    };
    return windows;
}

const QString shopLink = QStringLiteral("http://shop57301234.taobao.com/");
const QString brandItem = QStringLiteral("http://detail.tmall.com/item.htm?id=1");

}  // namespace

// Every generator's code, from the templates built into the program (embedded in its window or in the bundled
// pack), is kept whole by the custom module: one generation per window here, every edition and option of the
// pack's templates in TemplatePackTest. The only findings allowed are those the tool's window tells the seller
// about: the layered background's screens are several blocks, pasted one module each, and the pop-up's trigger
// and layer are two. Style sheets go to the navigation area's settings instead.
class GeneratedCodeModuleRulesTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    // Stands in for the network: the shop and item pages the generators read, a 404 for anything else.
    LoopbackServer m_proxy;
    QString m_settings;

    struct Row {
        QString window;
        QStringList steps;
        Result result;
    };

    // One generation per window that makes shop code.
    static QList<Row> table()
    {
        QList<Row> rows;
        auto addRow = [&rows](const QString &window, const QStringList &steps, Result result = Result::Module) {
            rows.append({window, steps, result});
        };

        const QString picture = QStringLiteral("https://img.example/a.jpg");
        const QString shop = QStringLiteral("https://shop.example/");
        const QString pro = QStringLiteral("专业版");

        // Templates embedded in the windows.
        addRow("AddToCartTool", Set("购物车宝贝编辑框1", "https://item.taobao.com/item.htm?id=520000000001") +
                                    Set("购物车图片编辑框2", picture) + Click("购物车代码生成按钮1"));
        addRow("ShareCodeTool", Set("分享按钮宽度编辑框", "80") + Set("分享按钮高度编辑框", "30") +
                                    Set("分享按钮图片编辑框", picture) + Set("分享地址编辑框", shop) +
                                    Set("分享文案编辑框", "好店推荐") + Click("点击生成分享代码按钮"));
        addRow("WangwangCodeTool", Set("阿里旺旺账号编辑框1", "小美的店") + Click("生成在线旺旺按钮1"));
        addRow("MessageBoardTool", Set("留言宽度编辑框", "500") + Set("留言高度编辑框", "300") +
                                       Set("留言板店铺链接编辑框6", shopLink) + Click("复制留言版按钮9"));
        addRow("BrandFollowTool",
               Set("关注天猫店铺链接1", brandItem) + Set("关注按钮图片链接2", picture) + Click("生成关注代码按钮3"));
        addRow("ScrollbarCodeTool", Set("滚动条宽度编辑框", "300") + Set("滚动条高度编辑框", "200") +
                                        Set("滚动条内容编辑框", "<p>店铺公告</p>") + Click("点击生成滚动条代码按钮"));
        addRow("CountdownTool", Click("生成倒计时代码按钮2"));
        addRow("ActivityModuleTool", Click("点击生成模块按钮1"));
        addRow("ImageTextScrollTool", Set("滚动宽度编辑框", "500") + Set("滚动高度编辑框", "30") +
                                          Set("滚动速度编辑框", "3") + Set("滚动代码内容编辑框", "<b>公告</b>") +
                                          Click("点击生成图文滚动按钮"));
        addRow("HomeVideoPosterTool",
               Set("视频海报宽度编辑框", "1920") + Set("视频海报高度编辑框", "500") + Set("视频宽度编辑框", "640") +
                   Set("视频高度编辑框", "360") + Set("视频顶部编辑框", "60") + Set("视频左边编辑框", "640") +
                   Set("视频海报地址编辑框", picture) + Set("视频地址编辑框", "https://video.example/promo.swf") +
                   Click("生成视频代码按钮2"));
        addRow("SearchBoxTool", Set("搜索框整体宽度编辑框", "300") + Set("搜索框整体高度编辑框", "40") +
                                    Set("搜索店铺地址编辑框", shopLink) + Set("搜索框图片编辑框", picture) +
                                    Set("输入框宽度编辑框", "250") + Set("预设关键词编辑框", "连衣裙") +
                                    Click("生成搜索框按钮"));
        addRow("PopupLayerTool",
               Set("弹出层宽度编辑框", "300") + Set("弹出层高度编辑框", "200") + Set("触点图片编辑框1", picture) +
                   Set("弹出层内容编辑框1", "<p>活动说明</p>") + Click("生成弹出层按钮1"),
               Result::SeveralRoots);
        QStringList screens;
        for (const char *name : {"第一屏", "第二屏"})
            screens += Set(QString::fromUtf8(name) + "高度编辑框", "600") +
                       Set(QString::fromUtf8(name) + "背景编辑框", picture) +
                       Set(QString::fromUtf8(name) + "内容编辑框", "<p>活动</p>");
        addRow("LayeredFixedBackgroundTool", screens + Click("点击生成多层固定背景按钮"), Result::SeveralRoots);
        addRow("FixedBackgroundTool", Set("固定背景图片编辑框1", picture) + Click("生成固定背景代码按钮1"),
               Result::StyleSheet);
        addRow("SignboardFullScreenTool", Set("页头背景图片编辑框1", picture) + Click("生成店招全屏按钮3"),
               Result::StyleSheet);

        // Templates of the bundled pack, one option each.
        addRow("FullScreenCodeTool", fullScreen(pro, false));
        addRow("TransparentScrollTool", transparentScroll(pro, true));
        addRow("FlashPendantPosterTool", pendantPoster(pendantEffects[0], pro, false));
        addRow("FloatingCodeTool", floating("950", true));
        addRow("HoverViewSwitchTool", hoverView("950"));
        addRow("QrPopupModuleTool", qrModule());
        CarouselOptions carouselOptions;
        addRow("GeneralCarouselTool", carousel(CarouselKind::General, carouselOptions));
        addRow("CustomCarouselTool", carousel(CarouselKind::Custom, carouselOptions));
        addRow("SidebarCarouselTool", carousel(CarouselKind::Sidebar, carouselOptions));
        addRow("DropdownNavTool", dropdownNav(pro, false));
        addRow("SystemNavCssTool", systemNavCss(true, true), Result::StyleSheet);
        addRow("ClosableLayerTool", closableLayer({}));
        addRow("VideoPosterPositioner", videoPoster(false));
        addRow("GroupBuyModuleTool", groupBuy("淘宝950", true));
        addRow("LightSwitchTool", lightSwitch("淘宝店铺950单选框", false));
        addRow("ModuleGapRemover", gapRemover());
        return rows;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QList<QPair<QByteArray, QByteArray>> gbk{{"Content-Type", "text/html; charset=gbk"}};
        m_proxy.setRoute(shopLink.toUtf8(),
                         {200,
                          EncodeGbk("<!DOCTYPE html>\r\n<html><head><meta charset=\"gbk\">\r\n<meta "
                                    "name=\"microscope-data\" content=\"pageId=1122;prototypeId=2;shopId=57301234;"
                                    "userid=93612345\">\r\n<title>Kelvane测试小店-淘宝网</title></head>\r\n"
                                    "<body></body></html>\r\n"),
                          gbk});
        m_proxy.setRoute(brandItem.toUtf8(),
                         {200,
                          "<html><body><script>TShop.Setup({\"itemDO\":{\"itemId\":\"1\",\"brandId\":\"30111\","
                          "\"brandSiteId\":\"0\"}});</script></body></html>",
                          {{"Content-Type", "text/html; charset=utf-8"}}});
        for (int n = 1; n <= 3; ++n)
            m_proxy.setRoute(itemAddress(n).toUtf8(),
                             {200,
                              EncodeGbk(QString("<html><head><meta charset=\"gbk\"></head><body><script>var g_config = "
                                                "{itemId:\"52000000000%1\",sellerId:\"93612345\"};</script></body>"
                                                "</html>")
                                            .arg(n)),
                              gbk});
        m_settings = WriteSettingsFile(m_scratch.path(), {"HttpProxy=" + m_proxy.baseUrl()});
    }

    void generatedCodeKeepsTheModuleRules_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("result");
        for (const Row &row : table())
            QTest::newRow(qPrintable(row.window)) << row.window << row.steps << int(row.result);
    }
    void generatedCodeKeepsTheModuleRules()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(int, result);
        QTemporaryDir data;
        const CliResult run = RunCli(QStringList{"--settings", m_settings, "--data-dir", data.path(), window} +
                                     WaitingAfterClicks(steps));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        const QStringList outputs = run.clipboardHistory();
        QVERIFY2(!outputs.isEmpty() && !outputs.contains(QString()), qPrintable(run.messageTexts().join('\n')));
        for (const QString &code : outputs) {
            if (Result(result) == Result::StyleSheet) {
                QVERIFY2(IsStyleSheetCode(code), qPrintable(code.left(500)));
                continue;
            }
            QVERIFY2(!IsStyleSheetCode(code), qPrintable(code.left(500)));
            const ModuleCheck check = ModuleRules(code);
            const QStringList findings =
                Result(result) == Result::SeveralRoots ? check.texts({Kind::Roots}) : check.texts();
            QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n') + "\n" + code.left(2000)));
            QCOMPARE(check.kept, code);
        }
    }

    // A window that makes shop code and has no row fails here, until it has one or a reason not to.
    void everyGeneratorHasARow()
    {
        QSet<QString> inTable;
        for (const Row &row : table())
            inTable.insert(row.window);
        for (const ToolEntry &entry : AllTools()) {
            const QString name = QString::fromLatin1(entry.name);
            if (WindowsWithoutShopCode().contains(name))
                continue;
            QVERIFY2(inTable.contains(name) != notInTheTable().contains(name), qPrintable(name));
        }
    }
};

KELVANE_TEST_GUILESS_MAIN(GeneratedCodeModuleRulesTest)
#include "GeneratedCodeModuleRulesTest.moc"
