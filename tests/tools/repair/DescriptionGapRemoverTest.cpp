/*
 * Checks the description gap remover through command-line runs that set its boxes, click its
 * buttons and report what was copied, shown and dumped. initTestCase writes one settings file with
 * a site home address, and every table row runs with it. wrapped() builds the expected pasted
 * block, so each row only states its host, height and content. noSiteNoHost runs with a settings
 * file that has no site address and expects an empty host in the block.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("DescriptionGapRemover");
const QString heightBox = QStringLiteral("高度编辑框");
const QString contentBox = QStringLiteral("描述内容编辑框");
const QString run = QStringLiteral("点击生成按钮1");
const QString clear = QStringLiteral("清除代码按钮2");
const QString success = Shown(QStringLiteral("生成代码并复制成功！快CTRL+V粘贴到店铺吧！"));

// The description block as the seller pastes it.
QString wrapped(const QString &host, const QString &height, const QString &content)
{
    // The one height fills the style of all three nested divisions, and every line ends in \r\n.
    // Multi-argument arg() substitutes in a single pass, so a "%1" or "%2" typed in the content is
    // not replaced again.
    return QStringLiteral(
               "<div data-title=\"代码来自Kelvane装修助手 %1\" style=\"width:790px;height:%2px;\">\r\n"
               "   <div class=\"sn-simple-logo\" style=\"width:790px;height:%2px;left:auto; top:auto;\">\r\n"
               "      <div class=\"sn-simple-logo\" style=\"width:790px;height:%2px;left:auto; top:-1px;\"> \r\n"
               "%3\r\n"
               "      </div>\r\n"
               "   </div>\r\n"
               "</div>\r\n")
        .arg(host, height, content);
}

}  // namespace

class DescriptionGapRemoverTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the settings file written once in initTestCase; wrapDescription passes it to every
    // row.
    QString m_settings;

private Q_SLOTS:
    void initTestCase()
    {
        // The rows expect only the host part of this URL in data-title, with no scheme and no
        // path.
        m_settings = WriteSettingsFile(m_dir.path(), {"SiteHomeUrl=https://www.kelvane.example/shop/"});
    }

    void windowOpens()
    {
        // Each --dump adds that control's properties to the report, where control() reads them
        // back.
        const CliResult opened = RunCli({tool, "--dump", contentBox, "--dump", run});
        QCOMPARE(opened.exitCode, 0);
        QCOMPARE(opened.report.value("caption").toString(), QString("消除描述空隙（天猫）"));
        QCOMPARE(opened.control(contentBox).value("text").toString(), QString("请输入描述代码内容"));
        QCOMPARE(opened.control(run).value("text").toString(), QString("点击消除间隙并复制"));
    }

    void wrapDescription_data()
    {
        // Each row gives, in order: the arguments, the texts copied to the clipboard, the messages
        // shown, the control that ends with focus, and the dumped control values.
        AddToolRunColumns();
        // Paragraph tags only: superscripts, maps, preformatted blocks, capitals and a text ending in "p>" stay.
        const QString description = "<p class=\"a\">x<sup>2</sup></p>\n<p\ttitle=\"t\">y</p >"
                                    "<P>z</P><pre>w</pre><map name=\"m\"></map>top><param>";
        // A lower-case <p and its closing tag become div whether a blank, a tab or > follows, and
        // "</p >" keeps its blank as "</div >". The box is rewritten too, as the dump column
        // shows.
        const QString rewritten = "<div class=\"a\">x<sup>2</sup></div>\n<div\ttitle=\"t\">y</div >"
                                  "<P>z</P><pre>w</pre><map name=\"m\"></map>top><param>";
        QTest::newRow("paragraphs become divisions")
            << QStringList{"--set", heightBox + "=800", "--set",   contentBox + "=" + description, "--click",
                           run,     "--dump",           contentBox}
            << QStringList{wrapped("www.kelvane.example", "800", rewritten)} << QStringList{success} << run
            << QStringList{contentBox + "=" + rewritten};
        // An untouched box gives its hint text as content, and an empty height leaves "height:px"
        // in all three styles.
        QTest::newRow("untouched box and no height")
            << QStringList{"--click", run} << QStringList{wrapped("www.kelvane.example", "", "请输入描述代码内容")}
            << QStringList{success} << run << QStringList{};
        // Two clicks copy twice, and each block is built from the values set before its own click.
        QTest::newRow("a second run uses the new inputs")
            << QStringList{"--set", heightBox + "=1", "--set", contentBox + "=高度", "--click", run,
                           "--set", heightBox + "=2", "--set", contentBox + "=b",    "--click", run}
            << QStringList{wrapped("www.kelvane.example", "1", "高度"), wrapped("www.kelvane.example", "2", "b")}
            << QStringList{success, success} << run << QStringList{};
        // Clear copies nothing, shows no message, empties both boxes and leaves focus in the
        // height box.
        QTest::newRow("clear") << QStringList{"--set",  heightBox + "=1", "--click", clear,
                                              "--dump", heightBox,        "--dump",  contentBox}
                               << QStringList{} << QStringList{} << heightBox
                               << QStringList{heightBox + "=", contentBox + "="};
    }
    void wrapDescription() { CompareToolRun(tool, {"--settings", m_settings}); }

    void noSiteNoHost()
    {
        QTemporaryDir dir;
        // The fresh folder's settings file has no SiteHomeUrl line.
        const CliResult result = RunCli({"--settings", WriteSettingsFile(dir.path(), {}), tool, "--set",
                                         heightBox + "=5", "--set", contentBox + "=x", "--click", run});
        // With no site address the host is empty, while data-title keeps its text and the blank
        // before the host.
        QCOMPARE(result.clipboard(), wrapped("", "5", "x"));
    }
};

KELVANE_TEST_GUILESS_MAIN(DescriptionGapRemoverTest)
#include "DescriptionGapRemoverTest.moc"
