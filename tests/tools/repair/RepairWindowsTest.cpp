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

    template <typename Control> Control *control(const char *name)
    {
        auto *found = m_window->findChild<Control *>(QString::fromUtf8(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    void open(const char *tool)
    {
        m_window.reset(CreateTool(QString::fromUtf8(tool)));
        QVERIFY(m_window);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        Services::install(std::make_unique<RecordingMessages>());
        Services::install(std::make_unique<RecordingClipboard>());
    }
    void cleanup() { m_window.reset(); }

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
        code->setPlainText(QStringLiteral("<map name=\"m\"></map>"));
        m_window->setFocus();
        QTest::mouseDClick(code->viewport(), Qt::LeftButton, {}, code->viewport()->rect().center());
        QCOMPARE(code->toPlainText(), QString());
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

QTEST_MAIN(RepairWindowsTest)
#include "RepairWindowsTest.moc"
