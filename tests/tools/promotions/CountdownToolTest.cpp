/*
 * Drives the countdown tool through the command-line runner and checks its template, its opening
 * state and the code it copies. codeWith derives each expected output from the stored default code
 * by substituting the end time and the end content, so the rows state only what differs. The data
 * rows cover end content, how the time values are joined, the hint text in the end box, clearing,
 * and one empty-box check per required field. CompareToolRun runs every row of generate_data
 * against the tool.
 */
#include "support/TestMain.h"
#include "core/TextCodec.h"
#include "support/ToolRun.h"
#include "tools/promotions/CountdownCode.h"

#include <QRegularExpression>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("CountdownTool");
const QString endBox = QStringLiteral("倒计时结束显示编辑框1");
const QString backgroundBox = QStringLiteral("倒计时背景图片编辑框1");
const QString generateButton = QStringLiteral("生成倒计时代码按钮2");
const QString clearButton = QStringLiteral("清除倒计时代码按钮1");
const QString hint = QStringLiteral("倒计时结束显示的内容(没有则无需填写)");
const QString success = Shown(QStringLiteral("生成倒计时代码成功！快CTRL+V粘贴到店铺吧！"));
// The order is both the dump order checked at opening and the order in which the empty-box rows
// pair with their messages below.
const QStringList timeBoxes{"年编辑框", "月编辑框", "日编辑框", "时编辑框", "分编辑框", "秒编辑框"};

// The code of the untouched defaults with the end time and the end content changed as given.
QString codeWith(const QString &endTime, const QString &endContent = {})
{
    // DecodeIncoming turns the stored GBK bytes into text, so the replacements below work on
    // characters and not on bytes.
    QString code = DecodeIncoming(TestData("promotions/countdown-defaults.txt"));
    // For example, codeWith("2015-3-31 x:59:59") puts that exact string where the default end time
    // was, with no padding added.
    code.replace("2015-11-11 23:59:59", endTime);
    // The empty end block is a line of indentation followed by CRLF; the content goes after the
    // indentation, so an empty endContent leaves the code unchanged.
    code.replace("ks-countdown-end\">\r\n            \r\n",
                 "ks-countdown-end\">\r\n            " + endContent + "\r\n");
    return code;
}

QStringList click() { return {"--click", generateButton}; }
QStringList set(const QString &box, const QString &value) { return {"--set", box + "=" + value}; }

}  // namespace

class CountdownToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The template as the marketplace's countdown widget needs it: 1,044 bytes in GBK.
    void templateIsTheWidgetsInGbk()
    {
        const QString pristine = countdown::Template().pristine();
        // The expected size of 1,044 GBK bytes fixes every character of the template.
        QCOMPARE(GbkByteCount(pristine), qsizetype(1044));
        QCOMPARE(pristine.count("\r\n"), qsizetype(11));
        // Together with the CRLF count, this proves that every line ends in CRLF and none in a
        // bare LF.
        QVERIFY(!pristine.contains(QRegularExpression("[^\r]\n")));
    }

    void windowOpensWithItsDefaults()
    {
        QStringList steps{tool};
        // The boxes are dumped in the order DumpedTexts is compared against: the six time boxes,
        // then the background, then the end box.
        for (const QString &box : timeBoxes + QStringList{backgroundBox, endBox})
            steps << "--dump" << box;
        const CliResult run = RunCli(steps);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("天猫淘宝添加倒计时"));
        // Focus starts on the year box.
        QCOMPARE(run.focus(), QString("年编辑框"));
        QCOMPARE(DumpedTexts(steps, run),
                 QStringList({"年编辑框=2015", "月编辑框=11", "日编辑框=11", "时编辑框=23", "分编辑框=59",
                              "秒编辑框=59", backgroundBox + "=https://img.example.com/kelvane/countdown-250x30.png",
                              endBox + "=" + hint}));
    }

    // Byte for byte, in GBK, what the untouched window copies.
    void untouchedDefaultsGiveTheWidgetCode()
    {
        const CliResult run = RunCli({tool, "--click", generateButton});
        const QByteArray expected = TestData("promotions/countdown-defaults.txt");
        QCOMPARE(EncodeGbk(run.clipboard()), expected);
        QCOMPARE(GbkByteCount(run.clipboard()), qsizetype(expected.size()));
        QVERIFY(run.clipboard().contains("'endTime':'2015-11-11 23:59:59'"));
        QCOMPARE(ShownMessages(run), QStringList{success});
    }

    void generate_data()
    {
        AddToolRunColumns();
        // With the default end time and no content, codeWith returns the stored default code
        // unchanged.
        const QString defaults = codeWith("2015-11-11 23:59:59");
        QTest::newRow("end content in the end block")
            << set(endBox, "<b>已结束</b>") + click() << QStringList{codeWith("2015-11-11 23:59:59", "<b>已结束</b>")}
            << QStringList{success} << generateButton << QStringList{};
        // Text holding the same characters as the date units goes into the end block unchanged.
        QTest::newRow("end content holding 年 and 时 stays as typed")
            << set(endBox, "明年见，准时开抢") + click()
            << QStringList{codeWith("2015-11-11 23:59:59", "明年见，准时开抢")} << QStringList{success}
            << generateButton << QStringList{};
        // The values are joined exactly as typed: month 3 is not padded to 03 and a non-numeric
        // hour is accepted.
        QTest::newRow("no leading zeros, no range check")
            << set("月编辑框", "3") + set("日编辑框", "31") + set("时编辑框", "x") + click()
            << QStringList{codeWith("2015-3-31 x:59:59")} << QStringList{success} << generateButton << QStringList{};
        QTest::newRow("two generations in a row give the same code")
            << click() + click() << QStringList{defaults, defaults} << QStringList{success, success} << generateButton
            << QStringList{};
        // Moving focus out of the end box does not reset typed content to the hint.
        QTest::newRow("leaving the end box keeps the typed HTML")
            << set(endBox, "<i>x</i>") + QStringList{"--click", "年编辑框", "--dump", endBox} + click()
            << QStringList{codeWith("2015-11-11 23:59:59", "<i>x</i>")} << QStringList{success} << generateButton
            << QStringList{endBox + "=<i>x</i>"};
        // No generation happens here, so the clipboard and messages are empty; only the hint is
        // cleared when the box gets focus.
        QTest::newRow("the hint goes when the box is entered")
            << QStringList{"--click", endBox, "--dump", endBox} << QStringList{} << QStringList{} << endBox
            << QStringList{endBox + "="};
        // When the box is left empty the hint comes back, and generation treats it as empty, so
        // the output equals the defaults.
        QTest::newRow("the hint comes back when the box is left empty, and counts as empty")
            << QStringList{"--click", endBox, "--click", "年编辑框", "--dump", endBox} + click()
            << QStringList{defaults} << QStringList{success} << generateButton << QStringList{endBox + "=" + hint};
        // Clearing empties the time and background boxes but puts the hint back in the end box,
        // and leaves focus on the year.
        QTest::newRow("clear empties every box, focuses the year and gives the hint back")
            << set(endBox, "x") + QStringList{"--click",  clearButton, "--dump",      "年编辑框", "--dump",
                                              "秒编辑框", "--dump",    backgroundBox, "--dump",   endBox}
            << QStringList{} << QStringList{} << "年编辑框"
            << QStringList{"年编辑框=", "秒编辑框=", backgroundBox + "=", endBox + "=" + hint};

        // Indexed alongside timeBoxes, so messages[i] is the message for timeBoxes[i].
        const char *const messages[] = {"请输入年份", "请输入月份", "请输入天数",
                                        "请输入小时", "请输入分钟", "请输入秒钟"};
        for (int i = 0; i < timeBoxes.size(); ++i) {
            // addRow formats the row name from the box name, so each time box has its own row.
            QTest::addRow("%s empty", qPrintable(timeBoxes[i]))
                << set(timeBoxes[i], "") + click() << QStringList{} << QStringList{Shown(messages[i])} << timeBoxes[i]
                << QStringList{};
        }
        QTest::newRow("background empty") << set(backgroundBox, "") + click() << QStringList{}
                                          << QStringList{Shown("请输入背景图片")} << backgroundBox << QStringList{};
        // After clear, every required box is empty and the year is the first one reported.
        QTest::newRow("all empty: the year first") << QStringList{"--click", clearButton} + click() << QStringList{}
                                                   << QStringList{Shown("请输入年份")} << "年编辑框" << QStringList{};
    }
    void generate() { CompareToolRun(tool); }
};

KELVANE_TEST_GUILESS_MAIN(CountdownToolTest)
#include "CountdownToolTest.moc"
