/*
 * Drives the main window through its buttons, menu actions and launcher tiles, using a recording
 * desktop and a fake system, and checks what a user would see: the exit question, where the menu
 * appears, centring on the fake screen, the tile grid and tool windows. Before each test, init
 * installs the doubles and the program hooks, then builds a fresh window. It also replaces
 * endProgram, so ending the program only records its exit code in m_ended. cleanup destroys the
 * window and every remaining top-level widget, so tool windows opened by one test are gone before
 * the next.
 */
#include "support/TestMain.h"
#include "app/MainWindow.h"

#include "app/LauncherTable.h"
#include "app/ProgramHooks.h"
#include "app/ProgramMenu.h"
#include "platform/AppHooks.h"
#include "platform/doubles/RecordingServices.h"
#include "toolkit/PictureButton.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;

class MainWindowTest final : public QObject {
    Q_OBJECT

private:
    // Temporary data folder handed to the recording desktop; it lives as long as the test object,
    // so every test uses the same folder.
    QTemporaryDir m_data;
    // Non-owning pointer into the recording desktop, replaced each time init installs a new one.
    RecordingMessages *m_messages = nullptr;
    // Non-owning pointer taken before ownership moves into Services::install, so tests can still
    // set the fake screen size.
    FakeSystem *m_system = nullptr;
    // Exit codes passed to endProgram, in call order; an empty list means the program was never
    // ended.
    QList<int> m_ended;
    std::unique_ptr<MainWindow> m_window;

    // Looks the button up by object name and yields null when there is none, which the tile test
    // checks with QVERIFY2 before using it.
    PictureButton *button(const char *name) const
    {
        return m_window->findChild<PictureButton *>(QString::fromUtf8(name));
    }

    // Only visible top-level windows with exactly this title count, so a hidden or closed tool
    // window is not counted as open.
    QList<QWidget *> openToolWindows(const QString &caption) const
    {
        QList<QWidget *> found;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == caption)
                found.append(window);
        }
        return found;
    }

