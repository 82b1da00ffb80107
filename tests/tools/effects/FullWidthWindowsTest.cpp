#include "support/TestMain.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace kelvane;

namespace {

std::unique_ptr<ToolWindow> shown(const QString &name)
{
    std::unique_ptr<ToolWindow> window(CreateTool(name));
    if (window) {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowExposed(window.get()))
            window.reset();
    }
    return window;
}

}  // namespace

class FullWidthWindowsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The ticker runs one pixel left every 20 ms and comes back in at the window's right edge once it has
    // left on the other side.
    void tickerRunsLeftAndComesBack()
    {
        const auto window = shown("ImageTextScrollTool");
        QVERIFY(window);
        auto *ticker = window->findChild<QLabel *>("滚动透明标签1");
        auto *clock = window->findChild<QTimer *>("滚动时钟1");
        QVERIFY(ticker && clock);
        QCOMPARE(clock->interval(), 20);
        QCOMPARE(ticker->width(), 472);
        const int start = ticker->x();
        QTRY_VERIFY(ticker->x() < start);
        // One step per tick: stopped, moved by hand to where its right edge is one pixel from the left.
        clock->stop();
        ticker->move(-471, ticker->y());
        clock->start();
        QTRY_VERIFY(ticker->x() > 0);
        QVERIFY(ticker->x() >= window->width() - 20 && ticker->x() < window->width());
    }

    void contentBoxHintAndDoubleClick()
    {
        const auto window = shown("FullScreenCodeTool");
        QVERIFY(window);
        auto *box = window->findChild<QPlainTextEdit *>("全屏代码内容编辑框");
        auto *hint = window->findChild<QLabel *>("代码内容放这里透明标签");
        QVERIFY(box && hint);
        QCOMPARE(hint->text(), QString("请输入代码内容"));
        QCOMPARE(box->toolTip(), QString("双击清空！"));
        QVERIFY(hint->isVisible());
        QTest::mouseClick(hint, Qt::LeftButton);
        QVERIFY(!hint->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), box);
        box->setPlainText("<p>x</p>");
        window->findChild<QWidget *>("高度编辑框")->setFocus();
        QTest::mouseDClick(box->viewport(), Qt::LeftButton);
        QCOMPARE(box->toPlainText(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QVERIFY(!hint->isVisible());
    }
};

KELVANE_TEST_MAIN(FullWidthWindowsTest)
#include "FullWidthWindowsTest.moc"
