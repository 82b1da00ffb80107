#include "support/TestMain.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "platform/doubles/RecordingServices.h"
#include "support/LoopbackServer.h"
#include "support/ToolRun.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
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
};

QStringList searchFor(const QString &text)
{
    return {"--set", textBox + "=" + text, "--click", search, "--dump", textBox, "--dump", hitBox, "--dump", label};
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
        m_server.serveFolder(m_folder.path());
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
        QTest::addColumn<QString>("base");
        // Hits in list order, 第一 and 第一名 both, 最佳 once though written twice, abc is not ABC.
        const QString copy = QStringLiteral("第一名的abc最佳产品，最佳！");
        QTest::newRow("hits") << searchFor(copy) << QStringList{} << QStringList{} << search
                              << shows(copy, "最,第一,第一名,最佳,", "您的内容包含以下4个违禁词！") << "mixed";
        QTest::newRow("a word after a lone line feed")
            << searchFor("国家级") << QStringList{} << QStringList{} << search
            << shows("国家级", "国家级,", "您的内容包含以下1个违禁词！") << "mixed";
        QTest::newRow("none") << searchFor("普通文案") << QStringList{} << QStringList{} << search
                              << shows("普通文案", "", "您的内容没有违禁词！") << "mixed";
        QTest::newRow("empty text") << searchFor("") << QStringList{} << QStringList{} << search
                                    << shows("", "", "您的内容没有违禁词！") << "mixed";
        QTest::newRow("a second search starts from an empty hit list")
            << QStringList{"--set", textBox + "=最", "--click", search} + searchFor("普通") << QStringList{}
            << QStringList{} << search << shows("普通", "", "您的内容没有违禁词！") << "mixed";
        QTest::newRow("no list") << searchFor("最") << QStringList{} << QStringList{noList} << search
                                 << shows("最", "", prompt) << "missing";
        QTest::newRow("a list of empty lines")
            << QStringList{"--set", textBox + "=最", "--click", search} + searchFor("最") << QStringList{}
            << QStringList{noList, noList} << search << shows("最", "", prompt) << "blank";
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

        const QList<QTextEdit::ExtraSelection> marks = text->extraSelections();
        QStringList marked;
        for (const QTextEdit::ExtraSelection &mark : marks) {
            marked.append(mark.cursor.selectedText());
            QCOMPARE(mark.format.foreground().color(), QColor(255, 0, 0));
        }
        marked.sort();
        QCOMPARE(marked, QStringList({"最", "最", "最佳", "最佳"}));
        QCOMPARE(result->text(), QString("您的内容包含以下2个违禁词！"));
        QCOMPARE(result->textFormat(), Qt::PlainText);
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        text->insertPlainText(QStringLiteral("x"));
        QVERIFY(text->extraSelections().isEmpty());

        text->setPlainText(QStringLiteral("无"));
        window->findChild<QPushButton *>(search)->click();
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        ProgramSettings().reset();
    }
};

KELVANE_TEST_MAIN(ProhibitedWordFinderTest)
#include "ProhibitedWordFinderTest.moc"
