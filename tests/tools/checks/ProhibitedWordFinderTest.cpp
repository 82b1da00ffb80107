#include "core/Settings.h"
#include "core/TextCodec.h"
#include "platform/doubles/RecordingServices.h"
#include "support/LoopbackServer.h"
#include "support/TestMain.h"
#include "support/ToolRun.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("ProhibitedWordFinder");
const QString textBox = QStringLiteral("编辑框_被查找词");
const QString hitBox = QStringLiteral("编辑框_输出词");
const QString label = QStringLiteral("透明标签2");
const QString search = QStringLiteral("按钮1");
const QString prompt = QStringLiteral("输入您要查找的词/文案：");
const QString noList = Shown(QStringLiteral("违禁词库获取失败，请检查网络后重试！"), QStringLiteral("提示！"),
                             QStringLiteral("exclamation"));

// Word lists served as the template server would, in GBK; each under a base of its own.
const struct {
    const char *base;
    const char *list;
} lists[] = {
    // CR LF and a lone LF both end a line; the empty line is no word.
    {"mixed", "最\r\n第一\r\n第一名\r\n\r\nABC\r\n顶级\r\n最佳\n国家级\r\n"},
    {"blank", "\r\n\r\n"},
    // Words inside one another: every character of 全网最低价 is part of a hit.
    {"overlap", "最\r\n最低\r\n全网最低价\r\n"},
    // A maintenance page answered with 200 in place of the list.
    {"page", "<!DOCTYPE html>\r\n<html><body>服务器维护中\r\n最\r\n</body></html>\r\n"},
};

// Lists whose bytes are no GBK text at all, written as they are.
const struct {
    const char *base;
    QByteArray bytes;
} rawLists[] = {
    {"garbage", QByteArray("\x81\x30\xFF\xFE\x00\x01\r\n\xC0\r\n", 11)},
};

QStringList searchFor(const QString &text)
{
    return {"--set", textBox + "=" + text, "--click", search, "--wait", "--dump", textBox, "--dump", hitBox, "--dump",
            label};
}

// The marks on the box as the box paints them: each marked stretch (position, length) with its format.
QList<std::pair<std::pair<int, int>, QTextCharFormat>> marksOn(QPlainTextEdit *box)
{
    QList<std::pair<std::pair<int, int>, QTextCharFormat>> marks;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            marks.append({{block.position() + range.start, range.length}, range.format});
    }
    return marks;
}

QStringList shows(const QString &text, const QString &hits, const QString &result)
{
    return {textBox + "=" + text, hitBox + "=" + hits, label + "=" + result};
}

}  // namespace

class ProhibitedWordFinderTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    LoopbackServer m_server;

    QString settingsFor(const QString &base)
    {
        return WriteSettingsFile(m_folder.path(), {"TemplateServer=" + m_server.url("/" + base)}, base + ".conf");
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const auto &list : lists) {
            const QString folder = QStringLiteral("%1/ruanjian/2.2").arg(QString::fromUtf8(list.base));
            QVERIFY(QDir(m_folder.path()).mkpath(folder));
            QFile file(m_folder.filePath(folder + "/tm_tb_weijinci.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(EncodeGbk(QString::fromUtf8(list.list)));
        }
        for (const auto &list : rawLists) {
            const QString folder = QStringLiteral("%1/ruanjian/2.2").arg(QString::fromUtf8(list.base));
            QVERIFY(QDir(m_folder.path()).mkpath(folder));
            QFile file(m_folder.filePath(folder + "/tm_tb_weijinci.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(list.bytes);
        }
        m_server.serveFolder(m_folder.path());
        LoopbackServer::Response stall;
        stall.stall = true;
        m_server.setRoute("/stalled/ruanjian/2.2/tm_tb_weijinci.txt", stall);
        // The connection closes after a part of the promised list.
        m_server.setRoute("/cut/ruanjian/2.2/tm_tb_weijinci.txt",
                          {200, EncodeGbk(QStringLiteral("最\r\n第")), {{"Content-Length", "4096"}}});
    }

    void windowOpens()
    {
        const CliResult opened = RunCli({tool, "--dump", label, "--dump", search, "--dump", hitBox});
        QCOMPARE(opened.exitCode, 0);
        QCOMPARE(opened.report.value("caption").toString(), QString("查找违禁词"));
        QCOMPARE(opened.control(label).value("text").toString(), prompt);
        QCOMPARE(opened.control(search).value("text").toString(), QString("点击查找"));
        QCOMPARE(opened.control(hitBox).value("visible").toBool(), true);
    }

    void findWords_data()
    {
        AddToolRunColumns();
        // The button is disabled while the search runs, so the focus goes on to the text box.
        QTest::addColumn<QString>("base");
        // Hits in list order, 第一 and 第一名 both, 最佳 once though written twice, abc is not ABC.
        const QString copy = QStringLiteral("第一名的abc最佳产品，最佳！");
        QTest::newRow("hits") << searchFor(copy) << QStringList{} << QStringList{} << textBox
                              << shows(copy, "最,第一,第一名,最佳,", "您的内容包含以下4个违禁词！") << "mixed";
        QTest::newRow("a word after a lone line feed")
            << searchFor("国家级") << QStringList{} << QStringList{} << textBox
            << shows("国家级", "国家级,", "您的内容包含以下1个违禁词！") << "mixed";
        QTest::newRow("none") << searchFor("普通文案") << QStringList{} << QStringList{} << textBox
                              << shows("普通文案", "", "您的内容没有违禁词！") << "mixed";
        QTest::newRow("empty text") << searchFor("") << QStringList{} << QStringList{} << textBox
                                    << shows("", "", "您的内容没有违禁词！") << "mixed";
        QTest::newRow("a second search starts from an empty hit list")
            << QStringList{"--set", textBox + "=最", "--click", search, "--wait"} + searchFor("普通") << QStringList{}
            << QStringList{} << textBox << shows("普通", "", "您的内容没有违禁词！") << "mixed";
        QTest::newRow("no list") << searchFor("最") << QStringList{} << QStringList{noList} << textBox
                                 << shows("最", "", prompt) << "missing";
        QTest::newRow("a list of empty lines")
            << QStringList{"--set", textBox + "=最", "--click", search, "--wait"} + searchFor("最") << QStringList{}
            << QStringList{noList, noList} << textBox << shows("最", "", prompt) << "blank";
        // A list that is a page or no text is no list: "no prohibited words" would be a false all-clear.
        QTest::newRow("a page in place of the list")
            << searchFor("最好的服务器") << QStringList{} << QStringList{noList} << textBox
            << shows("最好的服务器", "", prompt) << "page";
        QTest::newRow("a list cut short")
            << searchFor("最") << QStringList{} << QStringList{noList} << textBox << shows("最", "", prompt) << "cut";
        QTest::newRow("a list that is no text") << searchFor("最") << QStringList{} << QStringList{noList} << textBox
                                                << shows("最", "", prompt) << "garbage";
    }
    void findWords()
    {
        QFETCH(QString, base);
        CompareToolRun(tool, {"--settings", settingsFor(base)});
    }

    // The list that ships with the program.
    void bundledListFindsTheSuperlatives()
    {
        QTemporaryDir dir;
        const CliResult result = RunCli(QStringList{"--settings", WriteSettingsFile(dir.path(), {}), tool} +
                                        searchFor("国家级顶级，极致体验"));
        QCOMPARE(result.control(hitBox).value("text").toString(), QString("顶级,极致,国家级,"));
    }

    // After a search with hits each occurrence is marked red, the result line is red; editing removes the marks.
    void hitsAreMarkedRedUntilTheTextChanges()
    {
        Services::install(std::make_unique<RecordingMessages>());
        ProgramSettings().set(setting::TemplateServer, m_server.url("/mixed"));
        std::unique_ptr<ToolWindow> window(CreateTool(tool));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        auto *text = window->findChild<QPlainTextEdit *>(textBox);
        auto *result = window->findChild<QLabel *>(label);
        text->setPlainText(QStringLiteral("最佳和最佳"));
        window->findChild<QPushButton *>(search)->click();
        QTRY_VERIFY(!window->isBusy());

        QStringList marked;
        for (const auto &[stretch, format] : marksOn(text)) {
            marked.append(text->toPlainText().mid(stretch.first, stretch.second));
            QCOMPARE(format.foreground().color(), QColor(255, 0, 0));
        }
        marked.sort();
        // 最 inside 最佳 is marked with it, once.
        QCOMPARE(marked, QStringList({"最佳", "最佳"}));
        QCOMPARE(result->text(), QString("您的内容包含以下2个违禁词！"));
        QCOMPARE(result->textFormat(), Qt::PlainText);
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        text->insertPlainText(QStringLiteral("x"));
        QVERIFY(marksOn(text).isEmpty());

        text->setPlainText(QStringLiteral("无"));
        window->findChild<QPushButton *>(search)->click();
        QTRY_VERIFY(!window->isBusy());
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        ProgramSettings().reset();
    }

    // Hits inside one another are marked whole: no character of 全网最低价 is left black, and no mark lies over
    // another (overlapping marks are painted in part only).
    void overlappingHitsAreMarkedWhole()
    {
        Services::install(std::make_unique<RecordingMessages>());
        ProgramSettings().set(setting::TemplateServer, m_server.url("/overlap"));
        std::unique_ptr<ToolWindow> window(CreateTool(tool));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        auto *text = window->findChild<QPlainTextEdit *>(textBox);
        text->setPlainText(QStringLiteral("全网最低价"));
        window->findChild<QPushButton *>(search)->click();
        QTRY_VERIFY(!window->isBusy());
        QCOMPARE(window->findChild<QPlainTextEdit *>(hitBox)->toPlainText(), QString("最,最低,全网最低价,"));

        QList<int> marksOver(5, 0);
        for (const auto &[stretch, format] : marksOn(text)) {
            for (int at = stretch.first; at < stretch.first + stretch.second; ++at)
                ++marksOver[at];
        }
        QCOMPARE(marksOver, QList<int>({1, 1, 1, 1, 1}));

        // As the seller sees it: red text, nothing dark (the caret aside, which the focus elsewhere hides).
        window->findChild<QPushButton *>(search)->setFocus();
        QCoreApplication::processEvents();
        const QImage shown = text->viewport()->grab().toImage();
        int red = 0;
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                if (pixel.red() > 150 && pixel.green() < 110 && pixel.blue() < 110)
                    ++red;
                else if (pixel.red() < 110 && pixel.green() < 110 && pixel.blue() < 110)
                    ++dark;
            }
        }
        QVERIFY(red > 20);
        QCOMPARE(dark, 0);
        ProgramSettings().reset();
    }

    // Marks land on their words line after line, an empty line and a hit at a line's end included.
    void marksFollowTheLines()
    {
        Services::install(std::make_unique<RecordingMessages>());
        ProgramSettings().set(setting::TemplateServer, m_server.url("/overlap"));
        std::unique_ptr<ToolWindow> window(CreateTool(tool));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        auto *text = window->findChild<QPlainTextEdit *>(textBox);
        text->setPlainText(QStringLiteral("普通\n全网最低价\n\n最后最\n无"));
        window->findChild<QPushButton *>(search)->click();
        QTRY_VERIFY(!window->isBusy());
        QList<std::pair<int, int>> stretches;
        for (const auto &[stretch, format] : marksOn(text))
            stretches.append(stretch);
        QCOMPARE(stretches, (QList<std::pair<int, int>>{{3, 5}, {10, 1}, {12, 1}}));
        ProgramSettings().reset();
    }

    // The list is fetched off the window's thread: while a server keeps the window waiting, the window is busy,
    // its button cannot start a second search, and closing it ends the wait without a message.
    void aSlowListServerDoesNotHoldTheWindow()
    {
        const QString settings = WriteSettingsFile(
            m_folder.path(), {"TemplateServer=" + m_server.url("/stalled"), "HttpTimeoutSeconds=20"}, "stalled.conf");
        QElapsedTimer clock;
        clock.start();
        const CliResult run = RunCli({"--settings", settings, tool, "--set", textBox + "=最", "--click", search,
                                      "--pause", "300", "--dump", search, "--dump", label});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control(search).value("enabled").toBool(), false);
        QCOMPARE(run.control(label).value("text").toString(), prompt);
        QVERIFY(run.messageTexts().isEmpty());
        QVERIFY2(clock.elapsed() < 15000, "closing the window did not end the fetch");
    }
};

KELVANE_TEST_MAIN(ProhibitedWordFinderTest)
#include "ProhibitedWordFinderTest.moc"
