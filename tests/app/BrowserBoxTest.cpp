#include "support/TestMain.h"
#include "app/MainWindow.h"
#include "app/ProgramHooks.h"
#include "app/ProgramMenu.h"
#include "app/SettingsWindow.h"
#include "core/Settings.h"
#include "platform/AppHooks.h"
#include "platform/BrowserBoxes.h"
#include "platform/doubles/RecordingServices.h"
#include "support/LoopbackServer.h"
#include "toolkit/PictureButton.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

// What the dynamic loader has mapped into this process.
bool webEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt6WebEngineCore");
}

}  // namespace

// Browser boxes come with the web engine only when one is shown: never for a tool window, after the first paint
// for the main window. The functions run in order: the ones that load the engine come last.
class BrowserBoxTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_data;
    RecordingMessages *m_messages = nullptr;
    QList<int> m_ended;

    std::unique_ptr<MainWindow> startedMainWindow()
    {
        auto window = std::make_unique<MainWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        window->runStartupChecks();
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(!webEngineMapped());
        m_messages = InstallRecordingDesktop(m_data.path()).messages;
        Services::install(std::make_unique<FakeSystem>());
        InstallProgramHooks();
        Hooks().endProgram = [this](int code) { m_ended.append(code); };
    }
    void init()
    {
        ProgramSettings().reset();
        m_ended.clear();
    }
    void cleanup()
    {
        // Deleting one window can delete another top-level one it owns (a balloon, a dialog): guard each.
        QList<QPointer<QWidget>> windows;
        for (QWidget *window : QApplication::topLevelWidgets())
            windows.append(window);
        for (const QPointer<QWidget> &window : windows)
            delete window.data();
    }

    void toolWindowsLeaveTheEngineUnloaded()
    {
        for (const ToolEntry &entry : AllTools()) {
            ToolWindow *tool = CreateTool(QString::fromLatin1(entry.name));
            QVERIFY(tool);
            tool->show();
            QVERIFY(QTest::qWaitForWindowExposed(tool));
        }
        QTest::qWait(200);
        QVERIFY(!BrowserBoxes::EngineLoaded());
        QVERIFY(!webEngineMapped());
    }

    void heldBoxesWaitForTheirRelease()
    {
        BrowserBoxes::Hold();
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(200);
        QVERIFY(!window.findChild<QWidget *>("超文本浏览框1"));
        QVERIFY(!webEngineMapped());
        BrowserBoxes::Release();
        QVERIFY(window.findChild<QWidget *>("超文本浏览框1"));
    }

    // A server that takes no notice: the window stays in use and the start-up gives up on its own short timeout,
    // however long ordinary fetches may wait.
    void aStalledServerLeavesTheWindowInUse()
    {
        LoopbackServer server;
        server.setRoute("/ruanjian/2.2/banben.txt", {.stall = true});
        server.setRoute("/count", {.stall = true});
        ProgramSettings().set(setting::TemplateServer, server.baseUrl());
        ProgramSettings().set(setting::HitCounterUrl, server.url("/count"));
        ProgramSettings().set(setting::HttpTimeoutSeconds, "120");
        ProgramSettings().set(setting::StartupTimeoutSeconds, "1");

        BrowserBoxes::Hold();
        const auto window = startedMainWindow();
        QVERIFY(window);
        QVERIFY(window->isStartingUp());
        window->findChild<PictureButton *>("其他工具按钮")->click();
        QCOMPARE(window->findChild<QTabWidget *>("高级选择夹1")->currentIndex(), 4);

        QTRY_VERIFY_WITH_TIMEOUT(!window->isStartingUp(), 20000);
        QVERIFY(m_ended.isEmpty());
        QVERIFY(m_messages->shown().isEmpty());
        QCOMPARE(window->findChild<QLabel *>("使用次数值标签")->text(), QString());
        // The user's page stays where the user put it.
        QCOMPARE(window->findChild<QTabWidget *>("高级选择夹1")->currentIndex(), 4);
        BrowserBoxes::Release();
    }

    void theMainWindowLoadsItsBoxesAfterItsFirstPaint()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.findChild<QWidget *>("超文本浏览框1"));
        QVERIFY(BrowserBoxes::EngineLoaded());
        QVERIFY(webEngineMapped());
    }

    void unreachablePagesShowOurOwnPage()
    {
        ProgramSettings().set(setting::TemplateServer, QStringLiteral("http://127.0.0.1:1"));
        const auto window = startedMainWindow();
        QVERIFY(window);
        const QUrl ours(QStringLiteral("qrc:/templates/ruanjian/2.2/lianjie_shibai.html"));
        for (const char *name : {"轮播首焦_超文本浏览框", "公告文本滚动_超文本浏览框"}) {
            QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QWidget *>(name), 10000);
            QWidget *box = window->findChild<QWidget *>(name);
            QTRY_COMPARE_WITH_TIMEOUT(box->property("url").toUrl(), ours, 30000);
            QTRY_COMPARE_WITH_TIMEOUT(box->property("title").toString(), QString("暂时无法连接"), 30000);
        }
        QVERIFY(m_messages->shown().isEmpty());
        QVERIFY(m_ended.isEmpty());
    }

    // A server that takes the connection and never answers: the start-up timeout covers the whole page, so both
    // boxes show our own page within it; once the server answers, saved settings bring the real pages back
    // without a restart.
    void silentServersGiveWayAndComeBack()
    {
        LoopbackServer server;
        const QByteArray banner = "/ruanjian/2.2/lunbo_shoujiao/";
        const QByteArray announcement = "/ruanjian/2.2/gonggao.html";
        server.setRoute(banner, {.stall = true});
        server.setRoute(announcement, {.stall = true});
        ProgramSettings().set(setting::TemplateServer, server.baseUrl());
        ProgramSettings().set(setting::HttpTimeoutSeconds, "120");
        ProgramSettings().set(setting::StartupTimeoutSeconds, "2");
        const auto window = startedMainWindow();
        QVERIFY(window);
        const QUrl ours(QStringLiteral("qrc:/templates/ruanjian/2.2/lianjie_shibai.html"));
        const QList<const char *> names{"轮播首焦_超文本浏览框", "公告文本滚动_超文本浏览框"};
        for (const char *name : names) {
            QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QWidget *>(name), 10000);
            // Well before the 120 s a fetch may take.
            QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QWidget *>(name)->property("url").toUrl(), ours, 15000);
        }

        const auto page = [](const char *title) {
            return LoopbackServer::Response{
                200, QByteArray("<html><head><title>") + title + "</title></head><body></body></html>",
                {{"Content-Type", "text/html"}}};
        };
        server.setRoute(banner, page("banner"));
        server.setRoute(announcement, page("announcement"));
        Q_EMIT window->findChild<ProgramMenu *>()->settingsRequested();
        SettingsWindow *settings = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            settings = settings ? settings : qobject_cast<SettingsWindow *>(top);
        QVERIFY(settings);
        Q_EMIT settings->saved();
        QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QWidget *>(names[0])->property("title").toString(),
                                  QString("banner"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QWidget *>(names[1])->property("title").toString(),
                                  QString("announcement"), 15000);
    }
};

static int RunBrowserBoxTest(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    BrowserBoxTest test;
    return QTest::qExec(&test, argc, argv);
}
KELVANE_TEST_ENTRY(BrowserBoxTest, &RunBrowserBoxTest)

#include "BrowserBoxTest.moc"
