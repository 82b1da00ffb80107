/*
 * Runs the application as SetUpProgram prepares it and checks what a user reads: the standard
 * message buttons, the colour and file dialogs, and window titles that equal their captions both
 * in Qt and in the X window manager. RunProgramSetupTest builds the QApplication and calls
 * SetUpProgram before any test runs. initTestCase installs the program hooks once for all tests.
 */
#include "support/TestMain.h"
#include "app/ProgramSetup.h"

#include "app/MainWindow.h"
#include "app/ProgramHooks.h"
#include "platform/Messages.h"
#include "platform/doubles/RecordingServices.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace kelvane;

namespace {

// The title the window manager shows, as the X server holds it: what the platform made of the window title.
QString titleOnScreen(QWidget *window)
{
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    // Without xprop there is nothing to ask, and an empty title is returned.
    if (xprop.isEmpty())
        return {};
    QProcess process;
    process.start(xprop, {"-id", QString::number(window->winId()), "_NET_WM_NAME"});
    // Waits at most ten seconds; whatever output arrived by then is parsed.
    process.waitForFinished(10000);
    // _NET_WM_NAME(UTF8_STRING) = "…"
    const QString line = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    // Keeps the text after the first quote and chops the last character, the closing quote, so a
    // trimmed line ending in = "abc" gives abc; a line with no quote gives an empty title.
    return open < 0 ? QString() : line.mid(open + 1).chopped(1);
}

}  // namespace

// The application as both executables set it up, seen as a user sees it (run under Xvfb for real titles).
class ProgramSetupTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_data;

private Q_SLOTS:
    void initTestCase() { InstallProgramHooks(); }

    void standardButtonsAreChinese_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("ok") << int(MessageButtons::Ok) << QStringList{"确定"};
        QTest::newRow("ok cancel") << int(MessageButtons::OkCancel) << QStringList{"确定", "取消"};
        QTest::newRow("yes no") << int(MessageButtons::YesNo) << QStringList{"是", "否"};
    }
    void standardButtonsAreChinese()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        QStringList shown;
        // show() blocks in the modal box's own event loop. A zero-delay timer queued beforehand
        // runs inside that loop, reads the button texts and rejects the box so that show()
        // returns.
        QTimer::singleShot(0, [&shown] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // "是(&Y)": the mnemonic aside, the word.
            static const QRegularExpression mnemonic(QStringLiteral("\\(&?[A-Z]\\)|&"));
            for (QAbstractButton *button : box->buttons())
                shown.append(button->text().remove(mnemonic));
            box->reject();
        });
        QtMessages messages;
        messages.show({"关闭软件，请点击‘确定’\r\n\r\n继续使用，请点击‘取消’", "是否退出软件？", MessageIcon::Question,
                       MessageButtons(buttons)});
        // Both lists are sorted, so only the set of words is compared, not their order in the box.
        shown.sort();
        texts.sort();
        QCOMPARE(shown, texts);
    }

    void colourAndFileDialogsAreChinese()
    {
        QColorDialog colours;
        // Qt's own dialog widgets are needed so that their buttons and labels can be found as
        // children.
        colours.setOption(QColorDialog::DontUseNativeDialog);
        QStringList texts;
        for (QAbstractButton *button : colours.findChildren<QAbstractButton *>())
            texts.append(button->text().remove(QLatin1Char('&')));
        QVERIFY2(texts.contains("确定") && texts.contains("取消"), qPrintable(texts.join('|')));

        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        QStringList labels;
        for (QLabel *label : files.findChildren<QLabel *>())
            labels.append(label->text().remove(QLatin1Char('&')));
        // It is enough for any one label to contain the word.
        QVERIFY2(labels.join('|').contains("文件"), qPrintable(labels.join('|')));
    }

    // Titles are the captions, nothing appended, on the main window and on tool windows.
    void titlesAreExactlyTheCaptions_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("caption");
        QTest::newRow("main window") << ""
                                     << "Kelvane装修助手";
        QTest::newRow("fixed background") << "FixedBackgroundTool"
                                          << "生成天猫淘宝固定背景代码";
        QTest::newRow("countdown") << "CountdownTool"
                                   << "天猫淘宝添加倒计时";
    }
    void titlesAreExactlyTheCaptions()
    {
        QFETCH(QString, tool);
        QFETCH(QString, caption);
        // The recording desktop is installed again for every row, before the window is built.
        InstallRecordingDesktop(m_data.path());
        // An empty tool name selects the main window; otherwise CreateTool builds the tool. Either
        // way, the unique_ptr deletes the window when the row ends, even if a check fails.
        std::unique_ptr<QWidget> window(tool.isEmpty() ? static_cast<QWidget *>(new MainWindow)
                                                       : static_cast<QWidget *>(CreateTool(tool)));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->windowTitle(), caption);
        // The Qt title has already been compared at this point, so only the window-manager check
        // is skipped on other platforms.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the window manager's title needs an X server (run under xvfb-run)");
        QTRY_COMPARE(titleOnScreen(window.get()), caption);
    }
};

static int RunProgramSetupTest(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The program setup runs before the test object is built, so every test sees the configured
    // application.
    SetUpProgram(app);
    ProgramSetupTest test;
    return QTest::qExec(&test, argc, argv);
}

KELVANE_TEST_ENTRY(ProgramSetupTest, &RunProgramSetupTest)

#include "ProgramSetupTest.moc"
