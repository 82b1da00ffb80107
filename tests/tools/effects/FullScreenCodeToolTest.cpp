/*
 * Checks the full-screen code tool, which fetches one of three templates from a template server.
 * It replaces six placeholder words with the width, the height, the content, the spacing, the
 * height less the spacing, and an offset. Each row runs against a fresh server whose templates
 * read back as their own file name followed by the words. The copied text therefore shows both
 * which template was chosen and what each word became. Further tests cover how the edition combo
 * box and the footer tick box disable or empty the width box, the clear button, and a server
 * holding no templates.
 */
#include "support/TestMain.h"
#include "support/TemplateServerFixture.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("FullScreenCodeTool");
const QString generateButton = QStringLiteral("点击生成按钮1");
const QString clearButton = QStringLiteral("清除代码按钮2");
const QString success = Shown(QStringLiteral("生成代码并复制成功！快CTRL+V粘贴到店铺吧！"));
// The footer warning appears once for each tick of the footer box, and before the success message
// when generating.
const QString footerWarning =
    Shown(QStringLiteral("专业版页尾全屏需要用系统第二套模板\r\n\r\n在模板管理里面切换，第二套系统模板哦~"),
          QStringLiteral("专业版页尾全屏使用重要提示！！！"), QStringLiteral("exclamation"));
const QString unavailable =
    Shown(QStringLiteral("模板获取失败，请检查网络后重试！"), QStringLiteral("提示！"), QStringLiteral("exclamation"));

// The templates list their words in the order the tool replaces them.
const QString words = QStringLiteral("宽度|高度|全屏内容|上间距|下间距|偏移值");

// Steps that fill the width, height and content boxes, in that order.
QStringList filled(const QString &width, const QString &height, const QString &content)
{
    return Set("宽度编辑框", width) + Set("高度编辑框", height) + Set("全屏代码内容编辑框", content);
}

}  // namespace

class FullScreenCodeToolTest final : public QObject {
    Q_OBJECT

private:
    // Runs the row's steps against a template server holding the three templates, each naming itself.
    void runRow()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, clipboardHistory);
        QFETCH(QStringList, messages);
        QFETCH(QString, focus);
        QFETCH(QStringList, dumped);
        // The fixture is local to each row, so no templates or fetch counts carry over from
        // earlier rows.
        TemplateServerFixture fixture;
        // Each template body starts with its own file name, so the clipboard reveals which of the
        // three was fetched.
        for (const char *file : {"quanping.txt", "quanping_yewei_tb.txt", "quanping_yewei_tm.txt"})
            fixture.putTemplate(file, QString::fromLatin1(file) + "|" + words);
        const CliResult run = fixture.run(tool, steps);
        // Prints the tool's error output if it fails, so the test log shows the reason.
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.clipboardHistory(), clipboardHistory);
        QCOMPARE(ShownMessages(run), messages);
        QCOMPARE(run.focus(), focus);
        QCOMPARE(DumpedTexts(steps, run), dumped);
    }

