/*
 * Checks the map hotspot repair tool, which gives each image map and the usemap values pointing to
 * it a newly generated name. The names differ from run to run, so renameMaps compares the result
 * with a shape in which {0}, {1}… stand for them. freshNames collects the generated names in
 * order, the distinct ones fill the placeholders in first-seen order, and the filled shape must
 * then equal the copied text exactly. Rows with an empty shape check a refused run instead, and
 * the last two tests cover a repeated run and an empty box.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("MapHotspotRepairTool");
const QString box = QStringLiteral("map热点源码编辑框");
const QString run = QStringLiteral("一键修复热点按钮");
const QString repaired = Shown(QStringLiteral("修复成功！"));

// The fresh names in the code, in order of appearance.
QStringList freshNames(const QString &code)
{
    // Only names with this prefix followed by a lower-case, an upper-case and a lower-case letter
    // and three digits count, so the code's own names such as "Map" never match.
    static const QRegularExpression name(QStringLiteral("kelvane_redian_[a-z][A-Z][a-z][0-9]{3}"));
    QStringList names;
    // globalMatch walks the matches left to right without overlap, so a name used twice appears
    // twice.
    for (auto match = name.globalMatch(code); match.hasNext();)
        names.append(match.next().captured());
    return names;
}

}  // namespace

class MapHotspotRepairToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpens()
    {
        const CliResult opened = RunCli({tool, "--dump", "标签", "--dump", run, "--dump", "清空热点按钮"});
        QCOMPARE(opened.exitCode, 0);
        QCOMPARE(opened.report.value("caption").toString(), QString("一键修复MAP热点工具（各大平台通用）"));
        QCOMPARE(opened.focus(), box);
        QCOMPARE(opened.control("标签").value("text").toString(), QString("热点代码内容放这里↓"));
        QCOMPARE(opened.control(run).value("text").toString(), QString("一键修复热点"));
    }

    // Each row: the code, and the same code with the names that must be renamed written as {0}, {1}…: each
    // {k} stands for one fresh name, different from the others, and everything else stays. An empty shape: the
    // code is refused, nothing is copied and the box keeps it.
    void renameMaps_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("messages");
        const QString nothing =
            Shown(QStringLiteral("没有找到需要修复的代码"), QStringLiteral("提示！"), QStringLiteral("exclamation"));
        // The unpaired usemap values are added to the message after a line break and joined by
        // "、".
        const QString unmatched = QStringLiteral("\r\n（没有找到这些热点对应的MAP，未修改：%1）");
        // Both images with "#Map" share {0}, and alt="Map" stays because only the usemap and name
        // values change.
        QTest::newRow("images first, Map and Map2, one map shared by two images")
            << R"(<img src="1.jpg" usemap="#Map"><img src="2.jpg" usemap="#Map2" alt="Map"><img src="3.jpg" usemap="#Map">)"
               "\n"
               R"(<map name="Map"><area href="#"></map><map name="Map2"><area href="#"></map>)"
            << R"(<img src="1.jpg" usemap="#{0}"><img src="2.jpg" usemap="#{1}" alt="Map"><img src="3.jpg" usemap="#{0}">)"
               "\n"
               R"(<map name="{0}"><area href="#"></map><map name="{1}"><area href="#"></map>)"
            << QStringList{repaired};
        // The clash the tool exists for: two hotspot pictures pasted together, both exported with the name Map.
        QTest::newRow("two pasted pictures whose maps are both called Map get a name each")
            << R"(<img src="a.jpg" usemap="#Map"><map name="Map" id="Map"><area href="#a"></map>)"
               R"(<img src="b.jpg" usemap="#Map"><map name="Map" id="Map"><area href="#b"></map>)"
            << R"(<img src="a.jpg" usemap="#{0}"><map name="{0}"><area href="#a"></map>)"
               R"(<img src="b.jpg" usemap="#{1}"><map name="{1}"><area href="#b"></map>)"
            << QStringList{repaired};
        // Traced: the first map keeps "M" untouched, while both uses and the second map share {0}.
        QTest::newRow("a use after every definition takes the last one before it")
            << R"(<map name="M"></map><img usemap="#M"><map name="M"></map><img usemap="#M">)"
            << R"(<map name="M"></map><img usemap="#{0}"><map name="{0}"></map><img usemap="#{0}">)"
            << QStringList{repaired};
        // Upper-case markers keep their case, and the single-quoted ID is dropped just like a
        // double-quoted one.
        QTest::newRow("map before its image, markers in capitals")
            << "<MAP NAME=\"hot\" ID=\'hot\'><area href=\"#\"></MAP><IMG USEMAP=\"#hot\">"
            << R"(<MAP NAME="{0}"><area href="#"></MAP><IMG USEMAP="#{0}">)" << QStringList{repaired};
        QTest::newRow("single quotes") << "<img usemap=\'#m\'><map name=\'m\'></map>"
                                       << "<img usemap=\'#{0}\'><map name=\'{0}\'></map>" << QStringList{repaired};
        QTest::newRow("whole values only: Map is not a part of Map2")
            << R"(<img usemap="#Map"><img usemap="#Map2"><map name="Map2"></map><map name="Map"></map>)"
            << R"(<img usemap="#{0}"><img usemap="#{1}"><map name="{1}"></map><map name="{0}"></map>)"
            << QStringList{repaired};
        // "mine" is paired and renamed, "theirs" has no map and is listed in the message, and
        // "lonely" has no use, so it is kept and not listed.
        QTest::newRow("a name only used or only defined keeps its partner elsewhere, and the message names it")
            << R"(<img usemap="#mine"><img usemap="#theirs"><map name="mine"></map><map name="lonely"></map>)"
            << R"(<img usemap="#{0}"><img usemap="#theirs"><map name="{0}"></map><map name="lonely"></map>)"
            << QStringList{Shown(QStringLiteral("修复成功！") + unmatched.arg("usemap=\"#theirs\""))};
        // Each unpaired value is listed once, in first-seen order, though "#x" appears twice.
        QTest::newRow("only uses without a map: nothing to repair")
            << "<img usemap=\"#x\"><img usemap=\"#y\"><img usemap=\"#x\">" << QString()
            << QStringList{
                   Shown(QStringLiteral("没有找到需要修复的代码") + unmatched.arg("usemap=\"#x\"、usemap=\"#y\""),
                         QStringLiteral("提示！"), QStringLiteral("exclamation"))};
        QTest::newRow("no maps at all") << "<div>Map</div>" << QString() << QStringList{nothing};
    }
    void renameMaps()
    {
        QFETCH(QString, code);
        QFETCH(QString, shape);
        QFETCH(QStringList, messages);
        const CliResult result = RunCli({tool, "--set", box + "=" + code, "--click", run, "--dump", box});
        QCOMPARE(ShownMessages(result), messages);
        // A refused run copies nothing and leaves the box holding the pasted code, with focus in
        // it.
        if (shape.isEmpty()) {
            QVERIFY(result.clipboardHistory().isEmpty());
            QCOMPARE(result.control(box).value("text").toString(), code);
            QCOMPARE(result.focus(), box);
            return;
        }
        const QString renamed = result.clipboard();
        QCOMPARE(result.control(box).value("text").toString(), renamed);

        // Keeps the first occurrence of each name: for names [a, a, b, a] it gives [a, b], so {0}
        // becomes a and {1} becomes b.
        QStringList distinct;
        for (const QString &name : freshNames(renamed)) {
            if (!distinct.contains(name))
                distinct.append(name);
        }
        QString expected = shape;
        for (qsizetype k = 0; k < distinct.size(); ++k)
            expected.replace(QStringLiteral("{%1}").arg(k), distinct[k]);
        // A name the shape has no placeholder for is left in renamed and makes this comparison
        // fail.
        QCOMPARE(renamed, expected);
        // Fails if a placeholder stayed unfilled because the tool produced fewer distinct names
        // than the shape needs.
        QVERIFY(!expected.contains(QStringLiteral("{")));
    }

    void aSecondRunGivesOtherNames()
    {
        const QString code = R"(<img usemap="#m"><map name="m"></map>)";
        // The box is not reset between the two clicks, so the run is copied twice.
        const CliResult result = RunCli({tool, "--set", box + "=" + code, "--click", run, "--click", run});
        const QStringList history = result.clipboardHistory();
        QCOMPARE(history.size(), 2);
        const QStringList first = freshNames(history[0]);
        const QStringList second = freshNames(history[1]);
        // Each run writes its one name twice, in the usemap and in the map, and the second run's
        // name differs from the first's.
        QCOMPARE(first.size(), 2);
        QCOMPARE(first[0], first[1]);
        QCOMPARE(second.size(), 2);
        QCOMPARE(second[0], second[1]);
        QVERIFY(first[0] != second[0]);
    }

    void emptyCode()
    {
        const CliResult result = RunCli({tool, "--click", run});
        QCOMPARE(ShownMessages(result), QStringList{Shown("请输入热点内容代码")});
        QCOMPARE(result.focus(), box);
        QVERIFY(result.clipboardHistory().isEmpty());
    }
};

KELVANE_TEST_GUILESS_MAIN(MapHotspotRepairToolTest)
#include "MapHotspotRepairToolTest.moc"
