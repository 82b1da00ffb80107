/*
 * Opens the positioner tool windows in this process and drives their widgets with QTest. It checks
 * drags, typed and stepped boxes, scroll ranges, failed pictures and closing while work is under
 * way. A recording desktop collects shown messages and clipboard copies. One LoopbackServer serves
 * the test pictures, plus routes that stall or answer late. init resets the settings before each
 * test and points every sample picture at the 1600x400 poster, so each window starts from the same
 * pictures. cleanup closes every window and gives the close events time to run.
 */
#include "support/TestMain.h"
#include "TestPictures.h"
#include "core/Settings.h"
#include "platform/doubles/RecordingServices.h"
#include "support/LoopbackServer.h"
#include "toolkit/DraggablePicture.h"
#include "toolkit/PictureFetch.h"
#include "toolkit/PosterCanvas.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

using namespace kelvane;
using kelvane::testing::LoopbackServer;
using kelvane::testing::PngPicture;

namespace {

QString text(QWidget *window, const char *box) { return window->findChild<QLineEdit *>(box)->text(); }

// A left-button drag of the picture by the distance, as a user does it: press, move, release.
void Drag(DraggablePicture *picture, QPoint by)
{
    // The press lands inside the picture; the release is offset by the distance, e.g. by (30, 12)
    // releases at (35, 17).
    const QPoint hold(5, 5);
    QTest::mousePress(picture, Qt::LeftButton, {}, hold);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, hold + by);
}

}  // namespace

