/*
 * Checks the module gap remover, which fills a template fetched from a template server with the
 * typed width, height, gaps and content. initTestCase serves a temporary folder over a loopback
 * server, holding a one-line template that names each placeholder once, so each table row can read
 * every substitution straight from the copied text. missingTemplateCopiesNothing points at a
 * server without the template. bundledTemplateKeepsTheModuleRules names no server and checks the
 * resulting code with ModuleRules.
 */
#include "support/TestMain.h"
#include "support/LoopbackServer.h"
#include "core/ModuleRules.h"
#include "support/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("ModuleGapRemover");
const QString widthBox = QStringLiteral("宽度编辑框1");
const QString heightBox = QStringLiteral("高度编辑框2");
const QString topBox = QStringLiteral("消除上间距");
const QString bottomBox = QStringLiteral("消除下间距");
const QString contentBox = QStringLiteral("内容编辑框1");
const QString run = QStringLiteral("点击生成按钮1");
const QString clear = QStringLiteral("清除代码按钮2");
const QString success = Shown(QStringLiteral("生成代码并复制成功！快CTRL+V粘贴到店铺吧！"));

// Sets all five boxes in a fixed order, clicks the run button, then adds --wait before anything is
// reported or dumped.
QStringList inputs(const QString &width, const QString &height, const QString &top, const QString &bottom,
                   const QString &content)
{
    return {"--set", widthBox + "=" + width,   "--set", heightBox + "=" + height,   "--set",   topBox + "=" + top,
            "--set", bottomBox + "=" + bottom, "--set", contentBox + "=" + content, "--click", run, "--wait"};
}

}  // namespace

class ModuleGapRemoverTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_pack;
    // Serves m_pack for the whole test case, and m_settings points the tool at it.
    LoopbackServer m_server;
    QString m_settings;

