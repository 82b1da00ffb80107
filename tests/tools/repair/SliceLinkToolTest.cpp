/*
 * Checks the slice link tool through the command-line runner. A run wraps each lower-case img tag
 * in a link opening with target="_blank" and href="#", adds style="display:block;" before the
 * tag's attributes, and closes the link right after the tag ends. The rows cover plain images,
 * table cells with quoted and self-closed tags, code with no image, empty input and clearing.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("SliceLinkTool");
const QString box = QStringLiteral("切片源代码编辑框");
const QString run = QStringLiteral("切片加链接按钮1");
const QString clear = QStringLiteral("切片加链接清空按钮");

}  // namespace

class SliceLinkToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpens()
    {
        const CliResult opened = RunCli({tool, "--dump", "滚动内容1", "--dump", "标签1", "--dump", run});
        QCOMPARE(opened.exitCode, 0);
        QCOMPARE(opened.report.value("caption").toString(), QString("切片批量添加链接"));
        QCOMPARE(opened.focus(), box);
        QCOMPARE(opened.control("滚动内容1").value("text").toString(), QString("切片代码放这里↓\r\n"));
        // The double-click hint starts hidden; it appears only while the mouse is over a non-empty
        // box.
        QCOMPARE(opened.control("标签1").value("visible").toBool(), false);
        QCOMPARE(opened.control(run).value("text").toString(), QString("点击批量添加"));
    }

    void addLinks_data()
    {
        AddToolRunColumns();
        // Three images, three links, each closed right after its image.
        const QString sliced = R"(<img src="a.jpg" alt=""><img src="b.jpg" alt="x"><img src="c.jpg" alt="">)";
        const QString linked = R"(<a target="_blank" href="#"><img style="display:block;"  src="a.jpg" alt=""></a>)"
                               R"(<a target="_blank" href="#"><img style="display:block;"  src="b.jpg" alt="x"></a>)"
                               R"(<a target="_blank" href="#"><img style="display:block;"  src="c.jpg" alt=""></a>)";
        // Success leaves focus on the run button, and the dumped box holds the linked code.
        QTest::newRow("three images") << QStringList{"--set", box + "=" + sliced, "--click", run, "--dump", box}
                                      << QStringList{linked} << QStringList{Shown("批量添加成功！")} << run
                                      << QStringList{box + "=" + linked};
        // A table of slices as an image editor exports it: the images end with "/>" and stand among cells.
        const QString table = "<tr>\n<td><img src=\"s_01.jpg\" width=\"790\" height=\"300\" alt=\"a>b\" /></td>\n"
                              "<td><img src='s_02.jpg' alt=it's></td></tr>";
        const QString tableLinked =
            "<tr>\n<td><a target=\"_blank\" href=\"#\"><img style=\"display:block;\"  src=\"s_01.jpg\" width=\"790\" "
            "height=\"300\" alt=\"a>b\" /></a></td>\n<td><a target=\"_blank\" href=\"#\"><img style=\"display:block;\"  "
            "src='s_02.jpg' alt=it's></a></td></tr>";
        // A tag ends at the first > outside quotes: alt="a>b" stays inside the tag, the
        // self-closing /> is kept, and single-quoted and unquoted values pass through unchanged.
        QTest::newRow("a > inside a quoted value does not end the tag")
            << QStringList{"--set", box + "=" + table, "--click", run} << QStringList{tableLinked}
            << QStringList{Shown("批量添加成功！")} << run << QStringList{};
        // Without any img tag the code stays unchanged, a warning is shown, and focus goes back to
        // the box.
        QTest::newRow("no image: nothing to repair")
            << QStringList{"--set", box + "=<p>no slices</p>", "--click", run, "--dump", box} << QStringList{}
            << QStringList{Shown("没有找到需要修复的代码", "提示！", "exclamation")} << box
            << QStringList{box + "=<p>no slices</p>"};
        QTest::newRow("empty code") << QStringList{"--click", run} << QStringList{}
                                    << QStringList{Shown("请输入切片代码")} << box << QStringList{};
        // Clearing shows no message and leaves the emptied box focused.
        QTest::newRow("clear") << QStringList{"--set", box + "=x", "--click", clear, "--dump", box} << QStringList{}
                               << QStringList{} << box << QStringList{box + "="};
    }
    void addLinks() { CompareToolRun(tool); }
};

KELVANE_TEST_GUILESS_MAIN(SliceLinkToolTest)
#include "SliceLinkToolTest.moc"
