/*
 * Checks the slice-gap tool through the command-line runner: each case fills the content box,
 * clicks buttons, and compares the messages, final focus and dumped text that RunCli reports. Rows
 * follow the layout from AddToolRunColumns: arguments, the texts produced (one per successful
 * click), expected messages, the control that ends with focus, and dumped values.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("SliceGapRemover");
const QString box = QStringLiteral("切片内容编辑框");
const QString run = QStringLiteral("消除切片空隙按钮1");
const QString clear = QStringLiteral("消除切片空隙按钮2");
// Every successful run shows this message, even when nothing in the content changed.
const QString success = Shown(QStringLiteral("成功消除切片空隙并复制！快CTRL+V粘贴到店铺吧！"));

}  // namespace

class SliceGapRemoverTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpens()
    {
        // Each --dump makes the report include that control, which opened.control() then reads
        // back.
        const CliResult opened = RunCli({tool, "--dump", "标签3", "--dump", run, "--dump", clear});
        QCOMPARE(opened.exitCode, 0);
        QCOMPARE(opened.report.value("caption").toString(), QString("消除切片空隙、错位"));
        QCOMPARE(opened.focus(), box);
        QCOMPARE(opened.control("标签3").value("text").toString(), QString("切片内容放这里↓（HTML代码）"));
        QCOMPARE(opened.control(run).value("text").toString(), QString("点击消除切片空隙"));
        QCOMPARE(opened.control(clear).value("text").toString(), QString("清空代码"));
    }

    void removeGaps_data()
    {
        AddToolRunColumns();
        const QString sliced =
            R"(<table><tr><td>&nbsp;<img src="a.jpg" alt=""></td><TD><IMG SRC="b.jpg"></TD></tr></table>)";
        const QString repaired =
            R"(<table><tr><td valign="top"><img style="display:block;"  src="a.jpg" alt=""></td><TD><IMG SRC="b.jpg"></TD></tr></table>)";
        // Traced: the lower-case td loses its leading &nbsp; and gains valign="top", and the img
        // gains style="display:block;" with two spaces before src. The upper-case TD and IMG stay
        // as they were.
        QTest::newRow("every step; capitals untouched")
            << QStringList{"--set", box + "=" + sliced, "--click", run, "--dump", box} << QStringList{repaired}
            << QStringList{success} << run << QStringList{box + "=" + repaired};
        const QString twice =
            R"(<table><tr><td valign="top" valign="top"><img style="display:block;"  style="display:block;"  src="a.jpg" alt=""></td><TD><IMG SRC="b.jpg"></TD></tr></table>)";
        // Repaired tags still match, so a second click inserts valign and style a second time
        // instead of skipping them.
        QTest::newRow("a rerun adds the attributes again")
            << QStringList{"--set", box + "=" + sliced, "--click", run, "--click", run, "--dump", box}
            << QStringList{repaired, twice} << QStringList{success, success} << run << QStringList{box + "=" + twice};
        QTest::newRow("nothing to change still succeeds")
            << QStringList{"--set", box + "=<div>x</div>", "--click", run} << QStringList{"<div>x</div>"}
            << QStringList{success} << run << QStringList{};
        // With the box empty the run fails with a prompt, and focus ends on the box rather than
        // the button.
        QTest::newRow("empty content") << QStringList{"--click", run} << QStringList{}
                                       << QStringList{Shown("请输入切片内容")} << box << QStringList{};
        QTest::newRow("clear empties and focuses the box")
            << QStringList{"--set", box + "=<img>", "--click", clear, "--dump", box} << QStringList{} << QStringList{}
            << box << QStringList{box + "="};
    }
    void removeGaps() { CompareToolRun(tool); }
};

KELVANE_TEST_GUILESS_MAIN(SliceGapRemoverTest)
#include "SliceGapRemoverTest.moc"
