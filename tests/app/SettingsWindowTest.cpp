/*
 * Runs the settings window in a separate program started by RunCli, scripting it with --set,
 * --click, --wait and --dump steps. Each test then reads the report that run returns and the
 * settings file it left behind. Every run uses a settings file written into m_scratch by
 * freshSettings and a data folder there. initTestCase sets up the loopback server once to serve a
 * template pack from m_pack, which gives the save and server tests a working template server.
 * Other tests check that every setting has its Chinese caption and that the main window's menu
 * opens the settings window.
 */
#include "support/TestMain.h"
#include "app/SettingCaptions.h"
#include "support/CliRun.h"
#include "support/LoopbackServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

// Name of the window that run opens; it goes after the settings and data options and before the
// steps.
const QString window = QStringLiteral("SettingsWindow");
const QString serverResult = QStringLiteral("模板服务器测试结果标签");

// Builds one --set step: set("TemplateServer", "x") gives {"--set", "TemplateServer=x"}.
QStringList set(const QString &name, const QString &value) { return {"--set", name + "=" + value}; }

}  // namespace

// The settings window, driven as a user drives it: it writes the file the program reads, checks what is typed
// and tries a template server before it is saved.
class SettingsWindowTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_scratch;
    QTemporaryDir m_pack;
    LoopbackServer m_server;

    QString freshSettings(const QString &name, const QStringList &lines = {})
    {
        return WriteSettingsFile(m_scratch.path(), lines, name);
    }
    CliResult run(const QString &settings, const QStringList &steps)
    {
        // Every run through this helper shares the same data folder under m_scratch.
        return RunCli(QStringList{"--settings", settings, "--data-dir", m_scratch.filePath("data"), window} + steps);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The pack holds ruanjian/2.2/quanping.txt. Its leading FROM-THE-SERVER shows that tool
        // output came from this server, and the fields after it are separated by "|".
        QVERIFY(QDir(m_pack.path()).mkpath("ruanjian/2.2"));
        QFile known(m_pack.filePath("ruanjian/2.2/quanping.txt"));
        QVERIFY(known.open(QIODevice::WriteOnly));
        known.write("FROM-THE-SERVER|宽度|高度|全屏内容|上间距|下间距|偏移值");
        known.close();
        m_server.serveFolder(m_pack.path());
    }

    // Saved in the window, used by a tool started afterwards.
    void aToolStartedAfterSavingUsesTheNewServer()
    {
        // HitCounterUrl is already in the file, so the test can check that saving leaves a setting
        // it did not touch.
        const QString settings = freshSettings("saved.conf", {"HitCounterUrl=https://count.example/c"});
        const CliResult saved =
            run(settings, set("TemplateServer", m_server.baseUrl()) + QStringList{"--click", "保存设置按钮"});
        QVERIFY2(saved.exitCode == 0, qPrintable(saved.errorOutput));
        QCOMPARE(saved.messageTexts(), QStringList{"设置已保存，立即生效。"});
        QSettings file(settings, QSettings::IniFormat);
        QCOMPARE(file.value("TemplateServer").toString(), m_server.baseUrl());
        QCOMPARE(file.value("HitCounterUrl").toString(), QString("https://count.example/c"));

        // The request count is taken before the tool runs; the tool must fetch from the saved
        // server exactly once.
        const qsizetype before = m_server.requests().size();
        const CliResult tool = RunCli({"--settings", settings, "--data-dir", m_scratch.filePath("data"),
                                       "FullScreenCodeTool", "--set", "宽度编辑框=950", "--set", "高度编辑框=500",
                                       "--set", "全屏代码内容编辑框=<p>", "--click", "点击生成按钮1", "--wait"});
        QVERIFY2(tool.exitCode == 0, qPrintable(tool.errorOutput));
        // The typed values 950, 500 and <p> take the template's first three field places, in that
        // order.
        QVERIFY2(tool.clipboard().startsWith("FROM-THE-SERVER|950|500|<p>"), qPrintable(tool.clipboard()));
        QCOMPARE(m_server.requests().size(), before + 1);
    }

    // A seller reads every setting in the program's language; a setting added to the table needs its words.
    void everySettingHasItsChineseCaption()
    {
        QStringList missing;
        for (const SettingDefinition *setting : AllSettings()) {
            if (SettingCaption(*setting).isEmpty())
                missing << QString::fromLatin1(setting->key);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void theFieldsShowTheFileAndRestoreTheirDefaults()
    {
        const QString settings = freshSettings("shown.conf", {"HttpTimeoutSeconds=45"});
        const CliResult shown = run(settings, {"--dump", "HttpTimeoutSeconds", "--dump", "TmallItemHost"});
        QVERIFY2(shown.exitCode == 0, qPrintable(shown.errorOutput));
        QCOMPARE(shown.report.value("caption").toString(), QString("软件设置"));
        QCOMPARE(shown.control("HttpTimeoutSeconds").value("text").toString(), QString("45"));
        // A key the file leaves out shows empty, its default as the grey hint.
        QCOMPARE(shown.control("TmallItemHost").value("text").toString(), QString());

        const CliResult restored =
            run(settings, {"--click", "HttpTimeoutSeconds恢复默认按钮", "--click", "保存设置按钮"});
        QVERIFY2(restored.exitCode == 0, qPrintable(restored.errorOutput));
        QSettings file(settings, QSettings::IniFormat);
        QVERIFY(!file.contains("HttpTimeoutSeconds"));
    }

    // What is typed is checked at once; nothing is saved while a field is wrong.
    void wrongValuesAreShownAndBlockSaving_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("address without scheme") << "SiteHomeUrl"
                                                << "kelvane.example" << false;
        QTest::newRow("good address") << "SiteHomeUrl"
                                      << "https://kelvane.example/" << true;
        QTest::newRow("host with a path") << "TaobaoItemHost"
                                          << "item.taobao.com/x" << false;
        QTest::newRow("number in words") << "HttpTimeoutSeconds"
                                         << "thirty" << false;
        QTest::newRow("server with a typo") << "TemplateServer"
                                            << "htp://pack.example" << false;
    }
    void wrongValuesAreShownAndBlockSaving()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        const QString settings = freshSettings("checked.conf");
        const CliResult typed =
            run(settings, set(key, value) + QStringList{"--dump", key + "提示标签", "--dump", "保存设置按钮"});
        QVERIFY2(typed.exitCode == 0, qPrintable(typed.errorOutput));
        // The problem is said under the field (its page may not be the open one).
        QCOMPARE(typed.control(key + "提示标签").value("text").toString().isEmpty(), accepted);
        QCOMPARE(typed.control("保存设置按钮").value("enabled").toBool(), accepted);
        QFile file(settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Save is never clicked, so the key must be absent from the file whether or not the value
        // was accepted.
        QVERIFY(!file.readAll().contains(key.toLatin1()));
    }

    void theTestButtonTriesTheEnteredServer_data()
    {
        QTest::addColumn<QString>("server");  // "SERVER" stands for the test's template server
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("works");
        QTest::newRow("a working server") << "SERVER"
                                          << "模板服务器可以使用：已取得模板文件 quanping.txt。" << true;
        // An empty server falls back to the built-in pack and must still find the template.
        QTest::newRow("the built-in pack") << ""
                                           << "模板服务器可以使用：已取得模板文件 quanping.txt。" << true;
        QTest::newRow("a server without the pack")
            << "SERVER/nothing-here"
            << "模板服务器无法使用：取不到模板文件 quanping.txt，请检查地址。" << false;
        QTest::newRow("nobody listening") << "http://127.0.0.1:1"
                                          << "模板服务器无法使用：取不到模板文件 quanping.txt，请检查地址。" << false;
        QTest::newRow("a folder that is not there")
            << "/nonexistent/kelvane-pack"
            << "模板服务器无法使用：取不到模板文件 quanping.txt，请检查地址。" << false;
    }
    void theTestButtonTriesTheEnteredServer()
    {
        QFETCH(QString, server);
        QFETCH(QString, result);
        QFETCH(bool, works);
        // Puts the real base URL in place, so "SERVER/nothing-here" becomes a path on the same
        // server where the pack is missing.
        server.replace("SERVER", m_server.baseUrl());
        const QString settings = freshSettings("tested.conf");
        const CliResult tested =
            run(settings, set("TemplateServer", server) +
                              QStringList{"--click", "测试模板服务器按钮", "--wait", "--dump", serverResult});
        QVERIFY2(tested.exitCode == 0, qPrintable(tested.errorOutput));
        QCOMPARE(tested.control(serverResult).value("text").toString(), result);
        // The same text must also appear as the one message shown, with the information icon when
        // the server works and the exclamation icon otherwise.
        QCOMPARE(tested.messageTexts(), QStringList{result});
        const QJsonObject message = tested.report.value("messages").toArray().first().toObject();
        QCOMPARE(message.value("icon").toString(), works ? QString("information") : QString("exclamation"));
        // Testing saves nothing.
        QFile file(settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("TemplateServer"));
    }

    void theProgramMenuOpensTheWindow()
    {
        const QString settings = freshSettings("menu.conf");
        // The run starts at the main window and clicks the settings menu item; the report must
        // list the settings window's caption as its only window.
        const CliResult opened = RunCli({"--settings", settings, "--data-dir", m_scratch.filePath("data"), "MainWindow",
                                         "--click", "软件设置菜单项"});
        QVERIFY2(opened.exitCode == 0, qPrintable(opened.errorOutput));
        QCOMPARE(opened.report.value("windows").toArray().toVariantList(), QVariantList{"软件设置"});
    }
};

KELVANE_TEST_GUILESS_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
