/*
 * Runs the program under test as a child process and checks the JSON report it prints: messages
 * shown, windows opened, addresses opened, dumped control states, and whether and how it ended.
 * Each test gets a fresh LoopbackServer that serves the pack folder of one temporary directory
 * shared by the class. It also gets a settings file that points the template server and hit
 * counter at that server. initTestCase copies the driver once under a name tied to this process,
 * and run adds the settings and an online switch to every start. The last process tests start the
 * program directly to check offline detection and refusal of a second running copy.
 */
#include "support/TestMain.h"
#include "support/CliRun.h"
#include "support/LoopbackServer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

// Collects the strings of a JSON array; a value that is not an array gives an empty list, because
// QJsonValue::toArray returns an empty array for it.
QStringList strings(const QJsonValue &array)
{
    QStringList list;
    for (const QJsonValue &value : array.toArray())
        list.append(value.toString());
    return list;
}

}  // namespace

// The main window as the program starts it: start-up checks against a loopback template server, the category
// and page buttons, the launcher, the help and new-version windows.
class StartupTest final : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the program copy, settings file and served pack folder
    // are shared by every test in the class.
    QTemporaryDir m_dir;
    // Recreated in init and dropped in cleanup, so routes and recorded requests from one test
    // never reach the next.
    std::unique_ptr<LoopbackServer> m_server;
    // Path from the latest writeSettings call; every program start made through run passes it.
    QString m_settings;
    QString m_program;  // kelvane-cli under a name no other test runs

    // Parent folders are created first so paths under pack can be written into an empty temporary
    // directory; WriteOnly replaces any earlier content.
    void writeFile(const QString &relative, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A settings file that points the program at the loopback server.
    void writeSettings(const QString &templateServer, const QString &extra = {})
    {
        // The hit counter target with its query must match the exact string that hitCounter routes
        // and that requested looks for. extra adds one more settings line and is empty by default.
        m_settings = WriteSettingsFile(m_dir.path(),
                                       {"TemplateServer=\"" + templateServer + "\"",
                                        "HitCounterUrl=\"" + m_server->url("/count2/count.asp?id=42&sx=1&ys=5") + "\"",
                                        "SiteHomeUrl=\"http://site.test/\"", extra});
    }

    // Compares whole targets byte for byte, query included, against every request the server
    // recorded since init.
    bool requested(const QByteArray &target) const
    {
        for (const auto &request : m_server->requests()) {
            if (request.target == target)
                return true;
        }
        return false;
    }

    CliResult run(const QStringList &arguments)
    {
        // Every start through run says the network is up, so start-up goes on to the version and
        // counter checks unless a test starts the program another way.
        return RunCliAs(m_program, QStringList{"--settings", m_settings, "--network", "up"} + arguments);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The process id in the name keeps the driver copy apart from other runs.
        // aSecondCopyByExecutableNameIsRefused shows the program judges running copies by file
        // name.
        m_program = m_dir.filePath(QStringLiteral("kelvane-startup-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(QFile::copy(QStringLiteral(KELVANE_CLI), m_program));
    }

    void init()
    {
        // A new server serves the pack folder, which persists between tests inside m_dir.
        m_server = std::make_unique<LoopbackServer>();
        m_server->serveFolder(m_dir.filePath("pack"));
        // The version file is deleted before each test, so by default it is absent and the server
        // answers 404. Tests that need it write it again.
        QFile::remove(m_dir.filePath("pack/ruanjian/2.2/banben.txt"));
        writeSettings(m_server->baseUrl());
    }
    void cleanup() { m_server.reset(); }

    // The rows fix the rule: an absent or empty version file means no newer version, while any
    // content at all, even a lone line break or a blank, opens the new-version window.
    void versionFile_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("outdated");
        QTest::newRow("absent (404)") << false << QByteArray() << false;
        QTest::newRow("empty") << true << QByteArray() << false;
        QTest::newRow("a line break") << true << QByteArray("\r\n") << true;
        QTest::newRow("a blank") << true << QByteArray(" ") << true;
        QTest::newRow("a version") << true << QByteArray("2.3") << true;
    }
    void versionFile()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(bool, outdated);
        if (present)
            writeFile("pack/ruanjian/2.2/banben.txt", content);
        // --startup runs the start-up checks, and --dump puts the named control's state into the
        // report.
        const CliResult result = run({"MainWindow", "--startup", "--dump", "高级选择夹1"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.messageTexts().isEmpty());
        // An outdated program shows the new-version window and ends with code 0. Otherwise "ended"
        // is absent, no window opens and the tab control stays on page 0.
        if (outdated) {
            QCOMPARE(strings(result.report["windows"]), QStringList{"检测到有新版本..."});
            QCOMPARE(result.report["ended"].toInt(-1), 0);
        } else {
            QVERIFY(result.report["windows"].toArray().isEmpty());
            QVERIFY(result.report["ended"].isNull());
            QCOMPARE(result.control("高级选择夹1")["currentIndex"].toInt(), 0);
        }
        // The version file is requested in every row, including the one where it is absent.
        QVERIFY(requested("/ruanjian/2.2/banben.txt"));
    }

    // The label shows the text between the "累计访问：" marker and the next "&#10;". For example,
    // "累计访问：321&#10;今日：4&#10;" shows "321". A missing marker on either side or a non-200 status
    // leaves it empty, and markup between the markers appears as literal text.
    void hitCounter_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("shown");
        QTest::newRow("count") << 200 << QByteArray("累计访问：321&#10;今日：4&#10;") << "321";
        QTest::newRow("no start marker") << 200 << QByteArray("今日：4&#10;") << "";
        QTest::newRow("no end marker") << 200 << QByteArray("累计访问：321") << "";
        QTest::newRow("markup shown as text") << 200 << QByteArray("累计访问：<b>9</b>&#10;") << "<b>9</b>";
        QTest::newRow("404 page") << 404 << QByteArray("累计访问：321&#10;") << "";
    }
    void hitCounter()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, page);
        QFETCH(QString, shown);
        // This route takes precedence over the served folder for this exact target.
        m_server->setRoute("/count2/count.asp?id=42&sx=1&ys=5", {status, page});
        const CliResult result = run({"MainWindow", "--startup", "--dump", "使用次数值标签"});
        QCOMPARE(result.control("使用次数值标签")["text"].toString(), shown);
        // No row ends the program: the counter's outcome never stops start-up.
        QVERIFY(result.report["ended"].isNull());
    }

    void unreachableServerStartsNormally()
    {
        // Points the template server at port 1 on loopback, where the version check cannot be
        // answered. Start-up must still continue silently on page 0.
        writeSettings("http://127.0.0.1:1");
        const CliResult result = run({"MainWindow", "--startup", "--dump", "使用次数值标签", "--dump", "高级选择夹1"});
        QVERIFY(result.report["ended"].isNull());
        QVERIFY(result.messageTexts().isEmpty());
        QCOMPARE(result.control("高级选择夹1")["currentIndex"].toInt(), 0);
    }

    // The report comes at the first paint, before any browser box; a pause lets them come and load.
    void browserBoxesWaitForAPause()
    {
        // Without a pause the report is made before the browser box exists, and the run exits with
        // code 2 instead of 0.
        const CliResult atFirstPaint = run({"MainWindow", "--dump", "超文本浏览框1"});
        QCOMPARE(atFirstPaint.exitCode, 2);

        // After a 1500 ms pause both boxes exist. The toBool(true) default makes a missing
        // "visible" key fail the check, so the first box must report itself hidden.
        const CliResult afterAPause = run({"MainWindow", "--startup", "--pause", "1500", "--dump", "超文本浏览框1",
                                           "--dump", "轮播首焦_超文本浏览框"});
        QCOMPARE(afterAPause.exitCode, 0);
        QCOMPARE(afterAPause.control("超文本浏览框1")["visible"].toBool(true), false);
        QCOMPARE(afterAPause.control("轮播首焦_超文本浏览框")["visible"].toBool(), true);
    }

    void offlineEndsWithItsMessage()
    {
        // Started with the network down, the program shows its notice with an exclamation icon and
        // ends with code 0. It never asks the server for the version file or the hit counter.
        const CliResult result =
            RunCliAs(m_program, {"--settings", m_settings, "--network", "down", "MainWindow", "--startup"});
        QCOMPARE(result.messageTexts(), QStringList{"请联网再使用本软件！\r\n谢谢合作！"});
        const QJsonObject message = result.report["messages"].toArray()[0].toObject();
        QCOMPARE(message["title"].toString(), QString("网络未连接！请检查..."));
        QCOMPARE(message["icon"].toString(), QString("exclamation"));
        QCOMPARE(result.report["ended"].toInt(-1), 0);
        QVERIFY(!requested("/ruanjian/2.2/banben.txt"));
        QVERIFY(!requested("/count2/count.asp?id=42&sx=1&ys=5"));
    }

    // The machine's own answer: a network namespace with nothing but loopback is offline.
    void noInterfaceButLoopbackIsOffline()
    {
        // Checks first that "unshare -n" can run a command in a new network namespace here;
        // without that permission the test is skipped instead of failing.
        QProcess probe;
        probe.start("unshare", {"-n", "true"});
        if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
            QSKIP("this machine does not allow network namespaces");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The program is started directly, without RunCliAs, so the environment it runs in is set
        // up here.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
        process.setProcessEnvironment(environment);
        // No --network switch is passed, so the program must judge connectivity itself, and inside
        // the new namespace only loopback exists.
        process.start("unshare", {"-n", m_program, "--settings", m_settings, "MainWindow", "--startup"});
        QVERIFY(process.waitForFinished(60000));
        const QJsonObject report = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        QCOMPARE(report["messages"].toArray()[0].toObject()["text"].toString(),
                 QString("请联网再使用本软件！\r\n谢谢合作！"));
        QCOMPARE(report["ended"].toInt(-1), 0);
    }

    // Copies of the driver under one file name stand for two copies of the program.
    void aSecondCopyByExecutableNameIsRefused()
    {
        // The driver is copied into folder a and /bin/sleep into folder b under the same file
        // name. A running sleep then looks to the driver like another copy of itself.
        const QString name = QStringLiteral("kelvane-twin-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(QDir().mkpath(m_dir.filePath("a")) && QDir().mkpath(m_dir.filePath("b")));
        const QString program = m_dir.filePath("a/" + name);
        const QString sleeper = m_dir.filePath("b/" + name);
        QVERIFY(QFile::copy(QStringLiteral(KELVANE_CLI), program));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), sleeper));

        // Starts the driver copy directly, waits up to 60 seconds and parses its standard output.
        // Output that is not JSON gives an empty object.
        auto startup = [&] {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
            process.setProcessEnvironment(environment);
            process.start(program, {"--settings", m_settings, "--network", "up", "MainWindow", "--startup"});
            process.waitForFinished(60000);
            return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        };

        // Run on its own, the copy neither ends nor shows a message, so its own process does not
        // count as a second copy.
        QJsonObject alone = startup();
        QVERIFY(alone["ended"].isNull());
        QVERIFY(alone["messages"].toArray().isEmpty());

        // The renamed sleep stays alive for 60 seconds and is killed as soon as the second start
        // returns, so it does not outlast the test.
        QProcess other;
        other.start(sleeper, {"60"});
        QVERIFY(other.waitForStarted());
        const QJsonObject twice = startup();
        other.kill();
        other.waitForFinished();
        const QJsonObject message = twice["messages"].toArray()[0].toObject();
        QCOMPARE(message["text"].toString(), QString("该程序已经运行,请勿重复运行!"));
        QCOMPARE(message["title"].toString(), QString("警告！"));
        QCOMPARE(message["icon"].toString(), QString("none"));
        QCOMPARE(twice["ended"].toInt(-1), 0);
    }

    // Per row: the clicks, the expected tab page, whether the three page selectors are visible,
    // which selector is disabled, whether the divider shows, and which category button is
    // disabled. The rows show that only 代码生成按钮 brings the selectors. 查看教程按钮, 访问官网按钮 and 官方店铺按钮
    // keep the current page. 软件主界面按钮 returns to page 0 with every category enabled.
    void categoryAndPageButtons_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("selectorsShown");
        QTest::addColumn<QString>("selectedSelector");
        QTest::addColumn<bool>("dividerShown");
        QTest::addColumn<QString>("selectedCategory");

        QTest::newRow("at start") << QStringList{} << 0 << false << "" << false << "";
        QTest::newRow("code generation") << QStringList{"代码生成按钮"} << 1 << true << "第一页按钮" << true
                                         << "代码生成按钮";
        QTest::newRow("second page") << QStringList{"代码生成按钮", "第二页按钮"} << 2 << true << "第二页按钮" << true
                                     << "代码生成按钮";
        QTest::newRow("third page") << QStringList{"代码生成按钮", "第三页按钮"} << 3 << true << "第三页按钮" << true
                                    << "代码生成按钮";
        QTest::newRow("back to the first page") << QStringList{"代码生成按钮", "第三页按钮", "第一页按钮"} << 1 << true
                                                << "第一页按钮" << true << "代码生成按钮";
        QTest::newRow("other tools") << QStringList{"代码生成按钮", "其他工具按钮"} << 4 << false << "" << true
                                     << "其他工具按钮";
        QTest::newRow("activities") << QStringList{"活动模块按钮"} << 5 << false << "" << true << "活动模块按钮";
        QTest::newRow("tutorials keep the page")
            << QStringList{"其他工具按钮", "查看教程按钮"} << 4 << false << "" << true << "查看教程按钮";
        QTest::newRow("site keeps the page") << QStringList{"代码生成按钮", "第二页按钮", "访问官网按钮"} << 2 << true
                                             << "第二页按钮" << true << "访问官网按钮";
        QTest::newRow("shops keep the page")
            << QStringList{"活动模块按钮", "官方店铺按钮"} << 5 << false << "" << true << "官方店铺按钮";
        QTest::newRow("home") << QStringList{"代码生成按钮", "软件主界面按钮"} << 0 << false << "" << false << "";
        QTest::newRow("tools, home, tools") << QStringList{"其他工具按钮", "软件主界面按钮", "其他工具按钮"} << 4
                                            << false << "" << true << "其他工具按钮";
    }
    // The selected button in each group is the disabled one and every other button is enabled.
    // Selector enablement is compared only while the selectors are shown.
    void categoryAndPageButtons()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, page);
        QFETCH(bool, selectorsShown);
        QFETCH(QString, selectedSelector);
        QFETCH(bool, dividerShown);
        QFETCH(QString, selectedCategory);

        const QStringList selectors{"第一页按钮", "第二页按钮", "第三页按钮"};
        const QStringList categories{"代码生成按钮", "其他工具按钮", "活动模块按钮",
                                     "查看教程按钮", "访问官网按钮", "官方店铺按钮"};
        QStringList arguments{"MainWindow"};
        for (const QString &click : clicks)
            arguments << "--click" << click;
        // All nine buttons plus the tab control and divider are dumped in every row, so each
        // property compared below is present in the report.
        for (const QString &name : selectors + categories + QStringList{"高级选择夹1", "分割线图片框"})
            arguments << "--dump" << name;
        const CliResult result = run(arguments);
        QCOMPARE(result.exitCode, 0);

        QCOMPARE(result.control("高级选择夹1")["currentIndex"].toInt(), page);
        QCOMPARE(result.control("分割线图片框")["visible"].toBool(), dividerShown);
        for (const QString &selector : selectors) {
            QCOMPARE(result.control(selector)["visible"].toBool(), selectorsShown);
            if (selectorsShown)
                QCOMPARE(result.control(selector)["enabled"].toBool(), selector != selectedSelector);
        }
        for (const QString &category : categories)
            QCOMPARE(result.control(category)["enabled"].toBool(), category != selectedCategory);
    }

    void categoryButtonsOpenOurAddresses()
    {
        // ShopUrls holds two addresses separated by a blank, and the shop button opens both in the
        // order given.
        writeSettings(m_server->baseUrl(), "ShopUrls=http://shop1.test/ http://shop2.test/\n");
        const CliResult result =
            run({"MainWindow", "--click", "查看教程按钮", "--click", "访问官网按钮", "--click", "官方店铺按钮"});
        QCOMPARE(strings(result.report["opened"]), (QStringList{"http://site.test/forum-56-1.html", "http://site.test/",
                                                                "http://shop1.test/", "http://shop2.test/"}));
    }

    void unsetAddressesAreExplained()
    {
        // RunCli starts the program without this class's settings file, so neither the shop nor
        // the site address is set.
        const CliResult result = RunCli({"MainWindow", "--click", "官方店铺按钮", "--click", "分享到QQ空间"});
        // The share page names our own site, so it is as unset as the shop while SiteHomeUrl is empty.
        QCOMPARE(result.messageTexts(), (QStringList{"该网址尚未设置", "该网址尚未设置"}));
        QVERIFY(strings(result.report["opened"]).isEmpty());
    }

    void launcherOpensBuiltToolsOnly()
    {
        // Two clicks on 固定背景按钮 and one on 更多正在开发中按钮 must leave exactly one window in the report.
        const CliResult result = run({"MainWindow", "--click", "固定背景按钮", "--click", "固定背景按钮", "--click",
                                      "更多正在开发中按钮", "--dump", "通用全屏代码按钮"});
        QCOMPARE(strings(result.report["windows"]), QStringList{"生成天猫淘宝固定背景代码"});
    }

    void helpWindowReachesUs()
    {
        // ChatGroupKey becomes the idkey of the group address, so abc123 gives
        // "...qunwpa?idkey=abc123".
        writeSettings(m_server->baseUrl(), "ChatGroupKey=abc123\n");
        const CliResult result =
            run({"HelpWindow", "--click", "QQ在线图片框1", "--click", "加入QQ群", "--click", "点击访问论坛超级链接框1",
                 "--dump", "透明标签3", "--dump", "点击访问论坛超级链接框1"});
        QCOMPARE(result.report["caption"].toString(), QString("☆软件帮助说明☆"));
        // Three clicks open three addresses but show only two messages, and both messages carry
        // the same title.
        QCOMPARE(result.messageTexts(), (QStringList{"请直接表明问题，谢谢配合！\r\n本软件以外的问题拒绝回答！",
                                                     "请遵守群规则，谢谢配合！\r\n禁止一切广告，敬请谅解！"}));
        for (const QJsonValue &message : result.report["messages"].toArray())
            QCOMPARE(message.toObject()["title"].toString(), QString("温馨提示！"));
        QCOMPARE(strings(result.report["opened"]),
                 (QStringList{"https://wpa.qq.com/msgrd?v=3&uin=908172635&site=qq&menu=yes",
                              "https://shang.qq.com/wpa/qunwpa?idkey=abc123", "http://site.test/thread-30-1-1.html"}));
        QCOMPARE(result.control("透明标签3")["text"].toString(),
                 QString("请联系              进行反馈或者关注本人微信公众号↓(扫一扫)"));
        QCOMPARE(result.control("点击访问论坛超级链接框1")["text"].toString(),
                 QString("点击访问Morvith论坛 site.test"));
    }

    // The notice is modal: the steps that name its controls run while it is open, the first other step finds
    // it closed (as its user would close it), which ends the program.
    void aModalWindowStaysOpenForTheStepsThatNameItsControls()
    {
        // Any content in the version file makes start-up open the new-version window, which is
        // modal.
        writeFile("pack/ruanjian/2.2/banben.txt", "2.3");
        // The first three steps name the notice's controls and run while it is open. The final
        // dump is the first step that does not, so the notice closes, the program ends, and 高级选择夹1
        // is never dumped.
        const CliResult result = run({"MainWindow", "--startup", "--dump", "马上下载按钮", "--click", "马上下载按钮",
                                      "--click", "马上下载按钮", "--dump", "高级选择夹1"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(strings(result.report["windows"]), QStringList{"检测到有新版本..."});
        QCOMPARE(result.control("马上下载按钮")["visible"].toBool(), true);
        QCOMPARE(strings(result.report["opened"]),
                 (QStringList{"http://site.test/forum.php", "http://site.test/forum.php"}));
        QCOMPARE(result.report["ended"].toInt(-1), 0);
        QVERIFY(!result.report["controls"].toObject().contains("高级选择夹1"));
    }

    void newVersionWindowOpensTheForumEachTime()
    {
        // Opened on its own, the new-version window opens the forum on every click and, unlike at
        // start-up, does not end the program.
        const CliResult result = run({"NewVersionWindow", "--click", "马上下载按钮", "--click", "马上下载按钮"});
        QCOMPARE(result.report["caption"].toString(), QString("检测到有新版本..."));
        QCOMPARE(strings(result.report["opened"]),
                 (QStringList{"http://site.test/forum.php", "http://site.test/forum.php"}));
        QVERIFY(result.report["ended"].isNull());
    }
};

KELVANE_TEST_GUILESS_MAIN(StartupTest)
#include "StartupTest.moc"