private Q_SLOTS:
    void initTestCase()
    {
        // A template of our own with each placeholder once, so every substitution shows in the result.
        QVERIFY(QDir(m_pack.path()).mkpath("ruanjian/2.2"));
        // The tool requests its template from this path under the server's root.
        QFile file(m_pack.filePath("ruanjian/2.2/xiaochu_jianxi.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The placeholders map one to one onto w, h, c, t, l and b, so each computed value can be
        // read directly in a row's expected text.
        file.write(QStringLiteral("w=宽度;h=高度;c=全屏内容;t=间距;l=偏移;b=下间隙").toUtf8());
        file.close();
        m_server.serveFolder(m_pack.path());
        m_settings = WriteSettingsFile(m_pack.path(), {"TemplateServer=" + m_server.baseUrl()});
    }

    void windowOpens()
    {
        const CliResult opened = RunCli({tool, "--dump", topBox, "--dump", bottomBox, "--dump", run});
        QCOMPARE(opened.exitCode, 0);
        QCOMPARE(opened.report.value("caption").toString(),
                 QString("天猫淘宝消除模块间隙（不能消除系统模块、基础版导航下10像素）"));
        QCOMPARE(opened.focus(), widthBox);
        QCOMPARE(opened.control(topBox).value("text").toString(), QString("0"));
        QCOMPARE(opened.control(bottomBox).value("text").toString(), QString("0"));
        QCOMPARE(opened.control(run).value("text").toString(), QString("点击消除间隙并复制"));
    }

    void removeGaps_data()
    {
        AddToolRunColumns();
        // Placeholder words in the content are the seller's own: kept as typed.
        QTest::newRow("every placeholder, computed values")
            << inputs("951", "500", "5", "10", "宽度 间距") << QStringList{"w=951;h=500;c=宽度 间距;t=5;l=475.5;b=490"}
            << QStringList{success} << run << QStringList{};
        // "950px" is read as 950, giving l = 475, and "abc" as 0, giving b = 0 − 0 = 0, while w
        // and h keep the text as typed.
        QTest::newRow("sizes as typed, numbers read leniently")
            << inputs("950px", "abc", "0", "0", "x") << QStringList{"w=950px;h=abc;c=x;t=0;l=475;b=0"}
            << QStringList{success} << run << QStringList{};
        // The top gap is checked as text against "0", so "a" passes and goes in as typed. The
        // numbers give b = 10 − 1 = 9 and l = 10 / 2 = 5.
        QTest::newRow("a gap text that sorts after 0 passes")
            << inputs("10", "10", "a", "1", "x") << QStringList{"w=10;h=10;c=x;t=a;l=5;b=9"} << QStringList{success}
            << run << QStringList{};
        // The checks run in the order width, height, top gap, bottom gap, content. The first one
        // that fails shows its prompt and takes focus.
        QTest::newRow("width first") << inputs("", "", "-1", "-1", "") << QStringList{}
                                     << QStringList{Shown("请输入宽度")} << widthBox << QStringList{};
        QTest::newRow("then height") << inputs("1", "", "-1", "-1", "") << QStringList{}
                                     << QStringList{Shown("请输入高度")} << heightBox << QStringList{};
        QTest::newRow("negative top gap") << inputs("1", "1", "-1", "-1", "") << QStringList{}
                                          << QStringList{Shown("上间距不能为负值")} << topBox << QStringList{};
        // An empty top gap sorts before "0", so it is refused as negative.
        QTest::newRow("empty top gap") << inputs("1", "1", "", "0", "x") << QStringList{}
                                       << QStringList{Shown("上间距不能为负值")} << topBox << QStringList{};
        // A leading blank sorts before "0", so " 3" is refused.
        QTest::newRow("bottom gap with a leading blank")
            << inputs("1", "1", "0", " 3", "") << QStringList{} << QStringList{Shown("下间距不能为负值")} << bottomBox
            << QStringList{};
        QTest::newRow("then content") << inputs("1", "1", "0", "0", "") << QStringList{}
                                      << QStringList{Shown("请输入您的内容")} << contentBox << QStringList{};
        // Traced: l = 1 / 2 = 0.5 and b = 2 − 4 = −2. Clear then empties width and content, puts
        // both gaps back to "0" and moves focus to the width box.
        QTest::newRow("clear puts the gaps back to 0")
            << inputs("1", "2", "3", "4", "x") + QStringList{"--click", clear,    "--dump",  widthBox, "--dump",
                                                             topBox,    "--dump", bottomBox, "--dump", contentBox}
            << QStringList{"w=1;h=2;c=x;t=3;l=0.5;b=-2"} << QStringList{success} << widthBox
            << QStringList{widthBox + "=", topBox + "=0", bottomBox + "=0", contentBox + "="};
    }
    void removeGaps() { CompareToolRun(tool, {"--settings", m_settings}); }

    void missingTemplateCopiesNothing()
    {
        // The folder is served empty, so the template request fails.
        QTemporaryDir empty;
        LoopbackServer server;
        server.serveFolder(empty.path());
        const QString settings = WriteSettingsFile(empty.path(), {"TemplateServer=" + server.baseUrl()});
        const CliResult result = RunCli(QStringList{"--settings", settings, tool} + inputs("1", "1", "0", "0", "x"));
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.clipboardHistory().isEmpty());
        // The failed fetch still exits with 0, but nothing is copied and an exclamation message is
        // shown.
        QCOMPARE(ShownMessages(result),
                 QStringList{Shown("模板获取失败，请检查网络后重试！", "提示！", "exclamation")});
    }

    // The template that ships with the program gives code the custom-content module accepts.
    void bundledTemplateKeepsTheModuleRules()
    {
        QTemporaryDir dir;
        // These settings name no TemplateServer.
        const QString settings = WriteSettingsFile(dir.path(), {});
        const CliResult result = RunCli(QStringList{"--settings", settings, tool} +
                                        inputs("1920", "600", "10", "10", "<img src=\"a.jpg\">"));
        QCOMPARE(ShownMessages(result), QStringList{success});
        const QString code = result.clipboard();
        // On failure, the summary of the rule findings is printed.
        QVERIFY2(kelvane::ModuleRules(code).findings.isEmpty(), qPrintable(kelvane::ModuleRules(code).summary()));
        // Traced: height:590px is 600 − 10 for the bottom gap, margin-top:-10px comes from the top
        // gap, and left:-960px is −1920 / 2.
        for (const QString part :
             {"height:590px", "margin-top:-10px", "width:1920px", "height:600px", "left:-960px", "<img src=\"a.jpg\">"})
            QVERIFY2(code.contains(part), qPrintable(part));
    }
};

KELVANE_TEST_GUILESS_MAIN(ModuleGapRemoverTest)
#include "ModuleGapRemoverTest.moc"
