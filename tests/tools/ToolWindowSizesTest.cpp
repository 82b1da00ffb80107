/*
 * Opens each registered tool window and checks that it shows at its givenSize, and that nothing
 * moves when it shows its first generated code or after scripted button clicks. Every test goes
 * through open, which installs the recording desktop on the shared temporary directory, creates
 * the tool by name, takes ownership, and waits until the window is exposed. The first-generation
 * test records where each visible line edit, plain text edit and push button sits in window
 * coordinates, calls showGenerated, and compares again. The click test reads the window size once
 * after opening and again after each listed click.
 */
#include "support/TestMain.h"
#include "platform/doubles/RecordingServices.h"
#include "core/Settings.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSet>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QAction>
#include <QTest>
#include <memory>

using namespace kelvane;

// Each window opens at its given size and keeps it, also when its controls change what they show.
class ToolWindowSizesTest final : public QObject {
    Q_OBJECT

private:
    // One temporary directory per test object, handed to InstallRecordingDesktop on each open, so
    // all windows opened in one run share it.
    QTemporaryDir m_data;

    // Returns null if the registry has no tool by that name or the window is never exposed; each
    // caller checks the result with QVERIFY before using it.
    std::unique_ptr<ToolWindow> open(const QString &name)
    {
        // Installed before CreateTool so the window is built against the recording services and
        // this run's data path.
        InstallRecordingDesktop(m_data.path());
        std::unique_ptr<ToolWindow> window(CreateTool(name));
        if (!window)
            return nullptr;
        // The unique_ptr owns the window, so it must not delete itself on close; otherwise the
        // pointer would dangle and the window would be deleted twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        // Lets pending layout and resize events run, so the size read next is the settled one and
        // not the one from just after show.
        QCoreApplication::processEvents();
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Windows that fetch their sample pictures as they open ask a closed loopback port, never the internet.
        ProgramSettings().set(setting::HttpProxy, QStringLiteral("http://127.0.0.1:9"));
    }

    // Collects each mismatch instead of failing at the first, so one run names every tool whose
    // size is wrong, e.g. "X opens at 800x620, given 754x462".
    void everyToolOpensAtItsGivenSize()
    {
        QStringList grown;
        for (const ToolEntry &entry : AllTools()) {
            std::unique_ptr<ToolWindow> window = open(QString::fromLatin1(entry.name));
            // A tool the registry lists but cannot open fails here, with its name as the message.
            QVERIFY2(window, entry.name);
            if (window->size() != window->givenSize())
                grown << QStringLiteral("%1 opens at %2x%3, given %4x%5")
                             .arg(QString::fromLatin1(entry.name))
                             .arg(window->width())
                             .arg(window->height())
                             .arg(window->givenSize().width())
                             .arg(window->givenSize().height());
        }
        QVERIFY2(grown.isEmpty(), qPrintable(grown.join(QStringLiteral("; "))));
    }

    // The first code a window makes brings its "预览效果" button: the window keeps its size, and its boxes keep
    // their places: the button stands in the window from the start, disabled until there is code, its caption whole.
    void theFirstGenerationMovesNothing_data()
    {
        // One row per registry entry, named after the tool, so a failure names the window it
        // happened in.
        QTest::addColumn<QString>("tool");
        for (const ToolEntry &entry : AllTools())
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
    }
    void theFirstGenerationMovesNothing()
    {
        QFETCH(QString, tool);
        std::unique_ptr<ToolWindow> window = open(tool);
        QVERIFY(window);
        // Windows that make no shop code offer no preview, and the code preview has its own button.
        if (!window->findChild<QAction *>(QStringLiteral("预览效果动作")) || tool == QLatin1String("CodePreviewWindow"))
            QSKIP("no preview button comes with this window's results");
        auto *button = window->findChild<QPushButton *>(QStringLiteral("预览效果按钮"));
        QVERIFY(button);
        // isVisibleTo(window) checks visibility relative to the window itself, so the button must
        // be laid out from the start and not shown later, even before any code exists.
        QVERIFY(button->isVisibleTo(window.get()));
        QVERIFY(!button->isEnabled());
        // A width below sizeHint would clip the caption, so this holds the "caption whole" rule;
        // the message gives the actual width.
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(QString::number(button->width())));
        const QSize before = window->size();
        QHash<QWidget *, QRect> places;
        // Takes each visible line edit, plain text edit and push button and records its top-left
        // mapped into window coordinates together with its size, keyed by the widget pointer.
        for (QWidget *box : window->findChildren<QWidget *>()) {
            if ((qobject_cast<QLineEdit *>(box) || qobject_cast<QPlainTextEdit *>(box) ||
                 qobject_cast<QPushButton *>(box)) &&
                box->isVisibleTo(window.get()))
                places.insert(box, QRect(box->mapTo(window.get(), QPoint(0, 0)), box->size()));
        }
        // A short HTML snippet stands in for generated code; the events are processed afterwards
        // so any layout change it causes has been applied before the comparison.
        window->showGenerated(QStringLiteral("<p>代码</p>"));
        QCoreApplication::processEvents();
        QVERIFY(button->isEnabled());
        QStringList moved;
        if (window->size() != before)
            moved << QStringLiteral("the window grew");
        // Each recorded widget is mapped again and compared with its earlier rectangle; moved
        // widgets are listed by objectName, so an unnamed one shows up as an empty entry.
        for (auto place = places.cbegin(); place != places.cend(); ++place) {
            const QRect now(place.key()->mapTo(window.get(), QPoint(0, 0)), place.key()->size());
            if (now != place.value())
                moved << place.key()->objectName();
        }
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral(", "))));
    }

    void sizesAfterClicks_data()
    {
        // Each row gives a tool, the exact size it must open at, and the object names of buttons
        // clicked in order; an empty list checks the opening size alone.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("activity module, 990 chosen and back")
            << "ActivityModuleTool" << QSize(1050, 746) << QStringList{"天猫990单选框", "淘宝950单选框"};
        QTest::newRow("general carousel") << "GeneralCarouselTool" << QSize(754, 462) << QStringList{};
        QTest::newRow("custom carousel, thumbnail row shown")
            << "CustomCarouselTool" << QSize(754, 462) << QStringList{"缩略图轮播单选框"};
        QTest::newRow("sidebar carousel") << "SidebarCarouselTool" << QSize(734, 413) << QStringList{};
        QTest::newRow("main-image downloader") << "MainImageDownloader" << QSize(376, 168) << QStringList{};
        QTest::newRow("description downloader") << "DescriptionImageDownloader" << QSize(363, 159) << QStringList{};
    }
    void sizesAfterClicks()
    {
        QFETCH(QString, tool);
        QFETCH(QSize, size);
        QFETCH(QStringList, clicks);
        std::unique_ptr<ToolWindow> window = open(tool);
        QVERIFY(window);
        QCOMPARE(window->size(), size);
        // The size is checked after each click, with events processed first, so a toggle that
        // shows or hides rows (like the thumbnail row) cannot grow the window even for a moment.
        for (const QString &name : clicks) {
            auto *button = window->findChild<QAbstractButton *>(name);
            QVERIFY2(button, qPrintable(name));
            button->click();
            QCoreApplication::processEvents();
            QCOMPARE(window->size(), size);
        }
    }
};

KELVANE_TEST_MAIN(ToolWindowSizesTest)
#include "ToolWindowSizesTest.moc"
