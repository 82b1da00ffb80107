/*
 * Checks the hotspot border remover through command-line runs. windowOpens checks the caption, the
 * labels and that focus starts in the hotspot box. The CompareToolRun table covers the rewrite, an
 * empty box and the clear button, and focus ends in the hotspot box in every row.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("HotspotBorderRemover");
const QString box = QStringLiteral("热点编辑框2");
const QString run = QStringLiteral("点击去热点边框");
const QString clear = QStringLiteral("清除热点代码按钮1");
const QString success = Shown(QStringLiteral("已消除边框并复制成功！快CTRL+V粘贴到店铺吧！"));

}  // namespace

class HotspotBorderRemoverTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpens()
    {
        const CliResult opened = RunCli({tool, "--dump", "全屏内容2", "--dump", run});
        QCOMPARE(opened.exitCode, 0);
        QCOMPARE(opened.report.value("caption").toString(), QString("消除热点边框"));
        QCOMPARE(opened.focus(), box);
        QCOMPARE(opened.control("全屏内容2").value("text").toString(), QString("热点的内容放这里↓(HTML代码)"));
        QCOMPARE(opened.control(run).value("text").toString(), QString("点击去边框并复制"));
    }

    void removeBorders_data()
    {
        AddToolRunColumns();
        // Only a lower-case <area gets style="outline:none;" inserted straight after its tag name,
        // and the upper-case AREA stays as it was. The box is given the result as well as the
        // clipboard.
        const QString map = R"(<map name="m"><area shape="rect" href="#"><AREA shape="rect" href="#"></map>)";
        const QString repaired =
            R"(<map name="m"><area style="outline:none;" shape="rect" href="#"><AREA shape="rect" href="#"></map>)";
        QTest::newRow("lower-case hotspots only")
            << QStringList{"--set", box + "=" + map, "--click", run, "--dump", box} << QStringList{repaired}
            << QStringList{success} << run << QStringList{box + "=" + repaired};
        // An empty box copies nothing and shows a prompt.
        QTest::newRow("empty content") << QStringList{"--click", run} << QStringList{}
                                       << QStringList{Shown("请输入热点内容")} << box << QStringList{};
        // Clear empties the box and shows no message.
        QTest::newRow("clear") << QStringList{"--set", box + "=x", "--click", clear, "--dump", box} << QStringList{}
                               << QStringList{} << box << QStringList{box + "="};
    }
    void removeBorders() { CompareToolRun(tool); }
};

KELVANE_TEST_GUILESS_MAIN(HotspotBorderRemoverTest)
#include "HotspotBorderRemoverTest.moc"