private Q_SLOTS:
    void generate_data()
    {
        AddToolRunColumns();
        // The content goes in after the width and height, before the spacing and the offset: its 宽度 stays,
        // its 上间距 and 偏移值 are replaced.
        QTest::newRow("placeholder words in the content stay as typed")
            << filled("1920", "500", "<p>宽度上间距偏移值</p>") + ClickAndWait(generateButton)
            << QStringList{"quanping.txt|1920|500|<p>宽度上间距偏移值</p>|10|490|960"} << QStringList{success}
            << generateButton << QStringList{};
        // Width 951 gives offset 575: the whole half of 951 is 475, plus 100 for the basic
        // edition. Height 500.9 less spacing 20 is expected as 480.
        QTest::newRow("basic edition adds 100, spacing 20")
            << Set("旺铺版本组合框", "基础版") + Set("消除间距组合框", "20") + filled("951", "500.9", "<b>") +
                   ClickAndWait(generateButton)
            << QStringList{"quanping.txt|951|500.9|<b>|20|480|575"} << QStringList{success} << generateButton
            << QStringList{};
        // With custom spacing left empty, the spacing word becomes empty and the height 400 goes
        // through as is; the offset is 950 halved, 475.
        QTest::newRow("custom spacing left empty")
            << Set("消除间距组合框", "自定义") + filled("950", "400", "<i>") + ClickAndWait(generateButton)
            << QStringList{"quanping.txt|950|400|<i>||400|475"} << QStringList{success} << generateButton
            << QStringList{};
        // After custom is chosen, the second Set puts 10.5 in the combo box; 500 less 10.5 comes
        // back as 489.5, decimal kept.
        QTest::newRow("custom spacing typed") << Set("消除间距组合框", "自定义") + Set("消除间距组合框", "10.5") +
                                                     filled("950", "500", "<i>") + ClickAndWait(generateButton)
                                              << QStringList{"quanping.txt|950|500|<i>|10.5|489.5|475"}
                                              << QStringList{success} << generateButton << QStringList{};
        // Ticking the footer box with the default edition picks the quanping_yewei_tb template and
        // shows the warning before the success message.
        QTest::newRow("professional footer: warning, its own template")
            << Set("页尾全屏选择框", "1") + filled("950", "300", "<a>") + ClickAndWait(generateButton)
            << QStringList{"quanping_yewei_tb.txt|950|300|<a>|10|290|475"} << QStringList{footerWarning, success}
            << generateButton << QStringList{};
        // Tick, untick and tick again give two warnings; the untick also empties the width typed
        // in between and leaves the focus on the width box.
        QTest::newRow("warning each time the footer is ticked")
            << Set("页尾全屏选择框", "1") + Set("宽度编辑框", "950") + Set("页尾全屏选择框", "0") +
                   Set("页尾全屏选择框", "1") + Dump({"宽度编辑框"})
            << QStringList{} << QStringList{footerWarning, footerWarning} << "宽度编辑框" << QStringList{"宽度编辑框="};
        // With the Tmall edition, the footer tick fills the width with 1920 by itself, so no width
        // is typed. It also picks the quanping_yewei_tm template, and the offset is 960, half of
        // 1920.
        QTest::newRow("Tmall footer: width 1920, its own template")
            << Set("旺铺版本组合框", "天猫版") + Set("页尾全屏选择框", "1") + Set("高度编辑框", "300") +
                   Set("全屏代码内容编辑框", "<u>") + ClickAndWait(generateButton) + Dump({"宽度编辑框"})
            << QStringList{"quanping_yewei_tm.txt|1920|300|<u>|10|290|960"} << QStringList{success} << generateButton
            << QStringList{"宽度编辑框=1920"};
        // Clear empties the width while it stays disabled, so generation stops at the
        // missing-width message. Unlike the enabled width-missing row, the focus stays on the
        // generate button.
        QTest::newRow("Tmall footer width cleared stays disabled")
            << Set("旺铺版本组合框", "天猫版") + Set("页尾全屏选择框", "1") + Click(clearButton) +
                   Set("高度编辑框", "300") + Set("全屏代码内容编辑框", "<u>") + ClickAndWait(generateButton) +
                   Dump({"宽度编辑框"})
            << QStringList{} << QStringList{Shown("请输入宽度")} << generateButton << QStringList{"宽度编辑框="};
        // After unticking, a width can be typed again, and the focus is left on the width box.
        QTest::newRow("unticking empties and focuses the width")
            << Set("旺铺版本组合框", "天猫版") + Set("页尾全屏选择框", "1") + Set("页尾全屏选择框", "0") +
                   Set("宽度编辑框", "990") + Dump({"宽度编辑框"})
            << QStringList{} << QStringList{} << "宽度编辑框" << QStringList{"宽度编辑框=990"};
        // Switching to Tmall leaves a typed width alone; switching to professional, as the next
        // row shows, empties it.
        QTest::newRow("Tmall keeps the width")
            << Set("宽度编辑框", "950") + Set("旺铺版本组合框", "天猫版") + Dump({"宽度编辑框"}) << QStringList{}
            << QStringList{} << "旺铺版本组合框" << QStringList{"宽度编辑框=950"};
        QTest::newRow("professional and basic empty it")
            << Set("宽度编辑框", "950") + Set("旺铺版本组合框", "专业版") + Dump({"宽度编辑框"}) << QStringList{}
            << QStringList{} << "旺铺版本组合框" << QStringList{"宽度编辑框="};
        QTest::newRow("width missing") << filled("", "500", "<p>") + ClickAndWait(generateButton) << QStringList{}
                                       << QStringList{Shown("请输入宽度")} << "宽度编辑框" << QStringList{};
        QTest::newRow("height missing") << filled("950", "", "<p>") + ClickAndWait(generateButton) << QStringList{}
                                        << QStringList{Shown("请输入高度")} << "高度编辑框" << QStringList{};
        QTest::newRow("content missing") << filled("950", "500", "") + ClickAndWait(generateButton) << QStringList{}
                                         << QStringList{Shown("请输入您的内容")} << "全屏代码内容编辑框"
                                         << QStringList{};
        // A blank width passes the empty check and is inserted as typed; the offset becomes 0.
        QTest::newRow("a blank width is content")
            << filled(" ", "500", "<p>") + ClickAndWait(generateButton) << QStringList{"quanping.txt| |500|<p>|10|490|0"}
            << QStringList{success} << generateButton << QStringList{};
        // Content with no "<" is refused and the content box emptied, with its own message and
        // title.
        QTest::newRow("content without < is emptied")
            << filled("950", "500", "纯文字") + ClickAndWait(generateButton) + Dump({"全屏代码内容编辑框"}) << QStringList{}
            << QStringList{Shown("内容为代码形式哦！", "内容出错！")} << "全屏代码内容编辑框"
            << QStringList{"全屏代码内容编辑框="};
        // Clear empties all three boxes and puts the focus on the width box without copying
        // anything.
        QTest::newRow("clear empties width, height and content")
            << filled("950", "500", "<p>") + Click(clearButton) +
                   Dump({"宽度编辑框", "高度编辑框", "全屏代码内容编辑框"})
            << QStringList{} << QStringList{} << "宽度编辑框"
            << QStringList{"宽度编辑框=", "高度编辑框=", "全屏代码内容编辑框="};
    }
    void generate() { runRow(); }

    // Choosing the basic edition after ticking the footer both unticks and disables it. A second
    // run shows that ticking the footer under Tmall disables the width box.
    void basicEditionDisablesTheFooter()
    {
        TemplateServerFixture fixture;
        const CliResult run =
            fixture.run(tool, Set("页尾全屏选择框", "1") + Set("旺铺版本组合框", "基础版") + Dump({"页尾全屏选择框"}));
        QCOMPARE(run.control("页尾全屏选择框").value("enabled").toBool(), false);
        QCOMPARE(run.control("页尾全屏选择框").value("checked").toBool(), false);
        const CliResult tmall =
            fixture.run(tool, Set("旺铺版本组合框", "天猫版") + Set("页尾全屏选择框", "1") + Dump({"宽度编辑框"}));
        QCOMPARE(tmall.control("宽度编辑框").value("enabled").toBool(), false);
    }

    // "清空代码" empties the content box while the seller's hand is on the button: its grey hint shows again.
    void clearingBringsTheHintBack()
    {
        TemplateServerFixture fixture;
        const CliResult run = fixture.run(tool, filled("1920", "500", "<p>内容</p>") + Click(clearButton) +
                                                    Dump({"代码内容放这里透明标签"}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.control("代码内容放这里透明标签").value("visible").toBool(), true);
        // Clearing also moves the focus to the width box.
        QCOMPARE(run.focus(), QString("宽度编辑框"));
    }

    // A template the server does not have: nothing is copied, the user is told.
    void missingTemplateCopiesNothing()
    {
        // This fixture is given no templates, so the fetch cannot succeed.
        TemplateServerFixture fixture;
        const CliResult run = fixture.run(tool, filled("950", "500", "<p>") + ClickAndWait(generateButton));
        QCOMPARE(ShownMessages(run), QStringList{unavailable});
        QVERIFY(run.report.value("clipboard").isNull());
        // Exactly one fetch is made for the click; the failed fetch is not retried within the run.
        QCOMPARE(fixture.fetches(), 1);
    }
};

KELVANE_TEST_GUILESS_MAIN(FullScreenCodeToolTest)
#include "FullScreenCodeToolTest.moc"
