/*
 * Opens repair tool windows inside this process and drives them with QTest, checking captions,
 * sizes, hover hints, double-click clearing and focus. Each test opens a window through open(),
 * which creates it by name with CreateTool and keeps it in m_window until cleanup() destroys it.
 * Controls are found by object name through control(), so the names used here must match the
 * objects inside the windows. Recording message and clipboard services are installed once in
 * initTestCase, before any window is created.
 */
#include "support/TestMain.h"
#include "platform/doubles/RecordingServices.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

using namespace kelvane;

// The repair windows driven in this process, for what kelvane-cli cannot do: move the mouse over a box,
// double-click into it.
class RepairWindowsTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<ToolWindow> m_window;

    // Looks up a child of the open window by object name. qFatal ends the whole process when the
    // name is absent, so callers always get a non-null pointer and need no check.
    template <typename Control> Control *control(const char *name)
    {
        auto *found = m_window->findChild<Control *>(QString::fromUtf8(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    void open(const char *tool)
    {
        // Resetting destroys any window still held from an earlier call, so at most one tool
        // window exists at a time.
        m_window.reset(CreateTool(QString::fromUtf8(tool)));
        QVERIFY(m_window);
        // With delete-on-close off, closing the window does not delete it out from under the
        // unique_ptr, which stays its only owner.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->show();
        // Waiting for exposure makes the size and mouse checks run against a window the platform
        // has actually shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        Services::install(std::make_unique<RecordingMessages>());
        Services::install(std::make_unique<RecordingClipboard>());
    }
    // Runs after every test function, so each test starts without the previous test's window.
    void cleanup() { m_window.reset(); }

    // Each window by its name: its class, caption and initial size, kept once the window is shown.
    void windowsOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("slice gaps") << "SliceGapRemover"
                                    << "消除切片空隙、错位" << QSize(453, 313);
        QTest::newRow("hotspot borders") << "HotspotBorderRemover"
                                         << "消除热点边框" << QSize(435, 339);
        QTest::newRow("module gaps") << "ModuleGapRemover"
                                     << "天猫淘宝消除模块间隙（不能消除系统模块、基础版导航下10像素）"
                                     << QSize(515, 364);
        QTest::newRow("description gaps") << "DescriptionGapRemover"
                                          << "消除描述空隙（天猫）" << QSize(441, 295);
        QTest::newRow("slice links") << "SliceLinkTool"
                                     << "切片批量添加链接" << QSize(380, 230);
        QTest::newRow("slice pictures") << "SliceImageSwapTool"
                                        << "切片一键换图" << QSize(495, 508);
        QTest::newRow("image maps") << "MapHotspotRepairTool"
                                    << "一键修复MAP热点工具（各大平台通用）" << QSize(449, 330);
        QTest::newRow("picture addresses") << "ImageUrlRepairTool"
                                           << "修复图片地址(天猫淘宝京东通用)" << QSize(478, 266);
        QTest::newRow("prohibited words") << "ProhibitedWordFinder"
                                          << "查找违禁词" << QSize(376, 268);
        QTest::newRow("code preview") << "CodePreviewWindow"
                                      << "天猫淘宝代码效果预览" << QSize(583, 372);
    }
    void windowsOpen()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        open(name.toUtf8().constData());
        // Qt reports the class name with its namespace, hence the prefix: the row SliceGapRemover
        // must come from kelvane::SliceGapRemover.
        QCOMPARE(QString::fromLatin1(m_window->metaObject()->className()), "kelvane::" + name);
        QCOMPARE(m_window->windowTitle(), caption);
        QCOMPARE(m_window->size(), size);
    }

    // The hint follows the mouse over a box with code, without the window grabbing the mouse.
    void sliceLinkHintFollowsTheMouse()
    {
        open("SliceLinkTool");
        auto *box = control<QPlainTextEdit>("切片源代码编辑框");
        auto *hint = control<QLabel>("标签1");
        QTest::mouseMove(box->viewport(), box->viewport()->rect().center());
        QVERIFY(!hint->isVisible());  // an empty box has nothing to clear

        box->setPlainText(QStringLiteral("<img src=\"a.jpg\">"));
        QTest::mouseMove(box->viewport(), box->viewport()->rect().center() + QPoint(3, 3));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QString("双击可清空"));
        QCOMPARE(QWidget::mouseGrabber(), nullptr);

        // Sending Leave straight to the viewport acts as the mouse moving off the box, and the
        // hint must hide again.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box->viewport(), &leave);
        QVERIFY(!hint->isVisible());
    }

    void doubleClickClearsAndFocuses_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("box");
        QTest::newRow("slice links") << "SliceLinkTool"
                                     << "切片源代码编辑框";
        QTest::newRow("image maps") << "MapHotspotRepairTool"
                                    << "map热点源码编辑框";
    }
    void doubleClickClearsAndFocuses()
    {
        QFETCH(QString, tool);
        QFETCH(QString, box);
        open(tool.toUtf8().constData());
        auto *code = control<QPlainTextEdit>(box.toUtf8().constData());
        // Both rows put the same small map code in the box; any non-empty text lets the test see
        // the double-click clear it.
        code->setPlainText(QStringLiteral("<map name=\"m\"></map>"));
        // Focus goes to the window first, so focus on the box afterwards can only come from the
        // double-click.
        m_window->setFocus();
        QTest::mouseDClick(code->viewport(), Qt::LeftButton, {}, code->viewport()->rect().center());
        QCOMPARE(code->toPlainText(), QString());
        // QTRY_VERIFY keeps processing events until focus arrives or its timeout passes, because
        // focus may move after the click returns.
        QTRY_VERIFY(code->hasFocus());
    }

    // A click into the address box hides its hint; leaving the box empty shows it again.
    void addressHintHidesOnAClickIntoTheBox()
    {
        open("ImageUrlRepairTool");
        auto *box = control<QPlainTextEdit>("修复图片地址源代码编辑框");
        auto *hint = control<QLabel>("代码内容放这里透明标签");
        QVERIFY(hint->isVisible());
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().center());
        QVERIFY(!hint->isVisible());
    }
};

// Uses the GUI test main, unlike the other repair tests here, because this one shows real windows
// and sends mouse events to them.
KELVANE_TEST_MAIN(RepairWindowsTest)
#include "RepairWindowsTest.moc"
