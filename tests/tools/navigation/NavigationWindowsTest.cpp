#include "support/TestMain.h"
#include "core/Settings.h"
#include "platform/Services.h"
#include "platform/doubles/RecordingServices.h"
#include "support/LoopbackServer.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using kelvane::testing::LoopbackServer;

// The navigation windows opened in the program's own process, where their window states can be seen.
class NavigationWindowsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InstallRecordingDesktop(m_data.path()); }
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        QTest::qWait(20);
        ProgramSettings().reset();
    }

    void openWithTheirCaptionAndSize_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("drop-down navigation") << "DropdownNavTool"
                                              << "[天猫淘宝通用]自定义下拉导航（不支持详情）" << QSize(560, 692);
        QTest::newRow("system navigation CSS") << "SystemNavCssTool"
                                               << "天猫淘宝系统导航CSS代码生成（CSS3特效）" << QSize(737, 273);
    }
    void openWithTheirCaptionAndSize()
    {
        QFETCH(QString, tool);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        ToolWindow *window = CreateTool(tool);
        QVERIFY(window);
        window->show();
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), size);
    }

    // The success window belongs to its tool: modal while open, gone when the tool goes.
    void successWindowIsTheToolsModalChild()
    {
        LoopbackServer server;
        server.serveFolder(QStringLiteral(KELVANE_SOURCE_DIR "/templates"));
        ProgramSettings().set(setting::TemplateServer, server.baseUrl());
        QPointer<ToolWindow> tool = CreateTool("DropdownNavTool");
        tool->show();
        // One drop-down switched on, with its content: there is something to copy.
        tool->findChild<QAbstractButton *>("开启选择框1")->setChecked(true);
        tool->findChild<QPlainTextEdit *>("下拉弹出内容编辑框1")->setPlainText(QStringLiteral("内容"));
        tool->findChild<QPushButton *>("生成下拉按钮")->click();
        // The templates come on a background run; the window opens when they have.
        QTRY_VERIFY(QApplication::activeModalWidget());
        QPointer<QWidget> success = QApplication::activeModalWidget();
        QCOMPARE(success->windowTitle(), QString("代码生成成功！"));
        QCOMPARE(success->windowModality(), Qt::ApplicationModal);
        QCOMPARE(success->size(), QSize(338, 97));
        tool->close();
        QTRY_VERIFY(!tool);
        QVERIFY(!success);
    }

    // While a run waits for the template, its button cannot start a second one; closing the window stops it.
    void secondPressWaitsForTheFirst()
    {
        LoopbackServer server;
        LoopbackServer::Response stall;
        stall.stall = true;
        server.setRoute("/ruanjian/2.2/css_xitongdaohang.txt", stall);
        ProgramSettings().set(setting::TemplateServer, server.baseUrl());
        ToolWindow *window = CreateTool("SystemNavCssTool");
        window->show();
        auto *button = window->findChild<QPushButton *>("点击生成导航CSS按钮");
        QVERIFY(button);
        button->click();
        QVERIFY(window->isBusy());
        QVERIFY(!button->isEnabled());
        QTRY_COMPARE(server.requests().size(), 1);
        button->click();
        QTest::qWait(50);
        QCOMPARE(server.requests().size(), 1);
        window->close();
        QTest::qWait(50);
        QCOMPARE(Services::clipboard().text(), QString());
    }

private:
    QTemporaryDir m_data;
};

KELVANE_TEST_MAIN(NavigationWindowsTest)
#include "NavigationWindowsTest.moc"
