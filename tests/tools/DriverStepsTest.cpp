/*
 * Runs the command-line Driver on this test's own application and tests the user-action helpers
 * directly on widgets built here. parse adds --data-dir with a temporary folder to each option
 * list and aborts the run on a parse error. The driver tests check the --clipboard option and that
 * a window closes as its report is taken, stopping a download that hangs. The helper tests cover
 * hovering at a point, ReportRows and DumpControl text for tables and trees, SetAsUser on tables
 * and tab widgets, PickColorAsUser with a fixed colour chooser, and CanReach on hidden and
 * disabled controls.
 */
#include "support/TestMain.h"
#include "cli/Driver.h"
#include "cli/DriverOptions.h"
#include "cli/UserActions.h"
#include "platform/Services.h"
#include "platform/doubles/RecordingServices.h"
#include "support/MarketplaceServer.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/ColorPickerButton.h"
#include "toolkit/ToolWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace kelvane;
using namespace kelvane::testing;

// Driver steps whose effect shows inside the process rather than in the report: the driver runs here, on
// this test's application, so the services it installed can be asked afterwards.
class DriverStepsTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_data;

    // Every option list starts with --data-dir pointing at the temporary folder, so driver runs
    // never use a real data folder.
    DriverOptions parse(const QStringList &arguments)
    {
        // qFatal ends the whole test run with the parser's message, since a test cannot go on
        // without options.
        const ParsedOptions parsed = ParseDriverOptions(QStringList{"--data-dir", m_data.path()} + arguments);
        if (!parsed.options)
            qFatal("%s", qPrintable(parsed.error));
        return *parsed.options;
    }