private Q_SLOTS:
    void init()
    {
        m_messages = InstallRecordingDesktop(m_data.path()).messages;
        auto system = std::make_unique<FakeSystem>();
        m_system = system.get();
        Services::install(std::move(system));
        InstallProgramHooks();
        m_ended.clear();
        // Assigned after InstallProgramHooks so that it replaces the hook that function sets up.
        Hooks().endProgram = [this](int code) { m_ended.append(code); };
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        // Waiting for exposure means geometry and mapToGlobal have their final values when a test
        // reads them.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // The window goes first; any tool windows it opened are still top-level and are deleted by
        // the loop.
        m_window.reset();
        for (QWidget *window : QApplication::topLevelWidgets())
            delete window;
    }

    void systemCloseAsksAndCancelKeepsTheProgram()
    {
        // The recording desktop answers the next message with Cancel, so this close must be
        // refused: the window stays shown, endProgram is not called and exactly one question was
        // shown.
        m_messages->queueAnswer(MessageAnswer::Cancel);
        m_window->close();
        QVERIFY(m_window->isVisible());
        QVERIFY(m_ended.isEmpty());
        QCOMPARE(m_messages->shown().size(), 1);
        const Message asked = m_messages->shown()[0];
        QCOMPARE(asked.text, QString("关闭软件，请点击‘确定’\r\n\r\n继续使用，请点击‘取消’"));
        QCOMPARE(asked.title, QString("是否退出软件？"));
        QCOMPARE(asked.icon, MessageIcon::Question);
        QCOMPARE(asked.buttons, MessageButtons::OkCancel);

        // The second close is answered with Ok, and the program ends once with code 0; m_ended
        // equals {0}, so the cancelled close added nothing.
        m_messages->queueAnswer(MessageAnswer::Ok);
        m_window->close();
        QCOMPARE(m_ended, QList<int>{0});
    }

    // Unlike the system close, both of these routes end the program with code 0 without showing
    // any message.
    void closeButtonAndExitItemEndAtOnce_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("close button") << false;
        QTest::newRow("退出软件") << true;
    }
    void closeButtonAndExitItemEndAtOnce()
    {
        QFETCH(bool, fromMenu);
        if (fromMenu) {
            // Every action with this text is triggered, so two matching actions would end the
            // program twice and fail the compare against {0}.
            for (QAction *action : m_window->findChildren<QAction *>()) {
                if (action->text() == QStringLiteral("退出软件"))
                    action->trigger();
            }
        } else {
            button("关闭软件按钮")->click();
        }
        QCOMPARE(m_ended, QList<int>{0});
        QVERIFY(m_messages->shown().isEmpty());
    }

    void menuButtonPopsTheMenuUnderItself()
    {
        // With the window at the origin, the global coordinates that are compared do not depend on
        // where the window manager placed it.
        m_window->move(0, 0);
        PictureButton *menuButton = button("菜单按钮");
        QCOMPARE(menuButton->toolTip(), QString("菜单"));
        menuButton->click();
        auto *menu = m_window->findChild<ProgramMenu *>();
        QTRY_VERIFY(menu->isVisible());
        // The menu's top edge must be at window-local y 8 + 15 = 23, mapped to global coordinates,
        // and its left edge no further right than window-local x 671.
        QCOMPARE(menu->pos().y(), m_window->mapToGlobal(QPoint(0, 8 + 15)).y());
        QVERIFY(menu->pos().x() <= m_window->mapToGlobal(QPoint(671, 0)).x());
        menu->hide();
    }

    void showMainWindowRestoresAndCentres()
    {
        // Centring uses the fake screen: (1920 - 737) / 2 = 591 and (1080 - 440) / 2 = 320, so the
        // window must be at (591, 320) and keep its 737x440 size.
        m_system->screen = QSize(1920, 1080);
        m_window->showMinimized();
        ShowMainWindow();
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimized());
        QCOMPARE(m_window->pos(), QPoint((1920 - 737) / 2, (1080 - 440) / 2));
        QCOMPARE(m_window->size(), QSize(737, 440));
    }

    void menuHidesAndShowsTheWindowWithoutATray()
    {
        m_system->screen = QSize(1001, 801);
        auto trigger = [this](const QString &text) {
            for (QAction *action : m_window->findChildren<QAction *>()) {
                if (action->text() == text)
                    action->trigger();
            }
        };
        // No tray here (the offscreen platform has none): hiding must leave a way back, so it minimises.
        trigger("隐藏软件");
        QVERIFY(m_window->isMinimized());
        trigger("显示软件");
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimized());
        // Odd screen sizes round down: (1001 - 737) / 2 = 132 and (801 - 440) / 2 = 180.
        QCOMPARE(m_window->pos(), QPoint((1001 - 737) / 2, (801 - 440) / 2));
    }

    void launcherTilesSitOnTheGridAndSayWhatTheyAre()
    {
        // Left edges of the five grid columns and top edges of the three rows, indexed by the
        // tile's 1-based column and row.
        const int columns[] = {14, 133, 252, 371, 490};
        const int rows[] = {15, 120, 225};
        int count = 0;
        for (const LauncherTile &tile : LauncherTiles()) {
            PictureButton *tileButton = button(tile.control);
            QVERIFY2(tileButton, tile.control);
            ++count;
            // One tile sits at x 491; every other tile uses columns[column - 1], so column 3 gives
            // x 252.
            const int x = std::string_view(tile.control) == "淘宝留言板按钮" ? 491 : columns[tile.column - 1];
            QCOMPARE(tileButton->geometry(), QRect(x, rows[tile.row - 1], 100, 100));
            QCOMPARE(tileButton->accessibleName(), QString::fromUtf8(tile.shortName));
            // A tile naming a tool is enabled only when that tool is registered. A tile with no
            // tool is always enabled and shows its short name. An unregistered tool shows the
            // coming-soon tip instead.
            const bool built = tile.tool && HasTool(QString::fromLatin1(tile.tool));
            QCOMPARE(tileButton->isEnabled(), built || !tile.tool);
            QCOMPARE(tileButton->toolTip(),
                     built || !tile.tool ? QString::fromUtf8(tile.shortName) : QString("即将推出"));
        }
        // The table must hold exactly 56 tiles, and each of them must exist as a button.
        QCOMPARE(count, 56);
    }

    void aSecondClickRaisesTheOpenTool()
    {
        PictureButton *tile = button("固定背景按钮");
        tile->click();
        // The second click must bring the open tool forward, not open another copy.
        tile->click();
        QCOMPARE(openToolWindows("生成天猫淘宝固定背景代码").size(), 1);
    }

    void closingAToolBringsTheMainWindowBack()
    {
        m_system->screen = QSize(1920, 1080);
        button("固定背景按钮")->click();
        QWidget *tool = openToolWindows("生成天猫淘宝固定背景代码").value(0);
        QVERIFY(tool);
        // The main window is hidden first, so the test proves that closing the tool brought it
        // back, centred at (591, 320) on the 1920x1080 fake screen.
        m_window->hide();
        tool->close();
        QTRY_VERIFY(m_window->isVisible());
        QCOMPARE(m_window->pos(), QPoint((1920 - 737) / 2, (1080 - 440) / 2));
        // Reopening after the close opens a fresh window.
        button("固定背景按钮")->click();
        QCOMPARE(openToolWindows("生成天猫淘宝固定背景代码").size(), 1);
    }

    void titleButtonsHaveTheirTips()
    {
        QCOMPARE(button("最小化按钮")->toolTip(), QString("最小化"));
        QCOMPARE(button("关闭软件按钮")->toolTip(), QString("关闭软件"));
        QCOMPARE(button("软件设置按钮")->toolTip(), QString("帮助说明"));
        QCOMPARE(button("软件设置按钮")->geometry(), QRect(96, 416, 12, 12));
    }
};

static int RunMainWindowTest(int argc, char *argv[])
{
    // Qt requires this attribute to be set before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

// The runner builds its own QApplication before handing this test object to QTest::qExec.
KELVANE_TEST_ENTRY(MainWindowTest, &RunMainWindowTest)

#include "MainWindowTest.moc"
