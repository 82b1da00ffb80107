/*
 * Drives the add-to-cart tool through the command-line runner and checks what it copies, shows,
 * focuses and leaves in its boxes, then calls the link-marking function directly. The single form
 * builds one snippet from a link and a picture. The batch form rewrites pasted HTML so each
 * lowercase link tag opens with the cart class. generate_data rows are checked one at a time by
 * CompareToolRun, and marksOnlyLinkTags feeds MarkCartLinks pairs of input and expected output.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"
#include "tools/effects/AddToCartCode.h"

#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("AddToCartTool");
const QString linkBox = QStringLiteral("购物车宝贝编辑框1");
const QString pictureBox = QStringLiteral("购物车图片编辑框2");
const QString singleButton = QStringLiteral("购物车代码生成按钮1");
const QString singleClear = QStringLiteral("清除购物车代码生成按钮2");
const QString batchBox = QStringLiteral("批量添加购物车编辑框1");
const QString batchButton = QStringLiteral("购物车代码生成按钮2");
const QString batchClear = QStringLiteral("清除购物车代码生成按钮1");
const QString singleSuccess = Shown(QStringLiteral("生成购物车代码并复制成功"));
const QString batchSuccess = Shown(QStringLiteral("批量添加购物车成功并复制！"));
// The cart-class opening ends in a blank, so replacing "<a" in "<a href" leaves two blanks before
// href, as the marked rows expect.
const QString cartClass = QStringLiteral("<a class=\"J_CartPluginTrigger\" ");

// Expected single-item snippet: the link goes into href and the picture into src, with CRLF line
// breaks between its three lines.
QString singleCode(const QString &link, const QString &picture)
{
    return QStringLiteral(
               "<a class=\"J_CartPluginTrigger\" href=\"%1\" target=\"_blank\">\r\n  <img src=\"%2\" />\r\n</a>")
        .arg(link, picture);
}

}  // namespace

class AddToCartToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpensWithItsCaptionAndFocus()
    {
        // Dumping the batch example-link control adds its text to the report; the link box is
        // expected to hold the focus on opening.
        const CliResult run = RunCli({tool, "--dump", "批量购物车链接框"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("天猫淘宝添加购物车"));
        QCOMPARE(run.focus(), linkBox);
        QCOMPARE(run.control("批量购物车链接框").value("text").toString(), QString("点击查看示例说明"));
    }

    void generate_data()
    {
        AddToolRunColumns();
        const QString link = "https://detail.example/item.htm?id=7";
        const QString pic = "https://img.example/cart.png";
        // Each row lists the command-line steps, then the expected clipboard copies, shown
        // messages, final focus and dumped box texts.
        QTest::newRow("single: main path")
            << QStringList{"--set", linkBox + "=" + link, "--set", pictureBox + "=" + pic, "--click", singleButton}
            << QStringList{singleCode(link, pic)} << QStringList{singleSuccess} << singleButton << QStringList{};
        // A missing link blocks generation: nothing is copied and the focus moves to the link box.
        QTest::newRow("single: link missing")
            << QStringList{"--set", pictureBox + "=" + pic, "--click", singleButton} << QStringList{}
            << QStringList{Shown("请输入宝贝链接")} << linkBox << QStringList{};
        // With the link filled and the picture empty, nothing is copied and the focus moves to the
        // picture box.
        QTest::newRow("single: picture missing, in its own wording")
            << QStringList{"--set", linkBox + "=" + link, "--click", singleButton} << QStringList{}
            << QStringList{Shown("请输购物车图片")} << pictureBox << QStringList{};
        // Between the two clicks only the link changes to c. The second snippet keeps picture b
        // and holds no trace of a, so each click fills a fresh template rather than the last
        // output.
        QTest::newRow("single: twice from the untouched template")
            << QStringList{"--set",      linkBox + "=a", "--set",        pictureBox + "=b", "--click",
                           singleButton, "--set",        linkBox + "=c", "--click",         singleButton}
            << QStringList{singleCode("a", "b"), singleCode("c", "b")} << QStringList{singleSuccess, singleSuccess}
            << singleButton << QStringList{};
        // Clearing copies nothing and shows no message; both dumps come back empty and the focus
        // returns to the link box.
        QTest::newRow("single: clear empties both boxes")
            << QStringList{"--set",     linkBox + "=a", "--set", pictureBox + "=b", "--click",
                           singleClear, "--dump",       linkBox, "--dump",          pictureBox}
            << QStringList{} << QStringList{} << linkBox << QStringList{linkBox + "=", pictureBox + "="};

        // Only the lowercase "<a" followed by a blank is marked; the capital A, the area tag and
        // the abbr tag pass through unchanged.
        const QString page = "<div><a href=\"x\">1</a><A href=\"y\">2</A><area shape=\"rect\"><abbr>t</abbr></div>";
        const QString marked =
            "<div>" + cartClass + " href=\"x\">1</a><A href=\"y\">2</A><area shape=\"rect\"><abbr>t</abbr></div>";
        QTest::newRow("batch: links marked, the box shows the result")
            << QStringList{"--set", batchBox + "=" + page, "--click", batchButton, "--dump", batchBox}
            << QStringList{marked} << QStringList{batchSuccess} << batchButton << QStringList{batchBox + "=" + marked};
        // The box keeps the marked text, so the second click re-marks the already marked "<a " and
        // stacks a second class attribute, extra blanks included.
        QTest::newRow("batch: a second click marks again")
            << QStringList{"--set", batchBox + "=<a href=\"x\">1</a>", "--click", batchButton, "--click", batchButton}
            << QStringList{cartClass + " href=\"x\">1</a>",
                           cartClass + " class=\"J_CartPluginTrigger\"  href=\"x\">1</a>"}
            << QStringList{batchSuccess, batchSuccess} << batchButton << QStringList{};
        // An empty batch box copies nothing and moves the focus to it.
        QTest::newRow("batch: empty") << QStringList{"--click", batchButton} << QStringList{}
                                      << QStringList{Shown("请输入添加购物车的内容")} << batchBox << QStringList{};
        QTest::newRow("batch: clear") << QStringList{"--set",    batchBox + "=<a>", "--click",
                                                     batchClear, "--dump",          batchBox}
                                      << QStringList{} << QStringList{} << batchBox << QStringList{batchBox + "="};
    }
    void generate() { CompareToolRun(tool); }

    // Clicking the batch example-link control, rather than dumping it, is expected to show exactly
    // this one message.
    void exampleLinkWithoutAnAddressSaysSo()
    {
        const CliResult run = RunCli({tool, "--click", "批量购物车链接框"});
        QCOMPARE(ShownMessages(run), QStringList{Shown("该网址尚未设置")});
    }

    // Only link tags take the cart class: other tags that begin with "<a" keep their shape.
    void marksOnlyLinkTags_data()
    {
        // Each row pairs the input HTML with what MarkCartLinks must return for it.
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("marked");
        const QString c = cartClass;
        // Only the "<a" itself is swapped for cartClass; the character after it, here a blank,
        // stays.
        QTest::newRow("blank after a") << "<a href=\"1\">" << c + " href=\"1\">";
        QTest::newRow("tag closes at once") << "<a>x</a>" << c + ">x</a>";
        // A CR, LF or tab after "<a" counts as the end of the tag name, just as a blank does.
        QTest::newRow("line break after a") << "<a\r\nhref=\"1\">" << c + "\r\nhref=\"1\">";
        QTest::newRow("tab after a") << "<a\thref=\"1\">" << c + "\thref=\"1\">";
        // At the end of the text "<a" has nothing after it and is still marked.
        QTest::newRow("a at the very end") << "text <a"
                                           << "text " + c;
        QTest::newRow("image-map area") << "<map name=\"m\"><area shape=\"rect\" href=\"1\"></map>"
                                        << "<map name=\"m\"><area shape=\"rect\" href=\"1\"></map>";
        QTest::newRow("abbr, address, article, aside, audio") << "<abbr>x</abbr><address/><article/><aside/><audio/>"
                                                              << "<abbr>x</abbr><address/><article/><aside/><audio/>";
        // Matching is case-sensitive: "<A" is left as typed.
        QTest::newRow("capital A untouched") << "<A href=\"1\">"
                                             << "<A href=\"1\">";
        QTest::newRow("closing tags untouched") << "</a></abbr>"
                                                << "</a></abbr>";
        // Every link tag in the text is marked, and the multi-byte characters around them are
        // kept.
        QTest::newRow("several links among Chinese text")
            << "购<a href=\"1\">买</a>和<a href=\"2\">车</a>"
            << "购" + c + " href=\"1\">买</a>和" + c + " href=\"2\">车</a>";
        QTest::newRow("no tags") << "纯文本"
                                 << "纯文本";
    }
    void marksOnlyLinkTags()
    {
        QFETCH(QString, html);
        QFETCH(QString, marked);
        // Calls the marking function directly, with no window or command-line run involved.
        QCOMPARE(add_to_cart::MarkCartLinks(html), marked);
    }
};

KELVANE_TEST_GUILESS_MAIN(AddToCartToolTest)
#include "AddToCartToolTest.moc"
