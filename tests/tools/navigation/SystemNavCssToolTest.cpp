/*
 * Runs the SystemNavCssTool window against a template server fixture and checks that pressing
 * generate fills the served sheet from the window's controls and copies it to the clipboard with
 * one success message. Each placeholder of the sheet sits in its own labelled slot, so the
 * expected clipboard text shows which control fed which value. Other rows set controls and dump
 * their text or enabled state, covering colour boxes, pickers and divider switches. A fixture with
 * no template gets a failure message and leaves the clipboard untouched.
 */
#include "support/TestMain.h"
#include "support/TemplateServerFixture.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("SystemNavCssTool");
const QString generate = QStringLiteral("点击生成导航CSS按钮");

// Every placeholder in groups that show where each value lands, the divider sequences as the sheet holds them.
const QString sheet = "a=主导航高度;b=字体选择;c=字体大小;d=主导航字体颜色;e=分类间隔大小;"
                      "f=是否显示主分割线px 主分割线样式 主分割线颜色;g{transition:all .2s ease;}h=.2s;"
                      "i=主导航背景颜色,所有分类背景色,所有分类滑过背景色,所有分类字体颜色,所有分类滑过字体颜色,"
                      "当前页背景颜色,当前页文字颜色,分类链接滑过背景颜色,分类链接滑过字体颜色;"
                      "j=是否显示所有分类弹出;k=是否显示所有分类二级分割线px 所有二级分割线样式 所有二级分割线颜色;"
                      "l=所有分类弹出背景色,弹出二级滑过背景颜色,弹出二级文字颜色,弹出二级滑过文字颜色,"
                      "弹出三级背景颜色,弹出三级滑过背景颜色,弹出三级文字颜色,弹出三级滑过文字颜色;"
                      "m=二级高度;n=是否显示主二级分割线px 主二级分割线样式 主二级分割线颜色;"
                      "o=主二级背景颜色,主二级滑过背景颜色,主二级文字颜色,主二级滑过文字颜色";

// One colour of each page: typed without "#", picked, typed with it.
QStringList someColours()
{
    // The colour "cccccc", typed without "#", comes out as "#cccccc" in slot f. The picked
    // "#0000FF" is the second value of i. "red#" already holds a "#", so it stays as typed in o.
    return Set("分割线颜色编辑框1", "cccccc") + Set("所有分类背景颜色选择器1", "#0000FF") +
           Set("弹出三级文字颜色编辑框", "#abc") + Set("二级分割线颜色编辑框2", "#DDDDDD") +
           Set("弹出二级滑过背景颜色编辑框1", "red#");
}

}  // namespace

class SystemNavCssToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sheetFilledFromTheWindow_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("css");
        // The only step sets the style behind n to solid, so n reads "1px solid #DDDDDD". Slot k
        // keeps "1px dashed" and, with no colour typed, ends without a colour.
        QTest::newRow("every option on, as the window opens")
            << Set("实线虚线组合框2", "实线")
            << "a=30;b=微软雅黑;c=12;d=#ff0000;e=20;f=1px dashed #cccccc;g{transition:all 0.3s ease;}h=0.3s;"
               "i=#333333,#0000FF,,,,,,,#000;j=block;k=1px dashed;l=,,,,,,#abc,;m=30;n=1px solid #DDDDDD;"
               "o=,red#,,";
        // With every switch off, the three borders become "0px", j becomes "none" and g is
        // emptied, while the lone h keeps its ".2s"; the font box picks 宋体 for b.
        QTest::newRow("every option off")
            << Set("字体组合框", "宋体") + Set("开启分割线选择框1", "0") + Set("开启CSS3效果选择框", "0") +
                   Set("显示所有分类选择框", "0") + Set("二级显示分割线选择框1", "0") +
                   Set("二级显示分割线选择框2", "0")
            << "a=30;b=宋体;c=12;d=#ff0000;e=20;f=0px;g{}h=.2s;i=#333333,#0000FF,,,,,,,#000;j=none;k=0px;"
               "l=,,,,,,#abc,;m=30;n=0px;o=,red#,,";
    }
    void sheetFilledFromTheWindow()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, css);
        TemplateServerFixture server;
        server.putTemplate("css_xitongdaohang.txt", sheet);
        // The shared colours are set before each row's own steps, so both rows expect the same i,
        // l and o values.
        const CliResult run = server.run(tool, someColours() + steps + ClickAndWait(generate) + QStringList{"--wait"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        // Exactly one clipboard write is expected, holding the whole filled sheet.
        QCOMPARE(run.clipboardHistory(), QStringList{css});
        QCOMPARE(ShownMessages(run), QStringList{Shown("复制成功！")});
    }

    void unusableTemplateIsReported()
    {
        // No template is put on this fixture, so generating has nothing to fill.
        TemplateServerFixture server;
        const CliResult run = server.run(tool, ClickAndWait(generate) + QStringList{"--wait"});
        QCOMPARE(ShownMessages(run), QStringList{Shown("模板获取失败，请检查网络后重试！", "提示！", "exclamation")});
        QCOMPARE(run.clipboardHistory(), QStringList());
    }

    void coloursAndSwitches_data()
    {
        // Each row gives the steps, the expected clipboard history and messages (both empty here),
        // the control left focused, and the dumped "name=text" pairs.
        AddToolRunColumns();
        QTest::newRow("the background box starts with its picker's colour")
            << Dump({"背景颜色编辑框1", "背景颜色选择器1", "文字颜色编辑框1", "分类链接滑过文字色编辑框1",
                     "当前页文字颜色编辑框", "CSS3过渡时间编辑框"})
            << QStringList() << QStringList() << "高度编辑框"
            << QStringList{"背景颜色编辑框1=#333333",        "背景颜色选择器1=#333333", "文字颜色编辑框1=#ff0000",
                           "分类链接滑过文字色编辑框1=#000", "当前页文字颜色编辑框=",   "CSS3过渡时间编辑框=0.3"};
        QTest::newRow("a picked colour is written #RRGGBB, and the picker shows a typed one")
            << Set("当前页背景颜色选择器", "#0000FF") + Set("文字颜色编辑框1", "#00ff00") +
                   Dump({"当前页背景颜色编辑框", "文字颜色选择器1"})
            << QStringList() << QStringList() << "文字颜色编辑框1"
            << QStringList{"当前页背景颜色编辑框=#0000FF", "文字颜色选择器1=#00FF00"};
        // Setting "x" and then "" shows that an emptied box stays empty rather than becoming "#".
        // "a#b" already holds a "#" and is left as typed.
        QTest::newRow("\"#\" goes in front unless the text holds one")
            << Set("弹出二级背景颜色编辑框", "ff8800") + Set("弹出三级背景颜色编辑框", "a#b") +
                   Set("弹出二级背景颜色编辑框1", "x") + Set("弹出二级背景颜色编辑框1", "") +
                   Dump({"弹出二级背景颜色编辑框", "弹出三级背景颜色编辑框", "弹出二级背景颜色编辑框1"})
            << QStringList() << QStringList() << "弹出二级背景颜色编辑框1"
            << QStringList{"弹出二级背景颜色编辑框=#ff8800", "弹出三级背景颜色编辑框=a#b", "弹出二级背景颜色编辑框1="};
    }
    void coloursAndSwitches() { CompareToolRun(tool); }

    // Each divider switch enables its own style, colour box and picker; the third one only counts at generation.
    void switchesEnableTheirControls()
    {
        // With the switches off, the first seven controls are expected disabled. The last two
        // follow the third divider switch, which only counts at generation, so they stay enabled.
        const QStringList followers{"实线虚线组合框1",       "分割线颜色编辑框1",   "分割线颜色选择器1",
                                    "CSS3过渡时间编辑框",    "二级实线虚线组合框1", "二级分割线颜色编辑框1",
                                    "二级分割线颜色选择器1", "实线虚线组合框2",     "二级分割线颜色编辑框2"};
        const CliResult off =
            RunCli(QStringList{tool} + Set("开启分割线选择框1", "0") + Set("开启CSS3效果选择框", "0") +
                   Set("二级显示分割线选择框1", "0") + Set("二级显示分割线选择框2", "0") + Dump(followers));
        QVERIFY2(off.exitCode == 0, qPrintable(off.errorOutput));
        for (int i = 0; i < followers.size(); ++i)
            QVERIFY2(off.control(followers[i])["enabled"].toBool() == (i >= 7), qPrintable(followers[i]));

        // Switching the first divider off and on again re-enables its colour box, so the typed
        // colour is kept.
        const CliResult on = RunCli(QStringList{tool} + Set("开启分割线选择框1", "0") + Set("开启分割线选择框1", "1") +
                                    Set("分割线颜色编辑框1", "#111111") + Dump({"分割线颜色编辑框1"}));
        QVERIFY2(on.exitCode == 0, qPrintable(on.errorOutput));
        QCOMPARE(on.control("分割线颜色编辑框1")["text"].toString(), QString("#111111"));
    }
};

KELVANE_TEST_MAIN(SystemNavCssToolTest)
#include "SystemNavCssToolTest.moc"