// The positioners opened in the program's own process: dragging, scrolling, closing while work runs.
class PositionerWindowsTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;
    // Replaced in initTestCase by what InstallRecordingDesktop returns; its messages and clipboard
    // record what the program showed and copied.
    RecordingDesktop m_desktop{};
    // Lives for the whole case, so its request log also holds the requests of earlier tests.
    LoopbackServer m_server;
    QTemporaryDir m_pictures;

    // The macros return from the function that holds them, so they sit in a void lambda, since
    // open itself returns a value. On failure the failure is recorded and the window is still
    // returned.
    QPointer<ToolWindow> open(const QString &tool)
    {
        QPointer<ToolWindow> window = CreateTool(tool);
        window->show();
        [&] {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // Waits until the window's first picture loads are over, so a test starts from a
            // settled window.
            QTRY_VERIFY(!window->isBusy());
        }();
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_desktop = InstallRecordingDesktop(m_data.path());
        QFile poster(m_pictures.filePath("poster.png"));
        QVERIFY(poster.open(QIODevice::WriteOnly));
        poster.write(PngPicture(1600, 400));
        poster.close();
        QFile button(m_pictures.filePath("half-clear.png"));
        QVERIFY(button.open(QIODevice::WriteOnly));
        // A 40x20 red picture with the fourth argument set; failedPicturesAreMarked reads its left
        // side as white and its right side as red.
        button.write(PngPicture(40, 20, Qt::red, true));
        button.close();
        m_server.serveFolder(m_pictures.path());
        LoopbackServer::Response stall;
        stall.stall = true;
        m_server.setRoute("/stalled.png", stall);
        // The closable layer template never answers, so a generation started in closingDuringWork
        // stays busy.
        m_server.setRoute("/ruanjian/2.2/guanbiceng_daima.txt", stall);
        LoopbackServer::Response slow{200, PngPicture(1921, 700), {{"Content-Type", "image/png"}}};
        // The 1921x700 picture arrives after 1500 ms, long enough to click while it is still
        // loading.
        slow.delayMs = 1500;
        m_server.setRoute("/slow.png", slow);
    }
    void init()
    {
        ProgramSettings().reset();
        ProgramSettings().set(setting::TemplateServer, m_server.baseUrl());
        // The casts give the braced list one element type, since the five settings are of
        // different types.
        for (const SettingDefinition *sample :
             {static_cast<const SettingDefinition *>(&setting::ClosableLayerSamplePoster),
              static_cast<const SettingDefinition *>(&setting::ClosableLayerSampleImage),
              static_cast<const SettingDefinition *>(&setting::ClosableLayerSampleCloseButton),
              static_cast<const SettingDefinition *>(&setting::ClosableLayerSampleExpandButton),
              static_cast<const SettingDefinition *>(&setting::VideoPosterSamplePoster)})
            ProgramSettings().set(*sample, m_server.url("/poster.png"));
    }
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        // Lets the close events run before the next test.
        QTest::qWait(20);
    }

    void scrollRanges_data()
    {
        QTest::addColumn<QSize>("poster");
        QTest::addColumn<int>("across");
        QTest::addColumn<bool>("acrossOn");
        QTest::addColumn<int>("down");
        QTest::addColumn<bool>("downOn");
        QTest::newRow("inside the view: range of 1, off") << QSize(800, 300) << 1 << false << 1 << false;
        QTest::newRow("exactly the usable size") << QSize(984, 484) << 1 << false << 1 << false;
        QTest::newRow("one pixel over") << QSize(985, 485) << 1 << true << 1 << true;
        QTest::newRow("a full-width poster") << QSize(1920, 600) << 936 << true << 116 << true;
    }
    void scrollRanges()
    {
        QFETCH(QSize, poster);
        QFETCH(int, across);
        QFETCH(bool, acrossOn);
        QFETCH(int, down);
        QFETCH(bool, downOn);
        PosterCanvas view("画板");
        // Setting a stray range and value first shows that showPoster sets both afresh.
        view.horizontalBar()->setRange(0, 5000);
        view.horizontalBar()->setValue(300);
        QImage image(poster, QImage::Format_RGB32);
        image.fill(Qt::blue);
        view.showPoster(image);
        QCOMPARE(view.canvas()->geometry(), QRect(QPoint(0, 0), poster));
        // The rows' numbers imply a usable view of 984x484. At 985x485 the poster is one pixel
        // over, so the maximum is 1 and the bars are on. A 1920x600 poster gives 1920 - 984 = 936
        // and 600 - 484 = 116. A poster that fits keeps a maximum of 1 with the bar off.
        QCOMPARE(view.horizontalBar()->value(), 0);
        QCOMPARE(view.horizontalBar()->maximum(), across);
        QCOMPARE(view.horizontalBar()->isEnabled(), acrossOn);
        QCOMPARE(view.verticalBar()->maximum(), down);
        QCOMPARE(view.verticalBar()->isEnabled(), downOn);
        view.horizontalBar()->setValue(1);
        view.verticalBar()->setValue(1);
        // A value of 1 moves the canvas by one pixel even on rows where the bars are off.
        QCOMPARE(view.canvas()->pos(), QPoint(-1, -1));
    }

    // Each drag writes the boxes; overlapping buttons go together, separate ones alone.
    void closableLayerDrags_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("by");
        // Mode 0 links the two buttons and mode 1 keeps them apart. The layer starts at (460, 50),
        // and each button box holds an offset from the layer, so dragging close by (30, 12) puts
        // the button at (490, 62).
        QTest::addColumn<QStringList>("boxes");  // layer left, top; close left, top; expand left, top
        QTest::addColumn<QPoint>("closeAt");
        QTest::addColumn<QPoint>("expandAt");
        QTest::newRow("close button, overlapping")
            << "图片框_关闭按钮" << 0 << QPoint(30, 12) << QStringList{"460", "50", "30", "12", "30", "12"}
            << QPoint(490, 62) << QPoint(490, 62);
        QTest::newRow("close button, separate")
            << "图片框_关闭按钮" << 1 << QPoint(30, 12) << QStringList{"460", "50", "30", "12", "0", "0"}
            << QPoint(490, 62) << QPoint(460, 50);
        QTest::newRow("expand button, overlapping, before the layer's edge")
            << "图片框_展开按钮" << 0 << QPoint(-10, 5) << QStringList{"460", "50", "-10", "5", "-10", "5"}
            << QPoint(450, 55) << QPoint(450, 55);
        QTest::newRow("expand button, separate")
            << "图片框_展开按钮" << 1 << QPoint(-10, 5) << QStringList{"460", "50", "0", "0", "-10", "5"}
            << QPoint(460, 50) << QPoint(450, 55);
        // The layer moves by (40, 20) to (500, 70); the button offsets stay 0, so both buttons
        // land on the layer's new corner.
        QTest::newRow("layer: the buttons go with it")
            << "图片框_关闭层内容" << 0 << QPoint(40, 20) << QStringList{"500", "70", "0", "0", "0", "0"}
            << QPoint(500, 70) << QPoint(500, 70);
    }
    void closableLayerDrags()
    {
        QFETCH(QString, picture);
        QFETCH(int, mode);
        QFETCH(QPoint, by);
        QFETCH(QStringList, boxes);
        QFETCH(QPoint, closeAt);
        QFETCH(QPoint, expandAt);
        const qsizetype messages = m_desktop.messages->shown().size();
        QPointer<ToolWindow> window = open("ClosableLayerTool");
        window->findChild<QComboBox *>("组合框_按钮")->setCurrentIndex(mode);
        Drag(window->findChild<DraggablePicture *>(picture), by);
        const QStringList seen{text(window, "编辑框_关闭层距海报左"),   text(window, "编辑框_关闭层距海报顶"),
                               text(window, "编辑框_关闭按钮距海报左"), text(window, "编辑框_关闭按钮距海报顶"),
                               text(window, "编辑框_展开按钮距海报左"), text(window, "编辑框_展开按钮距海报顶")};
        QCOMPARE(seen, boxes);
        QCOMPARE(window->findChild<DraggablePicture *>("图片框_关闭按钮")->pos(), closeAt);
        QCOMPARE(window->findChild<DraggablePicture *>("图片框_展开按钮")->pos(), expandAt);
        // No message may be shown by a drag inside the poster.
        QCOMPARE(m_desktop.messages->shown().size(), messages);
    }

    // Typed places and sizes move the pictures; a typed layer place carries the buttons.
    void closableLayerFollowsTypedBoxes()
    {
        QPointer<ToolWindow> window = open("ClosableLayerTool");
        auto *layer = window->findChild<DraggablePicture *>("图片框_关闭层内容");
        auto *close = window->findChild<DraggablePicture *>("图片框_关闭按钮");
        auto *expand = window->findChild<DraggablePicture *>("图片框_展开按钮");
        QCOMPARE(layer->geometry(), QRect(460, 50, 612, 220));
        // 460 + 15 = 475; with the buttons overlapping, the expand picture follows to 475 while
        // its own box stays 0.
        window->findChild<QLineEdit *>("编辑框_关闭按钮距海报左")->setText("15");
        QCOMPARE(close->x(), 475);
        QCOMPARE(expand->x(), 475);  // overlapping: the other picture follows, its box does not
        QCOMPARE(text(window, "编辑框_展开按钮距海报左"), QString("0"));
        // "100px" is read as 100. The buttons are then placed from their own boxes: close at 100 +
        // 15 = 115, expand at 100 + 0.
        window->findChild<QLineEdit *>("编辑框_关闭层距海报左")->setText("100px");
        QCOMPARE(layer->x(), 100);
        QCOMPARE(close->x(), 115);
        QCOMPARE(expand->x(), 100);
        // 33.9 becomes 33, cut rather than rounded.
        window->findChild<QLineEdit *>("编辑框_关闭层宽度")->setText("33.9");
        QCOMPARE(layer->width(), 33);
    }

    void videoPlayerDrags()
    {
        const qsizetype messages = m_desktop.messages->shown().size();
        QPointer<ToolWindow> window = open("VideoPosterPositioner");
        auto *player = window->findChild<DraggablePicture *>("视频图片框");
        QCOMPARE(player->geometry(), QRect(460, 50, 350, 300));
        // 460 + 20 = 480 and 50 + 30 = 80.
        Drag(player, QPoint(20, 30));
        QCOMPARE(text(window, "视频距离海报左边编辑框"), QString("480"));
        QCOMPARE(text(window, "视频距离海报顶边编辑框"), QString("80"));
        QCOMPARE(m_desktop.messages->shown().size(), messages);
        // Past the poster's left edge: the place is refused and reset, as when typed.
        Drag(player, QPoint(-500, 0));
        QCOMPARE(m_desktop.messages->shown().size(), messages + 1);
        QCOMPARE(m_desktop.messages->shown().last().text, QString("视频不能超过海报范围哦！"));
        QCOMPARE(text(window, "视频距离海报左边编辑框"), QString("100"));
        QCOMPARE(player->pos(), QPoint(100, 80));
    }

    // Up and Down (Shift: by ten) and the wheel step a place or size box, each step a typed change.
    void placeBoxesStepWithKeys()
    {
        QPointer<ToolWindow> window = open("VideoPosterPositioner");
        auto *left = window->findChild<QLineEdit *>("视频距离海报左边编辑框");
        auto *player = window->findChild<DraggablePicture *>("视频图片框");
        // Up adds 1 (460 to 461); Shift with Down takes 10 (461 to 451).
        QTest::keyClick(left, Qt::Key_Up);
        QCOMPARE(left->text(), QString("461"));
        QCOMPARE(player->x(), 461);
        QTest::keyClick(left, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(left->text(), QString("451"));
        // An angle delta of 120 upward is one wheel notch, which adds 1 (451 to 452), and the
        // player follows.
        QWheelEvent wheel(QPointF(5, 5), left->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(left, &wheel);
        QCOMPARE(left->text(), QString("452"));
        QCOMPARE(player->x(), 452);
        auto *width = window->findChild<QLineEdit *>("定位视频宽度编辑框");
        // Stepping the width box resizes the player, 350 to 349.
        QTest::keyClick(width, Qt::Key_Down);
        QCOMPARE(player->width(), 349);
    }

    // A failed picture keeps what was shown and is framed red with a tip until a load succeeds; the close
    // button's see-through parts are laid on white.
    void failedPicturesAreMarked()
    {
        QPointer<ToolWindow> window = open("ClosableLayerTool");
        auto *layer = window->findChild<DraggablePicture *>("图片框_关闭层内容");
        QVERIFY(!layer->failed());
        QCOMPARE(layer->image().size(), QSize(1600, 400));
        // The missing picture keeps the 1600x400 poster image and leaves the width box at 612,
        // which was set before any load.
        window->findChild<QLineEdit *>("编辑框_关闭层图片")->setText(m_server.url("/missing.png"));
        QVERIFY(window->isBusy());
        QTRY_VERIFY(!window->isBusy());
        QVERIFY(layer->failed());
        QCOMPARE(layer->toolTip(), QString("图片加载失败，请检查图片地址"));
        QCOMPARE(layer->image().size(), QSize(1600, 400));
        QCOMPARE(text(window, "编辑框_关闭层宽度"), QString("612"));

        window->findChild<QLineEdit *>("编辑框_关闭按钮图片")->setText(m_server.url("/half-clear.png"));
        // Both are loaded before waiting; after success the width box follows the loaded layer
        // picture, 1600 wide.
        window->findChild<QLineEdit *>("编辑框_关闭层图片")->setText(m_server.url("/poster.png"));
        QTRY_VERIFY(!window->isBusy());
        QVERIFY(!layer->failed());
        QCOMPARE(layer->toolTip(), QString("关闭层内容"));
        QCOMPARE(text(window, "编辑框_关闭层宽度"), QString("1600"));
        const QImage close = window->findChild<DraggablePicture *>("图片框_关闭按钮")->image();
        QCOMPARE(close.size(), QSize(40, 20));
        // Pixel (5, 10) lies in the see-through side and must read near white; (35, 10) must stay
        // red.
        QVERIFY(qGray(close.pixel(5, 10)) > 240);
        QVERIFY(qRed(close.pixel(35, 10)) > 200 && qGreen(close.pixel(35, 10)) < 60);
        QCOMPARE(text(window, "编辑框_关闭层按钮宽度"), QString("40"));

        // A poster that fails is framed red over the canvas it fills, not under it.
        auto *view = window->findChild<PosterCanvas *>();
        auto *frame = view->findChild<QWidget *>("海报加载失败框");
        QVERIFY(frame && !frame->isVisible());
        window->findChild<QLineEdit *>("背景海报地址编辑框")->setText(m_server.url("/missing.png"));
        QTRY_VERIFY(!window->isBusy());
        QVERIFY(frame->isVisible());
        // As the last child, the frame is stacked above the canvas, and its geometry covers the
        // whole view.
        QCOMPARE(view->children().last(), frame);
        QCOMPARE(frame->geometry(), view->rect());
    }

    // The size boxes follow a poster once it has loaded: a click while it loads would copy the old poster's
    // size with the new address, so it is refused until the poster is there.
    void generationWaitsForThePoster_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("generate");
        QTest::newRow("video poster") << "VideoPosterPositioner" << "海报地址编辑框" << "定位海报宽度编辑框"
                                      << "定位海报高度编辑框" << "点击生成定位视频海报按钮";
        QTest::newRow("closable layer") << "ClosableLayerTool" << "背景海报地址编辑框" << "背景海报宽度编辑框"
                                        << "背景海报高度编辑框" << "按钮_点击生成可关闭代码";
    }
    void generationWaitsForThePoster()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, generate);
        QPointer<ToolWindow> window = open(name);
        const qsizetype messages = m_desktop.messages->shown().size();
        const qsizetype copies = m_desktop.clipboard->history().size();
        window->findChild<QLineEdit *>(address)->setText(m_server.url("/slow.png"));
        // Waits past the address box's quiet period plus a margin, so the slow fetch is under way
        // when the button is clicked.
        QTest::qWait(PictureFetch::QuietMilliseconds + 200);
        window->findChild<QPushButton *>(generate)->click();
        QCOMPARE(m_desktop.messages->shown().size(), messages + 1);
        QCOMPARE(m_desktop.messages->shown().last().text, QString("图片加载中，请稍候"));
        QCOMPARE(m_desktop.clipboard->history().size(), copies);
        // The slow picture takes 1500 ms, so this waits well beyond that before checking that the
        // size boxes took 1921x700.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isBusy(), 10000);
        QCOMPARE(text(window, qPrintable(width)), QString("1921"));
        QCOMPARE(text(window, qPrintable(height)), QString("700"));
    }

    // A window closed while its pictures or its template still load goes without a crash and leaves nothing.
    void closingDuringWork_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("generate");
        QTest::newRow("closable layer loading its pictures") << "ClosableLayerTool" << false;
        QTest::newRow("closable layer generating") << "ClosableLayerTool" << true;
        QTest::newRow("video poster loading its poster") << "VideoPosterPositioner" << false;
    }
    void closingDuringWork()
    {
        QFETCH(QString, tool);
        QFETCH(bool, generate);
        if (!generate) {
            // Set before the window opens, so its first picture load goes to the stalled route and
            // never ends.
            ProgramSettings().set(setting::ClosableLayerSampleImage, m_server.url("/stalled.png"));
            ProgramSettings().set(setting::VideoPosterSamplePoster, m_server.url("/stalled.png"));
        }
        const qsizetype clipboardBefore = m_desktop.clipboard->history().size();
        const auto requestsBefore = m_server.requests();
        // Counted before the window opens because m_server keeps requests from earlier tests; only
        // a new stalled request proves this window is waiting.
        const auto stalledBefore = std::count_if(requestsBefore.begin(), requestsBefore.end(),
                                                 [](const auto &request) { return request.target == "/stalled.png"; });
        QPointer<ToolWindow> window = CreateTool(tool);
        window->show();
        if (generate) {
            // The generate row first lets the picture loads finish, so the busy state that follows
            // comes from the stalled template request alone.
            QTRY_VERIFY(!window->isBusy());
            window->findChild<QPushButton *>("按钮_点击生成可关闭代码")->click();
            QTRY_COMPARE(m_server.requests().last().target, QByteArray("/ruanjian/2.2/guanbiceng_daima.txt"));
        } else {
            auto stalled = [this] {
                const auto requests = m_server.requests();
                return std::count_if(requests.begin(), requests.end(),
                                     [](const auto &request) { return request.target == "/stalled.png"; });
            };
            QTRY_VERIFY(stalled() > stalledBefore);
        }
        QVERIFY(window->isBusy());
        window->close();
        // The QPointer turns null only once the window has been destroyed.
        QTRY_VERIFY(!window);
        QTest::qWait(100);
        QCOMPARE(m_desktop.clipboard->history().size(), clipboardBefore);
        // No "pictures-*" folder may be left in the data path once the window is gone.
        QVERIFY(QDir(m_data.path()).entryList({"pictures-*"}, QDir::Dirs).isEmpty());
    }
};

KELVANE_TEST_MAIN(PositionerWindowsTest)
#include "PositionerWindowsTest.moc"
