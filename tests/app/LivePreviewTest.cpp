#include "support/TestMain.h"
#include "core/PreviewPage.h"
#include "support/CliRun.h"
#include "support/LoopbackServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("FullScreenCodeTool");
const QString box = QStringLiteral("预览浏览框");

QStringList generate(const QString &content)
{
    return {"--set",   "宽度编辑框=950", "--set", "高度编辑框=500", "--set", "全屏代码内容编辑框=" + content,
            "--click", "点击生成按钮1", "--wait"};
}

}  // namespace

// "预览效果" after a generation: the code inside a shop-like page in a browser box, read back from the page the
// engine loaded.
class LivePreviewTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_scratch;
    QTemporaryDir m_pack;
    LoopbackServer m_server;
    QString m_settings;

    CliResult run(const QStringList &steps)
    {
        return RunCli(QStringList{"--settings", m_settings, "--data-dir", m_scratch.filePath("data"), tool} + steps);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir(m_pack.path()).mkpath("ruanjian/2.2"));
        QFile known(m_pack.filePath("ruanjian/2.2/quanping.txt"));
        QVERIFY(known.open(QIODevice::WriteOnly));
        // Every placeholder the full-screen tool fills must be there for the file to count as its template.
        known.write("<div class=\"kelvane-fs\" data-width=\"宽度\" data-size=\"高度 上间距 下间距 偏移值\">全屏内容</div>");
        known.close();
        m_server.serveFolder(m_pack.path());
        m_settings = WriteSettingsFile(m_scratch.path(), {"TemplateServer=" + m_server.baseUrl()});
    }

    // The page layouts: the code always sits in the custom module, the layout follows the switch.
    void pageLayouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("rule");
        QTest::newRow("950") << int(PreviewWidth::Taobao950) << "";
        QTest::newRow("990") << int(PreviewWidth::Tmall990) << ".kelvane-column, .kelvane-footer { width: 990px; }";
        QTest::newRow("750") << int(PreviewWidth::Basic750) << ".kelvane-custom { width: 750px; margin-left: 200px; }";
        QTest::newRow("1920") << int(PreviewWidth::FullScreen1920) << "body { min-width: 1920px;";
        QTest::newRow("1920, basic edition")
            << int(PreviewWidth::Basic750FullScreen1920)
            << ".kelvane-custom { width: 750px; margin-left: 200px; }\nbody { min-width: 1920px;";
    }
    void pageLayouts()
    {
        QFETCH(int, width);
        QFETCH(QString, rule);
        const QString pasted = QStringLiteral("<div>代码</style>预览的内容放这里</div>");
        // The shop drops the stray </style>; the page holds the rest once.
        const QString code = QStringLiteral("<div>代码预览的内容放这里</div>");
        const QString page = PreviewPage(pasted, PreviewWidth(width));
        QCOMPARE(page.count(code), 1);
        QVERIFY(page.indexOf(code) > page.indexOf("<div class=\"kelvane-module-title\">自定义内容区</div>"));
        if (!rule.isEmpty()) {
            QVERIFY2(page.contains(rule), qPrintable(rule));
            QVERIFY(page.indexOf(rule) < page.indexOf("</style>"));
        } else {
            QCOMPARE(page, PreviewPage(pasted));
        }
    }

    // Style sheets (fixed background, system navigation) style the page as the navigation area's settings do;
    // they are not module code, so they are neither shown as text nor checked as markup.
    void styleSheetsStyleThePage()
    {
        const QString css = QStringLiteral("body{background:url(https://img.example/bg.jpg) no-repeat center fixed;}\r\n"
                                           ".tshop-pbsm-shop-nav-ch .skin-box-bd{height:40px;}</style><b>x</b>");
        QVERIFY(IsStyleSheetCode(css));
        QVERIFY(!IsStyleSheetCode("<div style=\"a{b}\"></div>"));
        const QString page = PreviewPage(css, PreviewWidth::Taobao950);
        const qsizetype rules = page.indexOf("body{background:url(https://img.example/bg.jpg)");
        QVERIFY(rules > 0 && rules < page.indexOf("</head>"));
        QVERIFY(page.contains(".tshop-pbsm-shop-nav-ch .skin-box-bd{height:40px;}<\\/style><b>x<\\/b>"));
        QCOMPARE(page.count("</style>"), 1);
        QVERIFY(page.contains("这段代码是样式（CSS），已像店铺导航区的“显示设置”一样应用到整个页面。"));
        // The page's navigation carries the shop's classes that system-navigation CSS addresses.
        QVERIFY(page.contains("<div class=\"kelvane-nav tshop-pbsm-shop-nav-ch\"><div class=\"skin-box-bd\">"));
    }

    void widgetsAreRecognised_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("widgets");
        QTest::newRow("carousel") << "<div class=\"J_TWidget\" data-widget-type=\"Carousel\">" << true;
        QTest::newRow("popup by type only") << "<div data-widget-type=\"Popup\">" << true;
        QTest::newRow("plain code") << "<div style=\"width:950px\">" << false;
    }
    void widgetsAreRecognised()
    {
        QFETCH(QString, code);
        QFETCH(bool, widgets);
        QCOMPARE(UsesMarketplaceWidgets(code), widgets);
    }

    void previewWithoutCodeAsksForIt()
    {
        const CliResult asked = run({"--click", "预览效果动作"});
        QVERIFY2(asked.exitCode == 0, qPrintable(asked.errorOutput));
        QCOMPARE(asked.messageTexts(), QStringList{"请先生成代码，再预览效果！"});
        QVERIFY(asked.report.value("windows").toArray().isEmpty());
    }

    // The page the engine loaded holds the code; a second generation reloads it; the width switch re-lays it.
    void thePreviewFollowsTheGeneratedCode()
    {
        const CliResult shown =
            run(generate("<b>第一版</b>") + QStringList{"--click", "预览效果按钮", "--wait-pages"} +
                generate("<b>第二版</b>") +
                QStringList{"--wait-pages", "--set", "预览宽度选择框=1920", "--wait-pages", "--dump", box,
                            "--dump", "预览宽度选择框"});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.errorOutput));
        QCOMPARE(shown.report.value("windows").toArray().toVariantList(), QVariantList{"预览效果"});
        const QString page = shown.control(box).value("text").toString();
        QVERIFY2(page.contains("<b>第二版</b>"), qPrintable(page.left(2000)));
        QVERIFY(!page.contains("第一版"));
        QVERIFY(page.contains("min-width: 1920px"));
        QVERIFY(page.contains("自定义内容区"));
        QCOMPARE(shown.control("预览宽度选择框").value("text").toString(), QString("1920"));
        // The page file goes with the preview.
        QVERIFY(QDir(m_scratch.filePath("data")).entryList({"效果预览_*"}).isEmpty());
    }

    // On a screen with room, 1920 widens the window to the whole page; the driver grabs the window it opened.
    void aFullWidthPreviewGrowsToShowTheWholePage()
    {
        QFile screens(m_scratch.filePath("screens.json"));
        QVERIFY(screens.open(QIODevice::WriteOnly));
        screens.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 2200, "height": 1200,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.close();
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
        const QString narrow = m_scratch.filePath("950.png");
        const QString wide = m_scratch.filePath("1920.png");
        const CliResult grown = run(generate("<b>宽屏</b>") +
                                    QStringList{"--click", "预览效果动作", "--grab-window", "LivePreviewWindow=" + narrow,
                                                "--set", "预览宽度选择框=1920", "--grab-window",
                                                "LivePreviewWindow=" + wide});
        const CliResult missing = run({"--grab-window", "LivePreviewWindow=" + m_scratch.filePath("none.png")});
        qputenv("QT_QPA_PLATFORM", platform);
        QVERIFY2(grown.exitCode == 0, qPrintable(grown.errorOutput));
        QCOMPARE(QImage(narrow).width(), 1040);
        QVERIFY2(QImage(wide).width() >= 1920 && QImage(wide).width() <= 2200, qPrintable(QString::number(QImage(wide).width())));
        QCOMPARE(missing.exitCode, 2);
        QVERIFY(missing.errorOutput.contains("no open window LivePreviewWindow"));
    }

    // The page shows the code as the shop keeps it, lists above the page what the shop strips, and carries the
    // widget runtime (it loads no script from anywhere else).
    void thePreviewShowsWhatTheShopKeeps()
    {
        const CliResult shown =
            run(generate("<script>alert('弹窗')</script><b id=\"x\">粗体</b>") +
                QStringList{"--click", "预览效果动作", "--wait-pages", "--dump", box});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.errorOutput));
        const QString page = shown.control(box).value("text").toString();
        QVERIFY2(page.contains("<b>粗体</b>"), qPrintable(page.left(3000)));
        QVERIFY(!page.contains("alert('弹窗')"));
        QVERIFY(page.contains("第1行：&lt;script&gt; 会被店铺删除"));
        QVERIFY(page.contains("第1行：id 属性会被店铺删除（id=\"x\"）"));
        QVERIFY(page.contains("window.kelvaneWidgets"));
        QVERIFY(!page.contains("<script src"));
    }
};

KELVANE_TEST_GUILESS_MAIN(LivePreviewTest)
#include "LivePreviewTest.moc"
