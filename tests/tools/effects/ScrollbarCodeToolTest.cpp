/*
 * Checks the scrollbar code tool, which wraps the typed content in a div of the given size with
 * overflow:auto. Most tests run through RunCli with --set, --click and --dump arguments and
 * compare the report. The preview test writes a settings file to a temporary folder. The last test
 * creates and shows the real window to watch its caption react to the mouse.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("ScrollbarCodeTool");
const QString widthBox = QStringLiteral("滚动条宽度编辑框");
const QString heightBox = QStringLiteral("滚动条高度编辑框");
const QString contentBox = QStringLiteral("滚动条内容编辑框");
const QString generateButton = QStringLiteral("点击生成滚动条代码按钮");
const QString success = Shown(QStringLiteral("生成成功！"));

// Only the opening div line ends in \r\n; the content is followed directly by </div>.
QString codeFor(const QString &width, const QString &height, const QString &content)
{
    return QStringLiteral("<div style=\"width:%1px; height:%2px; overflow:auto\">\r\n%3</div>")
        .arg(width, height, content);
}

// Builds --set arguments for all three boxes, with the content last.
QStringList sizes(const QString &width, const QString &height, const QString &content)
{
    return {"--set", widthBox + "=" + width, "--set", heightBox + "=" + height, "--set", contentBox + "=" + content};
}

}  // namespace

class ScrollbarCodeToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpensWithItsControls()
    {
        const CliResult run = RunCli({tool, "--dump", "标签", "--dump", generateButton});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("滚动条代码生成（天猫淘宝通用）"));
        QCOMPARE(run.control("标签").value("text").toString(), QString("代码内容放这里↓（各大平台通用）"));
        QCOMPARE(run.control(generateButton).value("text").toString(), QString("点击生成"));
    }

    void generate_data()
    {
        AddToolRunColumns();
        QTest::newRow("main path") << sizes("300", "200", "<p>好</p>") + QStringList{"--click", generateButton}
                                   << QStringList{codeFor("300", "200", "<p>好</p>")} << QStringList{success}
                                   << generateButton << QStringList{};
        // The first click is refused because the content is empty. With both sizes emptied and the
        // content set to x, the second click copies width:px and height:px, so the sizes are never
        // checked.
        QTest::newRow("content is required, sizes are not")
            << sizes("300", "200", "") + QStringList{"--click", generateButton,  "--set", widthBox + "=",
                                                     "--set",   heightBox + "=", "--set", contentBox + "=x",
                                                     "--click", generateButton}
            << QStringList{codeFor("", "", "x")} << QStringList{Shown("请输入内容"), success} << generateButton
            << QStringList{};
        QTest::newRow("empty content puts the focus on it")
            << QStringList{"--click", generateButton} << QStringList{} << QStringList{Shown("请输入内容")} << contentBox
            << QStringList{};
        // The content goes in last, so the placeholder words in it stay.
        QTest::newRow("content holding the size words")
            << sizes("10", "20", "宽度 高度 内容") + QStringList{"--click", generateButton}
            << QStringList{codeFor("10", "20", "宽度 高度 内容")} << QStringList{success} << generateButton
            << QStringList{};
        // A width of 高度 is copied unchanged rather than replaced by the height, so values already
        // filled in are not scanned again.
        QTest::newRow("a size holding a later placeholder stays as typed")
            << sizes("高度", "20", "x") + QStringList{"--click", generateButton}
            << QStringList{codeFor("高度", "20", "x")} << QStringList{success} << generateButton << QStringList{};
        // The second click uses the new width of 500, while the height and content stay as before.
        QTest::newRow("two generations with different widths")
            << sizes("300", "200", "x") +
                   QStringList{"--click", generateButton, "--set", widthBox + "=500", "--click", generateButton}
            << QStringList{codeFor("300", "200", "x"), codeFor("500", "200", "x")} << QStringList{success, success}
            << generateButton << QStringList{};
    }
    void generate() { CompareToolRun(tool); }

    void previewOpensTheSampleAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("set") << "https://www.example.com/scroll.gif"
                             << QStringList{"https://www.example.com/scroll.gif"} << QStringList{};
        QTest::newRow("not set") << "" << QStringList{} << QStringList{Shown("该网址尚未设置")};
    }
    void previewOpensTheSampleAddress()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, messages);
        // A temporary folder holds the settings file, so each row sets its own preview address. An
        // empty address makes the tool say it is unset and open nothing.
        QTemporaryDir dir;
        const QString settings = WriteSettingsFile(dir.path(), {"ScrollbarPreviewUrl=" + address});
        // --settings comes before the tool name on the command line.
        const CliResult run = RunCli({"--settings", settings, tool, "--click", "查看预览效果"});
        QCOMPARE(run.exitCode, 0);
        QStringList shownOpened;
        for (const QJsonValue &value : run.report.value("opened").toArray())
            shownOpened.append(value.toString());
        QCOMPARE(shownOpened, opened);
        QCOMPARE(ShownMessages(run), messages);
    }

    // The caption above the content box tells about double-clicking while the mouse is over the box.
    void captionChangesWhileTheMouseMovesOverTheContent()
    {
        // CreateTool builds the real window; the test owns it and deletes it at the end.
        ToolWindow *window = CreateTool(tool);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *caption = window->findChild<QLabel *>("标签");
        auto *content = window->findChild<QPlainTextEdit *>(contentBox);
        QVERIFY(caption && content);
        QCOMPARE(caption->text(), QString("代码内容放这里↓（各大平台通用）"));
        // The mouse is moved to the centre of the content box's viewport, after which the caption
        // must switch to the double-click text.
        QTest::mouseMove(content->viewport(), content->viewport()->rect().center());
        QCOMPARE(caption->text(), QString("代码内容放这里↓（双击清空）"));
        delete window;
    }
};

// Uses KELVANE_TEST_MAIN rather than the guiless main of the other two files, because the caption
// test shows a window and waits for it to be exposed.
KELVANE_TEST_MAIN(ScrollbarCodeToolTest)
#include "ScrollbarCodeToolTest.moc"