private Q_SLOTS:
    void clipboardHoldsTheGivenTextAsTheWindowOpens()
    {
        // The text holds CRLF and Chinese characters; it must arrive in the clipboard unchanged.
        Driver driver(parse({"--clipboard", "从别处复制的\r\n两行", "FixedBackgroundTool"}));
        QCOMPARE(driver.run(), 0);
        QCOMPARE(Services::clipboard().text(), QString("从别处复制的\r\n两行"));
        // The program put nothing there itself.
        QCOMPARE(driver.report().value("clipboard").type(), QJsonValue::Null);
        QCOMPARE(driver.report().value("clipboardHistory").toArray().size(), 0);
    }

    void clipboardTextMayBeEmpty()
    {
        // An empty string is accepted as a value for --clipboard rather than read as a missing
        // argument.
        Driver driver(parse({"--clipboard", "", "FixedBackgroundTool"}));
        QCOMPARE(driver.run(), 0);
        QCOMPARE(Services::clipboard().text(), QString());
    }

    // The report is taken, then the window is closed as a user would close it: a download still under way
    // stops with it instead of running on to its timeout.
    void theWindowClosesWhenTheReportIsTaken()
    {
        // The item page never answers, and the settings below set a 120-second HTTP timeout, so
        // the download can only end early if the window's close stops it.
        MarketplaceServer market;
        LoopbackServer::Response stalled;
        stalled.stall = true;
        market.server().setRoute("http://item.taobao.com/item.htm?id=520813250866", stalled);
        QTemporaryDir folder;
        Driver driver(parse(market.settingsArguments({"HttpTimeoutSeconds=120"}) +
                            QStringList{"MainImageDownloader", "--set",
                                        "主图宝贝地址编辑框=http://item.taobao.com/item.htm?id=520813250866", "--set",
                                        "保存路径编辑框=" + folder.path(), "--click", "一键下载主图按钮"}));
        // run returns 0 with the download still under way; the checks below show the window was
        // closed after the report was taken.
        QCOMPARE(driver.run(), 0);
        const auto windows = QApplication::topLevelWidgets();
        // Every top-level ToolWindow must be hidden; other top-level widgets are skipped.
        for (QWidget *window : windows)
            QVERIFY2(!qobject_cast<ToolWindow *>(window) || !window->isVisible(), qPrintable(window->windowTitle()));
        // Background threads end once their window closes, well before the 120-second timeout.
        QTRY_COMPARE(BackgroundRun::threadsUnderWay(), 0);
        QCOMPARE(driver.report().value("caption").toString(), QString("一键下载宝贝主图和颜色主图"));
    }

    // A hover reaches the widget under the point, in its own coordinates, as the pointer's entry and its moves
    // ending on the point; a point beyond the window is refused.
    void hoverReachesTheWidgetUnderThePoint()
    {
        QWidget window;
        window.resize(300, 200);
        auto *inner = new QWidget(&window);
        inner->setObjectName("inner");
        inner->setGeometry(100, 50, 120, 80);
        window.show();

        // Records Enter and MouseMove events for the target with their positions in the target's
        // coordinates; returning false lets every event go on to its widget.
        struct Seen : QObject {
            QList<QPair<QEvent::Type, QPoint>> events;
            QObject *target = nullptr;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (watched == target && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
                    events.append({event->type(), static_cast<QSinglePointEvent *>(event)->position().toPoint()});
                return false;
            }
        } seen;
        seen.target = inner;
        qApp->installEventFilter(&seen);
        QString error;
        // Point (130, 90) in the window falls inside inner, whose corner is at (100, 50), so inner
        // sees it at (30, 40).
        QVERIFY(HoverAsUser(&window, QPoint(130, 90), error));
        QVERIFY2(!seen.events.isEmpty(), "the widget under the point saw nothing");
        QCOMPARE(seen.events.first().first, QEvent::Enter);
        // The first recorded event is the entry and the last a move ending exactly on the point.
        QCOMPARE(seen.events.last(), qMakePair(QEvent::MouseMove, QPoint(30, 40)));
        seen.events.clear();
        // (10, 10) is outside inner, so a hover there succeeds but inner sees no event.
        QVERIFY(HoverAsUser(&window, QPoint(10, 10), error));
        QVERIFY(seen.events.isEmpty());
        qApp->removeEventFilter(&seen);

        // The window is 300 wide, so valid x runs from 0 to 299 and 300 is outside; the error
        // names the point as "300,10".
        QVERIFY(!HoverAsUser(&window, QPoint(300, 10), error));
        QVERIFY2(error.contains("300,10 is outside"), qPrintable(error));
    }

    void reportListsJoinCellsByTabAndRowsByLineFeed()
    {
        // Cell i goes to row i / 2 and column i % 2, e.g. i = 5 lands in row 2, column 1.
        QTableWidget table(3, 2);
        table.setHorizontalHeaderLabels({"名称", "地址"});
        const QStringList cells{"首页", "https://a.example/", "新品", "", "活动", "https://c.example/\t2"};
        for (int i = 0; i < cells.size(); ++i)
            table.setItem(i / 2, i % 2, new QTableWidgetItem(cells[i]));
        // Cells are joined by tabs and rows by line feeds, with no header and no trailing line
        // feed; an empty cell leaves "新品\t", and a tab inside a cell is kept, so that row reads
        // like three fields.
        QCOMPARE(ReportRows(&table), QString("首页\thttps://a.example/\n新品\t\n活动\thttps://c.example/\t2"));
        QCOMPARE(DumpControl(&table).value("text").toString(), ReportRows(&table));

        QTreeWidget tree;
        tree.setColumnCount(2);
        auto *parent = new QTreeWidgetItem(QStringList{"分类", "1"});
        parent->addChild(new QTreeWidgetItem(QStringList{"子类", "2"}));
        tree.addTopLevelItem(parent);
        tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"其他", "3"}));
        // A child row follows its parent, before the next top-level item, with no mark of depth.
        QCOMPARE(ReportRows(&tree), QString("分类\t1\n子类\t2\n其他\t3"));

        QTableWidget empty(0, 3);
        // A table with columns but no rows gives the empty string.
        QCOMPARE(ReportRows(&empty), QString());
    }

    void settingAListClicksTheFirstRowWithThatCell_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("row");
        QTest::newRow("first column") << "新品" << 1;
        QTest::newRow("second column") << "https://c.example/" << 2;
        // "同名" sits in row 0, column 1 and row 3, column 0; the first row in table order wins.
        QTest::newRow("first of two rows with the cell") << "同名" << 0;
        // Only a whole cell matches, so "新" does not find "新品".
        QTest::newRow("part of a cell is no match") << "新" << -1;
        // Header labels are not rows, so "名称" matches nothing.
        QTest::newRow("a header is no row") << "名称" << -1;
    }
    void settingAListClicksTheFirstRowWithThatCell()
    {
        QFETCH(QString, value);
        QFETCH(int, row);
        QTableWidget table(4, 2);
        table.setObjectName("导航列表");
        table.setHorizontalHeaderLabels({"名称", "地址"});
        const QStringList cells{"首页", "同名", "新品", "", "活动", "https://c.example/", "同名", "x"};
        for (int i = 0; i < cells.size(); ++i)
            table.setItem(i / 2, i % 2, new QTableWidgetItem(cells[i]));
        table.resize(400, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy clicks(&table, &QTableWidget::itemClicked);
        QString error;
        // SetAsUser returns true only when a row matched; on failure it fills error instead.
        QCOMPARE(SetAsUser(&table, value, error), row >= 0);
        if (row < 0) {
            // The error names the table by its objectName and quotes the value.
            QCOMPARE(error, "导航列表 has no entry \"" + value + "\"");
            QCOMPARE(clicks.size(), 0);
            return;
        }
        // A match selects the row and emits itemClicked once, as a user's click would.
        QCOMPARE(table.currentRow(), row);
        QCOMPARE(clicks.size(), 1);
    }

    // A tab widget is set by a tab's title, as a click on that tab: the page opens and the tab bar says so.
    void settingATabWidgetClicksTheTabWithThatTitle_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("error");
        QTest::newRow("second tab") << "展开按钮设置" << 1 << "";
        // The "&" in "&高级" is a mnemonic mark, so the title matched is "高级".
        QTest::newRow("a mnemonic mark is no part of the title") << "高级" << 2 << "";
        // On failure the current tab stays at 0, the tab shown first.
        QTest::newRow("unknown title") << "设置" << 0 << "按钮设置页 has no tab 设置";
        QTest::newRow("a disabled tab cannot be clicked")
            << "停用" << 0 << "按钮设置页: the tab 停用 cannot be clicked";
    }
    void settingATabWidgetClicksTheTabWithThatTitle()
    {
        QFETCH(QString, value);
        QFETCH(int, index);
        QFETCH(QString, error);
        QTabWidget tabs;
        tabs.setObjectName("按钮设置页");
        for (const char *title : {"关闭按钮设置", "展开按钮设置", "&高级", "停用"})
            tabs.addTab(new QWidget, title);
        // The fourth tab, 停用, is disabled, so setting it fails even though its title exists.
        tabs.setTabEnabled(3, false);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QString said;
        // said stays empty on success and holds the expected message on failure.
        QCOMPARE(SetAsUser(&tabs, value, said), error.isEmpty());
        QCOMPARE(said, error);
        // Both the tab widget and its tab bar must show the new index.
        QCOMPARE(tabs.currentIndex(), index);
        QCOMPARE(tabs.tabBar()->currentIndex(), index);
    }

    // A colour picker is set as a user would: a click on it, the colour chosen in the dialog.
    void colourPickersTakeRrggbb_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        // Only "#" followed by six hex digits is accepted; every other form is refused before any
        // dialog opens.
        QTest::newRow("upper case") << "#1A2B3C"
                                    << "#1A2B3C";
        // Lower-case digits are accepted and written in upper case.
        QTest::newRow("lower case is written upper case") << "#ff00aa"
                                                          << "#FF00AA";
        QTest::newRow("no hash") << "FF00AA"
                                 << "";
        QTest::newRow("three digits") << "#F0A"
                                      << "";
        QTest::newRow("a colour name") << "red"
                                       << "";
        QTest::newRow("eight digits") << "#FF00AA00"
                                      << "";
    }
    void colourPickersTakeRrggbb()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        // The reference is taken before the unique_ptr is moved into Services, so the test can
        // still read the titles the chooser was opened with.
        auto installed = std::make_unique<FixedColorChooser>();
        FixedColorChooser &chooser = *installed;
        Services::install(std::move(installed));
        QWidget window;
        auto *edit = new QLineEdit("#FFFFFF");
        auto *picker = new ColorPickerButton("背景颜色按钮", "选择颜色", edit);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(picker);
        window.show();
        QSignalSpy edits(edit, &QLineEdit::textChanged);
        QString error;
        // PickColorAsUser returns true only for accepted values; written is empty exactly for the
        // refused rows.
        QCOMPARE(PickColorAsUser(picker, chooser, value, error), !written.isEmpty());
        if (written.isEmpty()) {
            QCOMPARE(error, QString("背景颜色按钮 takes a colour #RRGGBB"));
            // A refused value opens no dialog, so the chooser records no title and the edit keeps
            // "#FFFFFF".
            QVERIFY(chooser.titles().isEmpty());
            QCOMPARE(edit->text(), QString("#FFFFFF"));
            return;
        }
        QCOMPARE(chooser.titles(), QStringList{"选择颜色"});
        // The dialog title is the picker's second constructor argument, and the chosen colour
        // reaches the edit in one textChanged.
        QCOMPARE(edit->text(), written);
        QCOMPARE(edits.size(), 1);
        // DumpControl reports the picker's text as the colour written to its edit.
        QCOMPARE(DumpControl(picker).value("text").toString(), written);
        // A later plain click is a user who cancels the dialog.
        QVERIFY(ClickAsUser(picker, error));
        // The edit keeps the colour set before; a cancelled dialog writes nothing.
        QCOMPARE(edit->text(), written);
    }

    void hiddenAndDisabledControlsAreOutOfReach_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("error");
        QTest::newRow("shown and enabled") << "shown"
                                           << "";
        QTest::newRow("hidden") << "hidden"
                                << "框 is hidden: a user cannot reach it";
        QTest::newRow("inside a hidden box") << "parent hidden"
                                             << "框 is hidden: a user cannot reach it";
        QTest::newRow("disabled") << "disabled"
                                  << "框 is disabled: a user cannot reach it";
        QTest::newRow("inside a disabled box") << "parent disabled"
                                               << "框 is disabled: a user cannot reach it";
        // A control on a tab page that is not open is not hidden itself, so CanReach accepts it.
        QTest::newRow("on a page not open") << "other page"
                                            << "";
    }
    void hiddenAndDisabledControlsAreOutOfReach()
    {
        QFETCH(QString, state);
        QFETCH(QString, error);
        QWidget window;
        auto *pages = new QTabWidget;
        auto *first = new QWidget;
        auto *second = new QWidget;
        auto *box = new QWidget;
        auto *edit = new QLineEdit;
        edit->setObjectName("框");
        new QVBoxLayout(box);
        box->layout()->addWidget(edit);
        new QVBoxLayout(first);
        new QVBoxLayout(second);
        (state == "other page" ? second : first)->layout()->addWidget(box);
        pages->addTab(first, "一");
        pages->addTab(second, "二");
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(pages);
        // Each state affects either the edit itself or its parent box, showing the check follows
        // the parent chain.
        if (state == "hidden")
            edit->hide();
        if (state == "parent hidden")
            box->hide();
        if (state == "disabled")
            edit->setEnabled(false);
        if (state == "parent disabled")
            box->setEnabled(false);
        window.show();
        QString said;
        // CanReach returns true only when it leaves said empty; otherwise said names the control
        // and why a user cannot reach it.
        QCOMPARE(CanReach(edit, said), error.isEmpty());
        QCOMPARE(said, error);
    }
};

KELVANE_TEST_MAIN(DriverStepsTest)
#include "DriverStepsTest.moc"
