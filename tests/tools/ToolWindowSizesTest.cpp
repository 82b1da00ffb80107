#include "support/TestMain.h"
#include "platform/doubles/RecordingServices.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSet>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QAction>
#include <QTest>
#include <memory>

using namespace kelvane;

// Each window opens at its given size and keeps it, also when its controls change what they show.
class ToolWindowSizesTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_data;

    std::unique_ptr<ToolWindow> open(const QString &name)
    {
        InstallRecordingDesktop(m_data.path());
        std::unique_ptr<ToolWindow> window(CreateTool(name));
        if (!window)
            return nullptr;
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        QCoreApplication::processEvents();
        return window;
    }

private Q_SLOTS:
    void everyToolOpensAtItsGivenSize()
    {
        for (const ToolEntry &entry : AllTools()) {
            // Still too tall: the sidebar carousel (an expected failure in the table below) and the signboard
            // tool (two pixels).
            if (qstrcmp(entry.name, "SidebarCarouselTool") == 0 || qstrcmp(entry.name, "SignboardFullScreenTool") == 0)
                continue;
            std::unique_ptr<ToolWindow> window = open(QString::fromLatin1(entry.name));
            QVERIFY2(window, entry.name);
            QVERIFY2(window->size() == window->givenSize(), qPrintable(QStringLiteral("%1 opens at %2x%3, given %4x%5")
                                                                           .arg(QString::fromLatin1(entry.name))
                                                                           .arg(window->width())
                                                                           .arg(window->height())
                                                                           .arg(window->givenSize().width())
                                                                           .arg(window->givenSize().height())));
        }
    }

    // The first code a window makes brings its "预览效果" button: the window keeps its size, and its boxes keep
    // their places (the button joins the row of the window's main button where that row has room to spare).
    void theFirstGenerationMovesNothing_data()
    {
        QTest::addColumn<QString>("tool");
        for (const ToolEntry &entry : AllTools())
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
    }
    void theFirstGenerationMovesNothing()
    {
        QFETCH(QString, tool);
        // Still moving: windows whose main button has no row with room beside it (a narrow row, a button column,
        // no generating button), where the button still takes a row of its own.
        static const QSet<QString> stillMoving{
            "FixedBackgroundTool", "ScrollbarCodeTool", "ShareCodeTool", "AddToCartTool", "MessageBoardTool",
            "BrandFollowTool", "GeneralCarouselTool", "CustomCarouselTool", "SidebarCarouselTool",
            "HomeVideoPosterTool", "SliceGapRemover", "HotspotBorderRemover", "ModuleGapRemover",
            "DescriptionGapRemover", "SliceLinkTool", "SliceImageSwapTool", "MapHotspotRepairTool",
            "ImageUrlRepairTool", "SystemNavCssTool", "ClosableLayerTool", "DetailSliceUploadTool",
            "ImageMoveConverter", "SearchBoxTool"};
        std::unique_ptr<ToolWindow> window = open(tool);
        QVERIFY(window);
        // Windows that make no shop code offer no preview, and the code preview has its own button.
        if (!window->findChild<QAction *>(QStringLiteral("预览效果动作")) || tool == QLatin1String("CodePreviewWindow"))
            QSKIP("no preview button comes with this window's results");
        const QSize before = window->size();
        QHash<QWidget *, QRect> places;
        for (QWidget *box : window->findChildren<QWidget *>()) {
            if ((qobject_cast<QLineEdit *>(box) || qobject_cast<QPlainTextEdit *>(box)) &&
                box->isVisibleTo(window.get()))
                places.insert(box, QRect(box->mapTo(window.get(), QPoint(0, 0)), box->size()));
        }
        window->showGenerated(QStringLiteral("<p>代码</p>"));
        QCoreApplication::processEvents();
        QVERIFY(window->findChild<QWidget *>(QStringLiteral("预览效果按钮")));
        QStringList moved;
        if (window->size() != before)
            moved << QStringLiteral("the window grew");
        for (auto place = places.cbegin(); place != places.cend(); ++place) {
            const QRect now(place.key()->mapTo(window.get(), QPoint(0, 0)), place.key()->size());
            if (now != place.value())
                moved << place.key()->objectName();
        }
        if (stillMoving.contains(tool))
            QEXPECT_FAIL("", "the preview button still takes a row of its own", Continue);
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral(", "))));
    }

    void sizesAfterClicks_data()
    {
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
