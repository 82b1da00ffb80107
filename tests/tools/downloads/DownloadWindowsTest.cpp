/*
 * Drives the download tool windows in this test process rather than through the command-line
 * runner. Before each test, init installs recording message and clipboard services and a
 * FixedFolders picker into Services. It then resets program settings and routes HTTP through the
 * MarketplaceServer as a proxy. Each test builds a window with CreateTool, finds its controls by
 * object name, acts on them and checks the window, the recorded services and the server's
 * requests. cleanup waits for every background thread to end, so no run outlives its test.
 */
#include "support/TestMain.h"
#include "core/Settings.h"
#include "platform/doubles/RecordingServices.h"
#include "support/MarketplaceServer.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

// The download windows driven in this process, for what kelvane-cli cannot do: close a window while its run
// is under way, double-click a box, see the folder picker's title.
class DownloadWindowsTest final : public QObject {
    Q_OBJECT

    MarketplaceServer m_market;
    // Non-owning pointers into the services moved into Services::install, kept so tests can read
    // what was recorded or set the picker's answer.
    RecordingMessages *m_messages = nullptr;
    RecordingClipboard *m_clipboard = nullptr;
    FixedFolders *m_folders = nullptr;

    // A missing control ends the whole process through qFatal, naming the control, rather than
    // failing with a null pointer later.
    template <typename Control> static Control *control(QWidget *window, const char *name)
    {
        auto *found = window->findChild<Control *>(QString::fromUtf8(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

private Q_SLOTS:
    void init()
    {
        auto messages = std::make_unique<RecordingMessages>();
        m_messages = messages.get();
        Services::install(std::move(messages));
        auto clipboard = std::make_unique<RecordingClipboard>();
        m_clipboard = clipboard.get();
        Services::install(std::move(clipboard));
        // The first folder is what a new window's save-path box starts with, as
        // pickersCarryTheirTitles checks against "/desktop".
        auto folders = std::make_unique<FixedFolders>(QStringLiteral("/desktop"), QStringLiteral("/data"));
        m_folders = folders.get();
        Services::install(std::move(folders));
        // Reset before setting, so settings changed by an earlier test, such as a timeout or host,
        // do not carry over.
        ProgramSettings().reset();
        ProgramSettings().set(setting::HttpProxy, m_market.server().baseUrl().mid(7));
        // With a 120-second transfer timeout, threads ending soon after a close can only come from
        // the close, not from the transfer giving up.
        ProgramSettings().set(setting::HttpTimeoutSeconds, "120");
    }
    void cleanup() { QTRY_COMPARE(BackgroundRun::threadsUnderWay(), 0); }

    // The second picture never arrives; closing the window ends the run at once, and nothing more is written
    // or shown.
    void closingTheWindowDuringARunStopsIt()
    {
        // A stalled route never answers, so the run stays parked on this second main picture.
        LoopbackServer::Response stalled;
        stalled.stall = true;
        m_market.server().setRoute("http://gd3.alicdn.com/imgextra/i3/2206585418/TB2main2.jpg", stalled);
        QTemporaryDir folder;

        // The QPointer turns null when the window is deleted, which is how the test sees that
        // closing destroyed it.
        QPointer<ToolWindow> window = CreateTool(QStringLiteral("MainImageDownloader"));
        window->show();
        control<QLineEdit>(window, "主图宝贝地址编辑框")->setText("http://item.taobao.com/item.htm?id=520813250866");
        control<QLineEdit>(window, "保存路径编辑框")->setText(folder.path());
        control<QPushButton>(window, "一键下载主图按钮")->click();
        QVERIFY(window->isBusy());
        // Waiting for the stalled request ensures the close lands while the transfer is really in
        // flight.
        QTRY_VERIFY(
            m_market.requestedAddresses().contains("http://gd3.alicdn.com/imgextra/i3/2206585418/TB2main2.jpg"));

        window->close();
        QTRY_VERIFY(window.isNull());
        // Well before the transfer's two-minute timeout.
        QTRY_COMPARE(BackgroundRun::threadsUnderWay(), 0);
        // Delivers anything the ended thread queued to the test thread before checking that no
        // message was shown.
        QCoreApplication::processEvents();
        QCOMPARE(FilesUnder(folder.path()).keys(), QStringList{"淘宝主图520813250866_01.jpg"});
        QVERIFY(m_messages->shown().isEmpty());
        // The picture after the stalled one was never even requested.
        QCOMPARE(m_market.requestedAddresses().filter("TB2main3").size(), 0);
    }

    // The description and code tools share one picker title; only the main-image tool has its own.
    void pickersCarryTheirTitles_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("main images") << "MainImageDownloader"
                                     << "保存主图路径按钮"
                                     << "选择保存主图路径";
        QTest::newRow("descriptions") << "DescriptionImageDownloader"
                                      << "保存描述路径按钮"
                                      << "选择保存图片路径";
        QTest::newRow("code") << "CodeImageDownloader"
                              << "保存代码图片路径按钮"
                              << "选择保存图片路径";
    }
    void pickersCarryTheirTitles()
    {
        QFETCH(QString, tool);
        QFETCH(QString, button);
        QFETCH(QString, title);
        m_folders->setPickAnswer("/chosen");
        // Owned here and deleted at scope end; the window is never shown, since the picker is
        // answered by FixedFolders.
        std::unique_ptr<ToolWindow> window(CreateTool(tool));
        QCOMPARE(control<QLineEdit>(window.get(), "保存路径编辑框")->text(), QString("/desktop"));
        control<QPushButton>(window.get(), button.toUtf8().constData())->click();
        // Exactly one picker was opened, carrying this row's title.
        QCOMPARE(m_folders->pickTitles(), QStringList{title});
        QCOMPARE(control<QLineEdit>(window.get(), "保存路径编辑框")->text(), QString("/chosen"));
    }

    void doubleClickEmptiesTheCodeAndPutsTheCaptionsBack()
    {
        QTemporaryDir folder;
        QPointer<ToolWindow> window = CreateTool(QStringLiteral("CodeImageDownloader"));
        window->show();
        auto *code = control<QPlainTextEdit>(window, "代码源码编辑框");
        code->setPlainText("<p>no pictures</p>");
        control<QLineEdit>(window, "保存路径编辑框")->setText(folder.path());
        // The code holds no picture, so the run ends with nothing to fetch and the title takes the
        // not-found text.
        control<QPushButton>(window, "下载图片按钮")->click();
        QTRY_VERIFY(!window->isBusy());
        QCOMPARE(window->windowTitle(), QString("没有找到可下载的图片！（双击编辑框清空内容）"));

        // The double-click goes straight to the viewport, the widget in a QPlainTextEdit that
        // receives mouse events.
        const QPoint inside = code->viewport()->rect().center();
        QMouseEvent press(QEvent::MouseButtonDblClick, inside, code->viewport()->mapToGlobal(inside), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(code->viewport(), &press);
        QCOMPARE(code->toPlainText(), QString());
        QCOMPARE(window->windowTitle(), QString(" 一键下载代码中图片"));
        QCOMPARE(control<QPushButton>(window, "下载图片按钮")->text(), QString("一键下载图片"));
        // Deleted explicitly, since the QPointer does not own the window.
        delete window;
    }
};

KELVANE_TEST_MAIN(DownloadWindowsTest)
#include "DownloadWindowsTest.moc"
