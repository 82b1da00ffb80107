/*
 * Drives three moving-effect tools through scripted steps and checks what each one copies, shows
 * and focuses. Helper functions build the step lists and the exact text each tool should produce.
 * The image-text scroll is compared against a marquee template filled locally. The floating strip
 * and the full-screen transparent scroll run against a TemplateServerFixture that serves a short
 * template of words joined by "|", so the copied result reads as the list of substituted values in
 * the tool's order. Validation rows check that input errors are caught before any template fetch,
 * and the last test checks that a missing template leaves the clipboard untouched.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"
#include "support/TemplateServerFixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace kelvane::testing;

namespace {

// The message, title and icon expected when a template cannot be fetched; only
// missingTemplatesCopyNothing expects it.
const QString unavailable =
    Shown(QStringLiteral("模板获取失败，请检查网络后重试！"), QStringLiteral("提示！"), QStringLiteral("exclamation"));

// The image-text scroll's template, filled.
QString marquee(const QString &width, const QString &height, const QString &speed, const QString &direction,
                const QString &behavior, const QString &content)
{
    // Width and height each appear twice. The single multi-argument arg call fills every %1 and %2
    // in one pass, so content that itself holds "%1" is not filled again. The lines end in \r\n
    // and must match the tool's output exactly.
    return QString("<DIV style=\"width:%1px; height:%2px;\">\r\n  <marquee width=\"%1\" height=\"%2\" loop=\"-1\" "
                   "scrollamount=\"%3\"   direction=\"%4\" behavior=\"%5\">\r\n  %6\r\n  </marquee>\r\n</DIV>\r\n")
        .arg(width, height, speed, direction, behavior, content);
}

// Fills the four boxes and then clicks generate. Any radio choice a row needs is set before this
// call and stays set for a second call in the same row.
QStringList scroll(const QString &width, const QString &height, const QString &speed, const QString &content)
{
    return Set("滚动宽度编辑框", width) + Set("滚动高度编辑框", height) + Set("滚动速度编辑框", speed) +
           Set("滚动代码内容编辑框", content) + Click("点击生成图文滚动按钮");
}

// The floating strip's test template: its words in the tool's order, and the literals it rewrites.
const QString floatingWords = QStringLiteral("kelvane_fudong_nav|浮动宽度|margin-left:-505px|'autoplay':true|浮动高度|"
                                             "停留时间|浮动图片1|浮动链接1|浮动图片2|浮动链接2|浮动图片3|浮动链接3|"
                                             "浮动图片4|浮动链接4|浮动图片5|浮动链接5");

// Sets the height to 300 and the picture/link pairs p1.jpg/l1 through p5.jpg/l5. Rows append a
// second setting of link 1 after this, which replaces l1.
QStringList floatingFilled()
{
    QStringList steps = Set("浮动高度编辑框", "300");
    for (int i = 1; i <= 5; ++i)
        steps << Set(QString("浮动图片地址编辑框%1").arg(i), QString("p%1.jpg").arg(i))
              << Set(QString("浮动链接地址编辑框%1").arg(i), QString("l%1").arg(i));
    return steps;
}

// The tool writes a varying name after kelvane_fudong_: a lower, an upper and a lower letter, then
// three digits, e.g. kelvane_fudong_aBc123_nav. Masking it as STEM lets the copied code be
// compared exactly. The regex is static, so it is built once.
QString withFloatingStem(const QString &code)
{
    static const QRegularExpression stem("kelvane_fudong_[a-z][A-Z][a-z][0-9]{3}");
    return QString(code).replace(stem, "STEM");
}

const QString transparentWords =
    QStringLiteral("宽度|高度|滚动速度|上间距|下间距|偏移值|target=\"_blank\"|滚动背景图片|透明图片地址|点击链接地址");

}  // namespace

class MovingEffectsToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void imageTextScroll_data()
    {
        // Each row gives, in order, the steps, the copied texts, the shown messages, the control
        // that should hold focus and the dumped control values.
        AddToolRunColumns();
        const QString success = Shown("快复制到店铺看看效果吧！", "生成并复制成功！");
        // With no direction radio chosen, the marquee scrolls left; the back-and-forth radio gives
        // behavior alternate.
        QTest::newRow("back and forth at 3")
            << Set("来回滚动单选框", "1") + scroll("500", "30", "3", "<b>公告</b>")
            << QStringList{marquee("500", "30", "3", "left", "alternate", "<b>公告</b>")} << QStringList{success}
            << "点击生成图文滚动按钮" << QStringList{};
        // The speed is copied as typed, so 1.9 is not rounded. The once radio gives slide, and
        // bottom-to-top gives up.
        QTest::newRow("once, upwards, 1.9 as typed")
            << Set("不重复滚动单选框", "1") + Set("从下到上单选框", "1") + scroll("200", "100", "1.9", "文字")
            << QStringList{marquee("200", "100", "1.9", "up", "slide", "文字")} << QStringList{success}
            << "点击生成图文滚动按钮" << QStringList{};
        // The second click yields b with direction down rather than a copy of the first result, so
        // each click fills a fresh template instead of the text already filled.
        QTest::newRow("left to right, then top to bottom: a second generation from the untouched template")
            << Set("从左到右单选框", "1") + scroll("1", "2", "3", "a") + Set("从上到下单选框", "1") +
                   scroll("4", "5", "6", "b")
            << QStringList{marquee("1", "2", "3", "right", "scroll", "a"),
                           marquee("4", "5", "6", "down", "scroll", "b")}
            << QStringList{success, success} << "点击生成图文滚动按钮" << QStringList{};
        // 0.5 is refused as below 1: the speed box is emptied and focused, and nothing is copied.
        QTest::newRow("0.5 counts as 0 and is refused")
            << scroll("500", "30", "0.5", "a") + Dump({"滚动速度编辑框"}) << QStringList{}
            << QStringList{Shown("滚动速度不能小于1")} << "滚动速度编辑框" << QStringList{"滚动速度编辑框="};
        // Each missing-field row empties one box, expects that box's prompt and expects the focus
        // on that box.
        QTest::newRow("width missing") << scroll("", "30", "3", "a") << QStringList{}
                                       << QStringList{Shown("请输入滚动宽度")} << "滚动宽度编辑框" << QStringList{};
        QTest::newRow("height missing") << scroll("5", "", "3", "a") << QStringList{}
                                        << QStringList{Shown("请输入滚动高度")} << "滚动高度编辑框" << QStringList{};
        QTest::newRow("speed missing") << scroll("5", "3", "", "a") << QStringList{}
                                       << QStringList{Shown("请输入滚动速度")} << "滚动速度编辑框" << QStringList{};
        QTest::newRow("content missing") << scroll("5", "3", "3", "") << QStringList{}
                                         << QStringList{Shown("请输入滚动内容")} << "滚动代码内容编辑框"
                                         << QStringList{};
        // Clear empties both the width box and the content box and puts the focus on the width
        // box.
        QTest::newRow("clear") << Set("滚动宽度编辑框", "5") + Set("滚动代码内容编辑框", "x") +
                                      Click("清空图文滚动代码按钮") + Dump({"滚动宽度编辑框", "滚动代码内容编辑框"})
                               << QStringList{} << QStringList{} << "滚动宽度编辑框"
                               << QStringList{"滚动宽度编辑框=", "滚动代码内容编辑框="};
    }
    void imageTextScroll() { CompareToolRun("ImageTextScrollTool"); }

    void floating_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("code");
        // The links go in after true and false were settled: a link holding "false" keeps it.
        QTest::newRow("950, floating")
            << floatingFilled() + Set("浮动链接地址编辑框1", "false")
            << "STEM_nav|950|margin-left:-475px|'autoplay':true|300|1|p1.jpg|false|p2.jpg|l2|p3.jpg|l3|p4.jpg|l4|p5.jpg|l5";
        // Choosing 750 turns the margin into auto, choosing 0 for auto floating turns autoplay to
        // false, and a switch time of 3 replaces the default 1.
        QTest::newRow("750 flush right, standing still")
            << Set("浮动宽度组合框", "750") + Set("是否自动浮动选择框", "0") + Set("浮动切换时间编辑框", "3") +
                   floatingFilled() + Set("浮动链接地址编辑框1", "true")
            << "STEM_nav|750|margin-left:auto|'autoplay':false|300|3|p1.jpg|true|p2.jpg|l2|p3.jpg|l3|p4.jpg|l4|p5.jpg|l5";
    }
    void floating()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, code);
        // Each test makes its own fixture, so the served templates and the fetch count start
        // fresh.
        TemplateServerFixture fixture;
        fixture.putTemplate("fudong_taobao.txt", floatingWords);
        // The generate click uses ClickAndWait, as does every click here that leads to a template
        // fetch.
        const CliResult run = fixture.run("FloatingCodeTool", steps + ClickAndWait("点击生成自动浮动按钮"));
        QCOMPARE(ShownMessages(run),
                 QStringList{Shown("放到店铺看看吧！\r\n注意:此效果仅限淘宝！", "生成并复制成功！")});
        QCOMPARE(withFloatingStem(run.clipboard()), code);
    }

    void floatingChecksInOrder_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // With no steps, the height box is empty by default, so the height check fires first.
        QTest::newRow("height") << QStringList{} << "请输入浮动高度"
                                << "浮动高度编辑框";
        // The switch time box holds a value by default and must be emptied to reach its check.
        QTest::newRow("time") << Set("浮动高度编辑框", "1") + Set("浮动切换时间编辑框", "") << "请输入切换时间"
                              << "浮动切换时间编辑框";
        // Picture 3 is reported even though link 1 is also empty, so all pictures are checked
        // before any link.
        QTest::newRow("picture 3 before link 1")
            << Set("浮动高度编辑框", "1") + Set("浮动图片地址编辑框3", "") + Set("浮动链接地址编辑框1", "")
            << "请输入图片地址3"
            << "浮动图片地址编辑框3";
        // Only link 5 is emptied and its message appears, so the other pictures and links already
        // hold values by default.
        QTest::newRow("link 5") << Set("浮动高度编辑框", "1") + Set("浮动链接地址编辑框5", "") << "请输入链接地址5"
                                << "浮动链接地址编辑框5";
    }
    void floatingChecksInOrder()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TemplateServerFixture fixture;
        const CliResult run = fixture.run("FloatingCodeTool", steps + ClickAndWait("点击生成自动浮动按钮"));
        QCOMPARE(ShownMessages(run), QStringList{Shown(message)});
        QCOMPARE(run.focus(), focus);
        // Zero fetches shows that every check runs before the template is requested.
        QCOMPARE(fixture.fetches(), 0);
    }

    void transparentScroll_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("code");
        const QStringList addresses = Set("滚动背景图片编辑框", "bg-宽度.jpg") + Set("顶层透明图片编辑框", "top.png") +
                                      Set("点击链接地址编辑框", "https://shop.example/?a=高度");
        // The addresses go in last: their 宽度 and 高度 stay as typed.
        QTest::newRow("professional, new window")
            << Set("高度编辑框", "500") + addresses
            << "1920|500|4|10|490|960|target=\"_blank\"|bg-宽度.jpg|top.png|https://shop.example/?a=高度";
        // In the basic edition with custom spacing left empty, the top spacing comes out empty,
        // the lower figure is 500 for a height of 500.5 and the offset is 1060. Clearing the
        // new-window box gives target="_self".
        QTest::newRow("basic, custom spacing left empty, same window")
            << Set("旺铺版本组合框", "基础版") + Set("消除间距组合框", "自定义") + Set("选择框_新窗口", "0") +
                   Set("滚动速度编辑框", "9") + Set("高度编辑框", "500.5") + addresses
            << "1920|500.5|9||500|1060|target=\"_self\"|bg-宽度.jpg|top.png|https://shop.example/?a=高度";
    }
    void transparentScroll()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, code);
        TemplateServerFixture fixture;
        fixture.putTemplate("quanpingtouminggundong.txt", transparentWords);
        const CliResult run = fixture.run("TransparentScrollTool", steps + ClickAndWait("点击生成全屏滚动按钮"));
        QCOMPARE(ShownMessages(run), QStringList{Shown("生成并复制成功！")});
        QCOMPARE(run.clipboard(), code);
    }

    void transparentScrollChecksAndClear_data()
    {
        AddToolRunColumns();
        const QString button = "点击生成全屏滚动按钮";
        // With nothing set, the height box is empty, so its prompt comes before any other.
        QTest::newRow("height first") << ClickAndWait(button) << QStringList{} << QStringList{Shown("请输入高度")}
                                      << "高度编辑框" << QStringList{};
        // The following rows set the height first so that only the emptied box fails.
        QTest::newRow("width") << Set("高度编辑框", "1") + Set("宽度编辑框", "") + ClickAndWait(button) << QStringList{}
                               << QStringList{Shown("请输入宽度")} << "宽度编辑框" << QStringList{};
        QTest::newRow("background") << Set("高度编辑框", "1") + Set("滚动背景图片编辑框", "") + ClickAndWait(button)
                                    << QStringList{} << QStringList{Shown("请输入滚动背景图片")} << "滚动背景图片编辑框"
                                    << QStringList{};
        QTest::newRow("top picture") << Set("高度编辑框", "1") + Set("顶层透明图片编辑框", "") + ClickAndWait(button)
                                     << QStringList{} << QStringList{Shown("请输入顶层透明图片")}
                                     << "顶层透明图片编辑框" << QStringList{};
        QTest::newRow("link") << Set("高度编辑框", "1") + Set("点击链接地址编辑框", "") + ClickAndWait(button) << QStringList{}
                              << QStringList{Shown("请输入点击链接地址")} << "点击链接地址编辑框" << QStringList{};
        // Clear empties the height and the three addresses but leaves the width at 1920.
        QTest::newRow("clear empties the height and the addresses")
            << Set("高度编辑框", "1") + Click("清空代码按钮") +
                   Dump({"高度编辑框", "宽度编辑框", "滚动背景图片编辑框", "顶层透明图片编辑框", "点击链接地址编辑框"})
            << QStringList{} << QStringList{} << "高度编辑框"
            << QStringList{"高度编辑框=", "宽度编辑框=1920",
                           "滚动背景图片编辑框=", "顶层透明图片编辑框=", "点击链接地址编辑框="};
    }
    void transparentScrollChecksAndClear() { CompareToolRun("TransparentScrollTool"); }

    void missingTemplatesCopyNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        // No template is put into the fixture, so the tool's single fetch fails.
        QTest::newRow("floating") << "FloatingCodeTool" << floatingFilled() + ClickAndWait("点击生成自动浮动按钮");
        QTest::newRow("transparent scroll")
            << "TransparentScrollTool" << Set("高度编辑框", "500") + ClickAndWait("点击生成全屏滚动按钮");
    }
    void missingTemplatesCopyNothing()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        TemplateServerFixture fixture;
        const CliResult run = fixture.run(window, steps);
        QCOMPARE(ShownMessages(run), QStringList{unavailable});
        // A null clipboard entry in the report shows that nothing was copied.
        QVERIFY(run.report.value("clipboard").isNull());
        QCOMPARE(fixture.fetches(), 1);
    }
};

KELVANE_TEST_GUILESS_MAIN(MovingEffectsToolTest)
#include "MovingEffectsToolTest.moc"
