/*
 * Runs ShareCodeTool through the command-line runner and checks the share-button markup it copies.
 * `codeFor` builds the expected markup from the five field values, and `filled` turns the same
 * five values into `--set` steps that end in a click on the generate button. Each row of
 * `generate_data` holds these columns in order: the steps, the expected clipboard entries, the
 * shown messages, the control that should have focus at the end, and the dumped texts.
 * `CompareToolRun` checks each row. A separate slot checks the caption, the sample text and the
 * focus the window opens with.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("ShareCodeTool");
const QString widthBox = QStringLiteral("分享按钮宽度编辑框");
const QString heightBox = QStringLiteral("分享按钮高度编辑框");
const QString pictureBox = QStringLiteral("分享按钮图片编辑框");
const QString addressBox = QStringLiteral("分享地址编辑框");
const QString textBox = QStringLiteral("分享文案编辑框");
const QString generateButton = QStringLiteral("点击生成分享代码按钮");
const QString clearButton = QStringLiteral("清空分享代码按钮");
// The message expected after each successful generation, in the form `Shown` gives, so it can be
// compared with the run's messages.
const QString success = Shown(QStringLiteral("生成并复制成功！"));

QString codeFor(const QString &width, const QString &height, const QString &picture, const QString &address,
                const QString &text)
{
    // `%1`–`%5` map to width, height, picture, address and text, so the address fills `key` and
    // the text fills `comment`, while the title stays fixed. The multi-argument `arg` does not
    // rescan substituted values, so a `%` in the user's text cannot trigger a further
    // substitution. The `\r\n\t&nbsp;\r\n` body must match the tool byte for byte.
    return QStringLiteral("<div class=\"sns-widget sns-sharebtn sns-sharebtn-default sns-widget-ui\" "
                          "data-sharebtn=\"{'title':'Kelvane','key':'%4','comment':'%5','type':'webpage',"
                          "'skinType':1,'client_id':68}\" style=\"width:%1px;height:%2px;background:url(%3) center "
                          "center no-repeat;\">\r\n\t&nbsp;\r\n</div>")
        .arg(width, height, picture, address, text);
}

QStringList filled(const QString &width, const QString &height, const QString &picture, const QString &address,
                   const QString &text)
{
    // Every box gets a `--set` even when its value is empty, so `"name="` empties it. The click
    // comes last, so generation sees all five values.
    return {"--set", widthBox + "=" + width,     "--set",   heightBox + "=" + height,
            "--set", pictureBox + "=" + picture, "--set",   addressBox + "=" + address,
            "--set", textBox + "=" + text,       "--click", generateButton};
}

}  // namespace

class ShareCodeToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpensWithTheSampleTextAndFocus()
    {
        // Dumping the text box is what lets `run.control(textBox)` report its opening text.
        const CliResult run = RunCli({tool, "--dump", textBox});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("淘宝分享代码生成"));
        QCOMPARE(run.control(textBox).value("text").toString(), QString("很喜欢这个宝贝，超赞的！"));
        QCOMPARE(run.focus(), widthBox);
    }

    void generate_data()
    {
        AddToolRunColumns();
        const QString pic = "https://img.example/share.png";
        const QString link = "https://shop.example/item?id=1";
        QTest::newRow("main path, the title Kelvane stays")
            << filled("80", "30", pic, link, "好物推荐") << QStringList{codeFor("80", "30", pic, link, "好物推荐")}
            << QStringList{success} << generateButton << QStringList{};
        // The text box is never set, so the sample text it opens with goes into the code as the
        // comment.
        QTest::newRow("sample text untouched")
            << QStringList{"--set",   widthBox + "=80",       "--set", heightBox + "=30",
                           "--set",   pictureBox + "=" + pic, "--set", addressBox + "=" + link,
                           "--click", generateButton}
            << QStringList{codeFor("80", "30", pic, link, "很喜欢这个宝贝，超赞的！")} << QStringList{success}
            << generateButton << QStringList{};
        // Each missing field gives no clipboard entry, only its own prompt, and moves focus to
        // that field's box.
        QTest::newRow("width missing") << filled("", "30", pic, link, "t") << QStringList{}
                                       << QStringList{Shown("请输入按钮宽度")} << widthBox << QStringList{};
        QTest::newRow("height missing") << filled("80", "", pic, link, "t") << QStringList{}
                                        << QStringList{Shown("请输入按钮高度")} << heightBox << QStringList{};
        QTest::newRow("picture missing") << filled("80", "30", "", link, "t") << QStringList{}
                                         << QStringList{Shown("请输入分享按钮图片")} << pictureBox << QStringList{};
        QTest::newRow("address missing") << filled("80", "30", pic, "", "t") << QStringList{}
                                         << QStringList{Shown("请输入分享地址")} << addressBox << QStringList{};
        QTest::newRow("text missing") << filled("80", "30", pic, link, "") << QStringList{}
                                      << QStringList{Shown("请输入分享文案")} << textBox << QStringList{};
        // The fields are checked in order and generation stops at the first empty one, so only the
        // width prompt appears.
        QTest::newRow("all missing: only the first is reported")
            << filled("", "", "", "", "") << QStringList{} << QStringList{Shown("请输入按钮宽度")} << widthBox
            << QStringList{};
        // The two step lists are simply joined. The second code carries no values from the first,
        // which shows each generation fills a fresh copy of the template.
        QTest::newRow("second generation from the untouched template")
            << filled("80", "30", pic, link, "一") + filled("90", "40", pic, link, "二")
            << QStringList{codeFor("80", "30", pic, link, "一"), codeFor("90", "40", pic, link, "二")}
            << QStringList{success, success} << generateButton << QStringList{};
        // The text box is not set here, yet it is expected empty after the clear, so the clear
        // also removes the sample text. Nothing is copied and no message is shown.
        QTest::newRow("clear empties all five and focuses the width")
            << QStringList{"--set",   widthBox + "=80",
                           "--set",   heightBox + "=30",
                           "--set",   pictureBox + "=" + pic,
                           "--set",   addressBox + "=" + link,
                           "--click", clearButton,
                           "--dump",  widthBox,
                           "--dump",  heightBox,
                           "--dump",  pictureBox,
                           "--dump",  addressBox,
                           "--dump",  textBox}
            << QStringList{} << QStringList{} << widthBox
            << QStringList{widthBox + "=", heightBox + "=", pictureBox + "=", addressBox + "=", textBox + "="};
    }
    // Runs each row of `generate_data` against the tool and compares it with the row's expected
    // columns.
    void generate() { CompareToolRun(tool); }
};

KELVANE_TEST_GUILESS_MAIN(ShareCodeToolTest)
#include "ShareCodeToolTest.moc"
