/*
 * Checks the drop-down navigation generator directly. Each test builds Inputs, hands Generate a
 * fetcher that serves fixed navigation and drop-down templates, and reads either Outcome.results
 * (the sign-and-bar piece and the drop-down piece) or Outcome.failed (a message and a control to
 * focus). The templates hold the placeholders the generator fills, and one "【" seam splits the
 * navigation template between the two results. SteppingRandom makes class names predictable, and
 * classNames draws from a second fresh SteppingRandom; the comparisons expect these names to match
 * Generate's, in the same order. The tests cover result order, empty colours, typed seams, missing
 * drop-down content and unusable templates.
 */
#include "support/TestMain.h"
#include "tools/navigation/DropdownNavCode.h"

#include "core/RandomClassName.h"

#include <QTest>

using namespace kelvane;
using namespace kelvane::dropdownnav;

namespace {

// Steps through every range, so consecutive class names differ and a second source repeats the first.
class SteppingRandom final : public RandomSource {
public:
    // Each call returns the next value of the range and wraps round, so uniform(0, 2) gives 0, 1,
    // 2, 0 and so on. The counter is shared by every range, so a result depends on all earlier
    // calls.
    int uniform(int low, int high) override { return low + (m_step++ % (high - low + 1)); }

private:
    // Starts at zero, so two fresh instances give identical sequences.
    int m_step = 0;
};

// The fixed text the expected results are built from; 店招高度 and 店招内容 are the places the sign height
// and the sign content fill.
const QString signBlock = "<!--店招部分开始-->\r\n<div style=\"width:990px; height:店招高度px;\">店招内容</div>\r\n"
                          "<!--店招部分结束-->";
const QString signComment = "<!--以上店招部分和导航部分统一放店招模块区域-->";
const QString head = "<!--以下导航内容是放店招模块-->\r\n<!--这是导航条内容开始部分-->\r\n";
const QString tail = "<!--这是导航条内容结束部分-->\r\n\r\n";
const QString blockHead = "<!--以下弹出层内容是放天猫页尾模块-->\r\n<!--这是弹出下拉内容开始部分-->\r\n"
                          "<div style=\"height:10px;\">\r\n";
const QString blockTail = "</div>\r\n<!--这是弹出下拉内容结束部分-->";

// A navigation template that names the placeholders of categories 1, 5 and 10 in the order they are replaced.
const QString navTemplate = "w99px|990px|" + signBlock + "|" + signComment +
                            "|导航高度|字体大小|微软雅黑|"
                            "第一分类,背景颜色1,字体颜色1,分类链接1,加粗1,弹出CLASS1|"
                            "第五分类,背景颜色5,字体颜色5,分类链接5,加粗5,弹出CLASS5|"
                            "第十分类,背景颜色0,字体颜色0,分类链接0,加粗0,弹出CLASS0|【after";
// Written for category 1: its other "1" (in z1) changes with the category too.
const QString panelTemplate = "<p z1 c=弹出CLASS1 x=X轴1 y=Y轴1>弹出内容1</p>";

// Answers by file name only: diy_danhangxiala.txt gets nav, diy_danhangxiala_tanchu.txt gets
// panel, and any other file gets an empty string. When asked is given, each request is logged as
// folder/file, so a test can check which templates were fetched and in what order.
TemplateFetcher serving(const QString &nav, const QString &panel, QStringList *asked = nullptr)
{
    return [=](const TemplateRequest &request) {
        if (asked)
            asked->append(request.folder + "/" + request.file);
        if (request.file == "diy_danhangxiala.txt")
            return nav;
        return request.file == "diy_danhangxiala_tanchu.txt" ? panel : QString();
    };
}

// Draws CategoryCount names with the prefix kelvane1_tanchu_ from a fresh SteppingRandom. The
// comparisons below expect Generate, given its own fresh source, to draw these same names in this
// order.
QStringList classNames()
{
    SteppingRandom random;
    QStringList names;
    for (int i = 0; i < CategoryCount; ++i)
        names << RandomClassName("kelvane1_tanchu_", random);
    return names;
}

// Every category named, linked and coloured by its number; odd ones bold.
Inputs sampleInputs()
{
    // Sign height 120, font size 13 and bar height 30 fill the template's placeholders. Category n
    // gets offsets x = n and y = -n, so category 10 comes out as x=10 y=-10.
    Inputs inputs;
    inputs.signHeight = "120";
    inputs.fontSize = "13";
    inputs.barHeight = "30";
    for (int n = 1; n <= CategoryCount; ++n) {
        Category &category = inputs.categories[n - 1];
        category.name = QString("名%1").arg(n);
        category.link = QString("链%1").arg(n);
        category.background = QString("#b%1").arg(n);
        category.fontColour = QString("#f%1").arg(n);
        // Odd categories are bold, so in the template categories 1 and 5 come out bold and 10
        // comes out normal.
        category.bold = n % 2 == 1;
        category.offsetX = QString::number(n);
        category.offsetY = QString::number(-n);
    }
    return inputs;
}

}  // namespace

class DropdownNavCodeTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives an edition, sign content, a font choice and the whole bar expected. In that
    // bar, C1, C5 and C10 mark where the class names of categories 1, 5 and 10 go.
    void resultsInTheirOrder_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("signContent");
        QTest::addColumn<bool>("songFont");
        QTest::addColumn<QString>("bar");
        const QString categories = "名1,#b1,#f1,链1,bold,C1|名5,#b5,#f5,链5,bold,C5|名10,#b10,#f10,链10,normal,C10|";
        QTest::newRow("天猫版 with sign content, 宋体")
            << "天猫版"
            << "<b>店</b>" << true
            << "w99px|990px|<!--店招部分开始-->\r\n<div style=\"width:990px; height:120px;\"><b>店</b></div>\r\n"
               "<!--店招部分结束-->|" +
                   signComment + "|30|13|宋体|" + categories;
        // Empty sign content takes the block and the comment away, whatever the height says.
        QTest::newRow("专业版 without sign content, 微软雅黑")
            << "专业版"
            << "" << false << "w95px|990px|||30|13|微软雅黑|" + categories;
        // 基础版 expects the same bar as 专业版: w99px becomes w95px, while 990px is left as it is.
        QTest::newRow("基础版 narrows the entries too") << "基础版"
                                                        << "" << false << "w95px|990px|||30|13|微软雅黑|" + categories;
    }
    void resultsInTheirOrder()
    {
        QFETCH(QString, edition);
        QFETCH(QString, signContent);
        QFETCH(bool, songFont);
        QFETCH(QString, bar);
        Inputs inputs = sampleInputs();
        inputs.edition = ShopEditionFromText(edition);
        inputs.signContent = signContent;
        inputs.songFont = songFont;
        // Category 1's content names its own class placeholder: filled by the later replacement.
        inputs.categories[0].dropdownOn = true;
        inputs.categories[0].content = "内容1弹出CLASS1";
        inputs.categories[9].dropdownOn = true;
        inputs.categories[9].content = "内容10";

        QStringList asked;
        SteppingRandom random;
        const Outcome outcome = Generate(inputs, serving(navTemplate, panelTemplate, &asked), random);
        QVERIFY(!outcome.failed);
        QVERIFY(outcome.results);
        const QStringList names = classNames();
        QString expectedBar = bar;
        // C10 is replaced before C1 because C1 is a prefix of C10. The other order would turn C10
        // into names[0] followed by "0".
        expectedBar.replace("C10", names[9]).replace("C1", names[0]).replace("C5", names[4]);
        QCOMPARE(outcome.results->signAndBar, head + expectedBar);
        // Category 1's panel keeps z1, and category 10's becomes z0, since category 10 uses the
        // digit 0. The content 内容1弹出CLASS1 comes out ending in the class name, so content is
        // inserted before the class placeholder is replaced.
        QCOMPARE(outcome.results->dropdown, "after" + tail + blockHead + "<p z1 c=" + names[0] + " x=1 y=-1>内容1" +
                                                names[0] + "</p>" + "<p z0 c=" + names[9] + " x=10 y=-10>内容10</p>" +
                                                blockTail);
        // The drop-down template is expected to be fetched before the navigation template, and
        // both come from folder 2.2.
        QCOMPARE(asked, QStringList({"2.2/diy_danhangxiala_tanchu.txt", "2.2/diy_danhangxiala.txt"}));
    }

    void noDropdownLeavesOnlyWhatFollowsTheSeam()
    {
        SteppingRandom random;
        // With no category switched on, the drop-down piece is only the text after the seam plus
        // the tail, with no blockHead or blockTail.
        const Outcome outcome = Generate(sampleInputs(), serving(navTemplate, panelTemplate), random);
        QVERIFY(outcome.results);
        QCOMPARE(outcome.results->dropdown, "after" + tail);
    }

    // An empty colour box leaves its property out of the entry's style; a colour given fills it.
    void emptyColoursLeaveTheirPropertyOut()
    {
        // The entry ends at the seam with nothing after it, so signAndBar is head plus this one
        // styled link. Category 1 is odd, so it is bold.
        const QString entry = "<a style=\"font-weight:加粗1;color:字体颜色1;background:背景颜色1;\">第一分类</a>【";
        Inputs inputs = sampleInputs();
        inputs.categories[0].background.clear();
        inputs.categories[0].fontColour.clear();
        SteppingRandom random;
        Outcome outcome = Generate(inputs, serving(entry, panelTemplate), random);
        QVERIFY(outcome.results);
        QCOMPARE(outcome.results->signAndBar, head + "<a style=\"font-weight:bold;\">名1</a>");
        // The same random source carries on; its names don't matter because this entry has no
        // class placeholder.
        inputs.categories[0].fontColour = "#fff";
        outcome = Generate(inputs, serving(entry, panelTemplate), random);
        QCOMPARE(outcome.results->signAndBar, head + "<a style=\"font-weight:bold;color:#fff;\">名1</a>");
    }

    // Only the template's own seam divides the results: a "【" the seller types stays where it was typed.
    void typedSeamStaysText()
    {
        Inputs inputs = sampleInputs();
        // A seam typed in the name, a link, drop-down content and sign content must each stay
        // where it was typed rather than split the result.
        inputs.categories[0].name = "【新品】";
        inputs.categories[4].link = "https://shop.example/?q=【";
        inputs.categories[4].dropdownOn = true;
        inputs.categories[4].content = "a【b";
        inputs.signContent = "【店招】";
        SteppingRandom random;
        const Outcome outcome = Generate(inputs, serving(navTemplate, panelTemplate), random);
        QVERIFY(outcome.results);
        QVERIFY(outcome.results->signAndBar.contains("height:120px;\">【店招】</div>"));
        QVERIFY(outcome.results->signAndBar.contains("|【新品】,#b1,"));
        QVERIFY(outcome.results->signAndBar.contains(",https://shop.example/?q=【,"));
        // Category 5 is the only one switched on, so its panel, with z1 turned into z5, comes
        // first after blockHead.
        QVERIFY(outcome.results->dropdown.startsWith("after" + tail + blockHead + "<p z5 "));
        QVERIFY(outcome.results->dropdown.contains(">a【b</p>"));
    }

    void firstEmptySwitchedOnContentStops_data()
    {
        // switchedOn and filled hold 1-based category numbers. In the first row category 2 is
        // filled, so 3 is reported before 5.
        QTest::addColumn<QList<int>>("switchedOn");
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("third of two empty") << QList<int>{2, 3, 5} << QList<int>{2} << "请输入分类3的弹出内容"
                                            << "下拉弹出内容编辑框3";
        // Category 10 is reported as 10, even though its template digit is 0.
        QTest::newRow("tenth keeps its number") << QList<int>{10} << QList<int>{} << "请输入分类10的弹出内容"
                                                << "下拉弹出内容编辑框10";
    }
    void firstEmptySwitchedOnContentStops()
    {
        QFETCH(QList<int>, switchedOn);
        QFETCH(QList<int>, filled);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Inputs inputs = sampleInputs();
        // An empty content of a category that is off is never asked for.
        for (int n : switchedOn)
            inputs.categories[n - 1].dropdownOn = true;
        for (int n : filled)
            inputs.categories[n - 1].content = "x";
        SteppingRandom random;
        const Outcome outcome = Generate(inputs, serving(navTemplate, panelTemplate), random);
        QVERIFY(!outcome.results);
        QVERIFY(outcome.failed);
        QCOMPARE(outcome.failed->message.text, message);
        // This message has no title, unlike the template failure below.
        QCOMPARE(outcome.failed->message.title, QString());
        QCOMPARE(outcome.failed->focus, focus);
    }

    void unusableTemplateStops_data()
    {
        QTest::addColumn<QString>("nav");
        QTest::addColumn<QString>("panel");
        // Each row makes the templates unusable: an empty drop-down template, an empty navigation
        // template, or a navigation template with no 【 seam. All three rows expect the same
        // failure.
        QTest::newRow("no drop-down template") << navTemplate << "";
        QTest::newRow("no navigation template") << "" << panelTemplate;
        QTest::newRow("navigation template without its seam") << "<div>第一分类</div>" << panelTemplate;
    }
    void unusableTemplateStops()
    {
        QFETCH(QString, nav);
        QFETCH(QString, panel);
        Inputs inputs = sampleInputs();
        // One switched-on category with content passes the content check, so the run reaches the
        // template step.
        inputs.categories[0].dropdownOn = true;
        inputs.categories[0].content = "x";
        SteppingRandom random;
        const Outcome outcome = Generate(inputs, serving(nav, panel), random);
        QVERIFY(!outcome.results);
        QVERIFY(outcome.failed);
        QCOMPARE(outcome.failed->message.text, QString("模板获取失败，请检查网络后重试！"));
        QCOMPARE(outcome.failed->message.title, QString("提示！"));
        QCOMPARE(outcome.failed->message.icon, MessageIcon::Exclamation);
    }
};

KELVANE_TEST_GUILESS_MAIN(DropdownNavCodeTest)
#include "DropdownNavCodeTest.moc"
