#include "support/TestMain.h"
#include "tools/navigation/SystemNavCssCode.h"

#include <QTest>

using namespace kelvane;
using namespace kelvane::systemnavcss;

namespace {

// Every placeholder, in groups that show where each value lands; the divider sequences as the sheet holds them.
const QString sheet = "a=主导航高度;b=字体选择;c=字体大小;d=主导航字体颜色;e=分类间隔大小;"
                      "f=是否显示主分割线px 主分割线样式 主分割线颜色;g{transition:all .2s ease;}h=.2s;"
                      "i=主导航背景颜色,所有分类背景色,所有分类滑过背景色,所有分类字体颜色,所有分类滑过字体颜色,"
                      "当前页背景颜色,当前页文字颜色,分类链接滑过背景颜色,分类链接滑过字体颜色;"
                      "j=是否显示所有分类弹出;k=是否显示所有分类二级分割线px 所有二级分割线样式 所有二级分割线颜色;"
                      "l=所有分类弹出背景色,弹出二级滑过背景颜色,弹出二级文字颜色,弹出二级滑过文字颜色,"
                      "弹出三级背景颜色,弹出三级滑过背景颜色,弹出三级文字颜色,弹出三级滑过文字颜色;"
                      "m=二级高度;n=是否显示主二级分割线px 主二级分割线样式 主二级分割线颜色;"
                      "o=主二级背景颜色,主二级滑过背景颜色,主二级文字颜色,主二级滑过文字颜色";

Inputs sample(bool on)
{
    Inputs inputs;
    // Two values name placeholders replaced after them: they are filled too, which shows the order.
    inputs.barHeight = "30字体大小";
    inputs.yaheiFont = on;
    inputs.fontSize = "12";
    inputs.fontColour = "#c分类间隔大小";
    inputs.categoryGap = "20";
    inputs.mainDivider = {on, "#d.2s", true};
    inputs.transition = on;
    inputs.transitionSeconds = "0.3";
    inputs.barBackground = "#bg";
    inputs.allCatsBackground = "#ab";
    inputs.allCatsHoverBackground = "#ahb";
    inputs.allCatsFont = "#af";
    inputs.allCatsHoverFont = "#ahf";
    inputs.currentBackground = "#cb";
    inputs.currentFont = "#cf";
    inputs.linkHoverBackground = "#lb";
    inputs.linkHoverFont = "#lf";
    inputs.allCatsPopupShown = on;
    inputs.allCatsDivider = {on, "#ad", false};
    inputs.popupBackground = "#p1";
    inputs.popupHoverBackground = "#p2";
    inputs.popupFont = "#p3";
    inputs.popupHoverFont = "#p4";
    inputs.thirdBackground = "#p5";
    inputs.thirdHoverBackground = "#p6";
    inputs.thirdFont = "#p7";
    inputs.thirdHoverFont = "#p8";
    inputs.secondHeight = "28";
    inputs.secondDivider = {on, "#sd", true};
    inputs.secondBackground = "#s1";
    inputs.secondHoverBackground = "#s2";
    inputs.secondFont = "#s3";
    inputs.secondHoverFont = "#s4";
    return inputs;
}

const QString colours = "i=#bg,#ab,#ahb,#af,#ahf,#cb,#cf,#lb,#lf;";
const QString popupColours = "l=#p1,#p2,#p3,#p4,#p5,#p6,#p7,#p8;m=28;";
const QString secondColours = "o=#s1,#s2,#s3,#s4";

}  // namespace

class SystemNavCssCodeTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filledInItsOrder_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("expected");
        // With the fade on every ".2s" of the sheet carries the time; what the seller typed (a height holding
        // "字体大小", a colour holding ".2s") stays as typed.
        QTest::newRow("every option on") << true
                                         << "a=30字体大小;b=微软雅黑;c=12;d=#c分类间隔大小;e=20;f=1px dashed #d.2s;"
                                            "g{transition:all 0.3s ease;}h=0.3s;" +
                                                colours + "j=block;k=1px solid #ad;" + popupColours +
                                                "n=1px dashed #sd;" + secondColours;
        // Off, only the exact sequences go: the lone ".2s" stays, each border keeps its width of 0.
        QTest::newRow("every option off") << false
                                          << "a=30字体大小;b=宋体;c=12;d=#c分类间隔大小;e=20;f=0px;g{}h=.2s;" + colours +
                                                 "j=none;k=0px;" + popupColours + "n=0px;" + secondColours;
    }
    void filledInItsOrder()
    {
        QFETCH(bool, on);
        QFETCH(QString, expected);
        QCOMPARE(Fill(sheet, sample(on)), expected);
    }

    // A colour left empty leaves its declaration out rather than writing "color:;"; a divider shown without a
    // colour keeps its width and style (the line takes the text's colour).
    void emptyColoursLeaveTheirDeclarationOut_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bar colours") << ".a{height:主导航高度px;color:主导航字体颜色;background:主导航背景颜色;}"
                                     << ".a{height:30字体大小px;}";
        QTest::newRow("the same colour twice") << ".b{background:主二级背景颜色;}.c a{color:#1;background:主二级背景颜色;}"
                                               << ".b{}.c a{color:#1;}";
        QTest::newRow("divider") << ".d{border-right:是否显示主分割线px 主分割线样式 主分割线颜色;}"
                                 << ".d{border-right:1px dashed;}";
    }
    void emptyColoursLeaveTheirDeclarationOut()
    {
        QFETCH(QString, rules);
        QFETCH(QString, expected);
        Inputs inputs = sample(true);
        inputs.fontColour.clear();
        inputs.barBackground.clear();
        inputs.secondBackground.clear();
        inputs.mainDivider.colour.clear();
        QCOMPARE(Fill(rules, inputs), expected);
    }

    // The three dividers are independent: each has its own switch, colour and style.
    void dividersAreIndependent()
    {
        Inputs inputs = sample(true);
        inputs.allCatsDivider.shown = false;
        const QString filled = Fill(sheet, inputs);
        QVERIFY(filled.contains("f=1px dashed #d.2s;"));
        QVERIFY(filled.contains("k=0px;"));
        QVERIFY(filled.contains("n=1px dashed #sd;"));
    }
};

KELVANE_TEST_GUILESS_MAIN(SystemNavCssCodeTest)
#include "SystemNavCssCodeTest.moc"
