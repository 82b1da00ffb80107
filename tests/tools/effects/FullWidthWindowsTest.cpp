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
    void opensByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("full screen") << "FullScreenCodeTool"
                                     << "天猫淘宝通用全屏代码" << QSize(620, 381);
        QTest::newRow("layered") << "LayeredFixedBackgroundTool"
                                 << "多层固定背景代码生成(天猫版、专业版、基础版)" << QSize(495, 664);
        QTest::newRow("image-text scroll") << "ImageTextScrollTool"
                                           << "图文滚动代码生成" << QSize(516, 396);
        QTest::newRow("floating") << "FloatingCodeTool"
                                  << "自动上下浮动代码" << QSize(562, 270);
        QTest::newRow("transparent scroll") << "TransparentScrollTool"
                                            << "全屏透明滚动特效代码（天猫淘宝通用）" << QSize(537, 260);
        QTest::newRow("pendant poster") << "FlashPendantPosterTool"
                                        << "全屏Flash挂件海报代码（雪花、元宝、花瓣、烟花、荧火光）" << QSize(588, 240);
        QTest::newRow("home video") << "HomeVideoPosterTool"
                                    << "首页视频海报" << QSize(501, 230);
    }
    void opensByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        const auto window = shown(name);
        QVERIFY(window);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), "kelvane::" + name);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), size);
        // Every control fits: the window's layout needs no more room than the given size.
        QVERIFY2(window->minimumSizeHint().width() <= size.width() &&
                     window->minimumSizeHint().height() <= size.height(),
                 qPrintable(QStringLiteral("%1 × %2")
                                .arg(window->minimumSizeHint().width())
                                .arg(window->minimumSizeHint().height())));
    }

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

QTEST_MAIN(FullWidthWindowsTest)
#include "FullWidthWindowsTest.moc"
