/*
 * Tests the code preview window and the page it previews into. Most tests run the tool through
 * RunCli with a data folder and read the JSON report: the dumped controls, the messages shown and
 * the files handed to the browser under "opened". A preview writes PreviewPage output to a fixed
 * file name in the data folder and opens it, and a rule check fills a label with findings by line.
 * The last test installs recording services itself, creates the window in this process and follows
 * the file through two previews, the F5 action and the window's close.
 */
#include "support/TestMain.h"
#include "core/TextCodec.h"
#include "platform/doubles/RecordingServices.h"
#include "support/CliRun.h"
#include "support/ToolRun.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"
#include "core/PreviewPage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("CodePreviewWindow");
const QString box = QStringLiteral("预览效果内容编辑框1");
const QString previewButton = QStringLiteral("预览效果按钮");
const QString clear = QStringLiteral("清空预览效果代码按钮1");
// Name of the page each preview writes into the data folder; the same file is rewritten and
// reopened on every preview.
const QString fileName = QStringLiteral("Kelvane代码生成器_效果预览.html");

// Lists the paths the run handed to the browser, in order, from the report's "opened" array.
QStringList opened(const CliResult &run)
{
    QStringList files;
    for (const QJsonValue &value : run.report.value("opened").toArray())
        files.append(value.toString());
    return files;
}

// Decodes the file as GBK; a file that cannot be opened gives an empty string.
QString readGbk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder gbk("GBK");
    return gbk.decode(file.readAll());
}

}  // namespace

class CodePreviewWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Our own shop page: the code goes into the custom-content module of a 950-px column, nothing is fetched.
    void previewPageShape()
    {
        const QString page = PreviewPageTemplate();
        // The placeholder must appear exactly once, followed by an empty link.
        QCOMPARE(page.count(QStringLiteral("预览的内容放这里")), 1);
        QVERIFY(page.contains(QStringLiteral("预览的内容放这里<a href=\"\"></a>")));
        QVERIFY(page.contains(QStringLiteral("charset=gbk")));
        QVERIFY(page.contains(QStringLiteral("width: 950px")));
        // Each title is searched from where the previous one was found, so the four must stand in
        // this order; at > 0 also rules out a match at the very start.
        qsizetype at = 0;
        for (const QString title : {"店铺招牌", "导航", "自定义内容区", "设计师自定义模块"}) {
            at = page.indexOf(QStringLiteral("<div class=\"kelvane-module-title\">") + title + "</div>", at);
            QVERIFY2(at > 0, qPrintable(title));
        }
        // With no URL scheme and no script, opening the page fetches and runs nothing.
        QVERIFY(!page.contains(QStringLiteral("://")));
        QVERIFY(!page.contains(QStringLiteral("<script")));
        for (const QString borrowed : {".footer-more-trigger {", ".sn-simple-logo {"})
            QVERIFY2(page.contains(borrowed + " position: absolute;"), qPrintable(borrowed));
        // Code that contains the placeholder text itself still appears only once, so the
        // placeholder is replaced a single time and not again inside the inserted code.
        QCOMPARE(
            PreviewPage(QStringLiteral("<i>预览的内容放这里</i>")).count(QStringLiteral("<i>预览的内容放这里</i>")), 1);
    }

    void windowOpensWithTheClipboard()
    {
        const QString code = QStringLiteral("<div class=\"kelvane_a\">全屏</div>");
        // The clipboard is seeded with the code; the box must take it and hold focus, and the
        // window must not write to the clipboard.
        const CliResult run =
            RunCli({"--clipboard", code, tool, "--dump", box, "--dump", "预览内容标签", "--dump", previewButton});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("天猫淘宝代码效果预览"));
        QCOMPARE(run.control(box).value("text").toString(), code);
        QCOMPARE(run.focus(), box);
        QCOMPARE(run.control("预览内容标签").value("text").toString(),
                 QString("预览的代码内容放这里↓（全屏代码、轮播代码、弹出层等）"));
        QCOMPARE(run.control(previewButton).value("text").toString(), QString("点击预览效果"));
        QVERIFY(run.clipboardHistory().isEmpty());
    }

    void previewOpensTheFileAndClosingRemovesIt()
    {
        QTemporaryDir data;
        const CliResult run =
            RunCli({"--data-dir", data.path(), tool, "--set", box + "=<p>x</p>", "--click", previewButton});
        QCOMPARE(run.exitCode, 0);
        // The browser must get the absolute path into the data folder.
        const QString file = QDir(data.path()).filePath(fileName);
        QCOMPARE(opened(run), QStringList{file});
        QVERIFY(ShownMessages(run).isEmpty());
        QVERIFY(!QFile::exists(file));  // the driver closes the window when it reports

        // A data folder named relative to where the driver runs: the browser still gets the whole path.
        const CliResult relative = RunCli({"--data-dir", QDir::current().relativeFilePath(data.path()), tool, "--set",
                                           box + "=<p>x</p>", "--click", previewButton});
        QCOMPARE(opened(relative), QStringList{file});
    }

    // The window lists what the shop would strip or refuse, by line, as the page does above the shop.
    void findingsAreListed_data()
    {
        // Findings give one-based line numbers, count a CRLF as one break, and are joined by
        // newlines when there are several.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("findings");
        QTest::newRow("script on line 3")
            << "<div>\r\n<p>促销</p>\r\n<script type=\"text/javascript\">alert(1)</script>\r\n</div>"
            << "第3行：<script> 会被店铺删除";
        QTest::newRow("clean") << "<div class=\"kelvane_a\">全屏</div>" << "代码符合店铺模块规则";
        QTest::newRow("two roots and an id") << "<div id=\"a\"></div>\n<div></div>"
                                             << "第1行：id 属性会被店铺删除（id=\"a\"）\n"
                                                "第2行：又一个根元素 <div>，自定义内容区只能有一个根元素";
    }
    void findingsAreListed()
    {
        QFETCH(QString, code);
        QFETCH(QString, findings);
        QTemporaryDir data;
        const CliResult run = RunCli({"--data-dir", data.path(), tool, "--set", box + "=" + code, "--click",
                                      previewButton, "--dump", "模块规则检查标签"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control("模块规则检查标签").value("text").toString(), findings);
        QCOMPARE(run.control("模块规则检查标签").value("visible").toBool(), true);
    }

    void emptyCode()
    {
        QTemporaryDir data;
        // The box is first filled from the clipboard and then cleared, so the preview sees empty
        // code: it shows its message, focuses the box and opens nothing.
        const CliResult run =
            RunCli({"--data-dir", data.path(), "--clipboard", "x", tool, "--click", clear, "--click", previewButton});
        QCOMPARE(ShownMessages(run), QStringList{Shown("请输入预览内容")});
        QCOMPARE(run.focus(), box);
        QVERIFY(opened(run).isEmpty());
    }

    // A folder where the file should go: the write fails, the user is told, nothing opens, the folder stays.
    void occupiedPreviewPath()
    {
        QTemporaryDir data;
        // Creates a folder under the preview file's name.
        QVERIFY(QDir(data.path()).mkdir(fileName));
        const CliResult run =
            RunCli({"--data-dir", data.path(), tool, "--set", box + "=<p>x</p>", "--click", previewButton});
        QCOMPARE(ShownMessages(run),
                 QStringList{Shown("预览文件写入失败，请检查磁盘后重试！", "提示！", "exclamation")});
        QVERIFY(opened(run).isEmpty());
        QVERIFY(QFileInfo(QDir(data.path()).filePath(fileName)).isDir());
    }

    // In this process: the file between previews, and its removal when the window closes.
    void twoPreviewsLeaveTheSecondCodeInGbk()
    {
        QTemporaryDir data;
        // Services are installed before the window is created, and the box holds this clipboard
        // text right after creation. The browser pointer is taken before ownership moves into
        // Services.
        auto clipboard = std::make_unique<RecordingClipboard>();
        clipboard->holdFromBefore(QStringLiteral("<p>第一段代码</p>"));
        Services::install(std::move(clipboard));
        Services::install(std::make_unique<RecordingMessages>());
        auto browser = std::make_unique<RecordingBrowser>();
        RecordingBrowser *opened = browser.get();
        Services::install(std::move(browser));
        // The second folder is the temporary one, where the preview file is expected.
        Services::install(std::make_unique<FixedFolders>(data.filePath("desktop"), data.path()));

        // QPointer turns null once the window is deleted, which QTRY_VERIFY waits for after the
        // close.
        QPointer<ToolWindow> window = CreateTool(tool);
        window->show();
        auto *code = window->findChild<QPlainTextEdit *>(box);
        QCOMPARE(code->toPlainText(), QString("<p>第一段代码</p>"));
        auto *preview = window->findChild<QPushButton *>(previewButton);
        const QString file = QDir(data.path()).filePath(fileName);

        preview->click();
        QVERIFY(readGbk(file).contains(QStringLiteral("<p>第一段代码</p>")));
        // The second code includes a euro sign; the file must then hold its GBK bytes, with none
        // of the first code and no placeholder left.
        code->setPlainText(QStringLiteral("<p>第二段代码 €</p>"));
        preview->click();
        QFile bytes(file);
        QVERIFY(bytes.open(QIODevice::ReadOnly));
        const QByteArray page = bytes.readAll();
        bytes.close();
        QVERIFY(page.contains(EncodeGbk(QStringLiteral("<p>第二段代码 €</p>"))));
        QVERIFY(!page.contains(EncodeGbk(QStringLiteral("第一段代码"))));
        QVERIFY(!page.contains(EncodeGbk(QStringLiteral("预览的内容放这里"))));
        QVERIFY(page.contains("charset=gbk"));
        // The page must not start with a UTF-8 byte order mark.
        QVERIFY(!page.startsWith("\xEF\xBB\xBF"));
        // Each click opens the same path again.
        QCOMPARE(opened->opened(), QStringList({file, file}));
        // F5 previews what the box holds, as the button does: there is no generated code to ask for here.
        auto *key = window->findChild<QAction *>(QStringLiteral("预览效果动作"));
        QVERIFY(key);
        QCOMPARE(key->shortcut(), QKeySequence(Qt::Key_F5));
        // Triggering the action previews just as the button does, giving a third opening.
        key->trigger();
        QCOMPARE(opened->opened(), QStringList({file, file, file}));

        window->close();
        QTRY_VERIFY(!window);
        // Closing the window removes the preview file.
        QVERIFY(!QFile::exists(file));
    }
};

KELVANE_TEST_MAIN(CodePreviewWindowTest)
#include "CodePreviewWindowTest.moc"
