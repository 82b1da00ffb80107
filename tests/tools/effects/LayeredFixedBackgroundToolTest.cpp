/*
 * Drives the layered fixed background tool through step lists and compares, per row, its clipboard
 * output, messages, final focus and dumped control values. The expected output is built by block,
 * which reproduces one screen's filled template block; blocks are joined in screen order. The rows
 * cover one to four screens, the editions, and the fixed order in which empty fields are reported.
 * They also cover the background check, how the first width spreads to the others, and the clear
 * button. A last slot checks the two link controls, whose addresses come from settings.
 */
#include "support/TemplateServerFixture.h"
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("LayeredFixedBackgroundTool");
const QString generateButton = QStringLiteral("点击生成多层固定背景按钮");
const QString clearButton = QStringLiteral("清空多层固定背景代码按钮");
// One of these is expected for every generate click that succeeds.
const QString success = Shown(QStringLiteral("快复制到店铺看看效果吧！"), QStringLiteral("生成并复制成功！"));
// Screen name prefixes, indexed from 0 while screens are numbered from 1.
const char *const screens[] = {"第一屏", "第二屏", "第三屏", "第四屏"};

// Builds a control name from a screen number (1 to 4) and a field word: the screen prefix, then
// the field, then the box suffix.
QString box(int screen, const char *field) { return QString::fromUtf8(screens[screen - 1]) + field + "编辑框"; }

QStringList screen(int k, const QString &height, const QString &background, const QString &content)
{
    // Three steps that set the height, background and content, leaving the width at whatever the
    // window holds.
    return Set(box(k, "高度"), height) + Set(box(k, "背景"), background) + Set(box(k, "内容"), content);
}

// Screen k's block as the template gives it, filled.
QString block(int k, const QString &width, const QString &height, const QString &background, const QString &content,
              const QString &offset)
{
    // Only the first screen's outer div carries the data-title attribute; the others open with the
    // height alone.
    const QString opening = k == 1
                                ? QString("<div data-title=\"Kelvane代码生成器 QQ908172635\" style=\"height:%1px;\">")
                                : QString("<div style=\"height:%1px;\">");
    // An outer div of the screen height, a middle div moved to left:50% with the width, and an
    // inner div pulled back by -offset px. The inner div holds the fixed background and the
    // content, padded by one space on each side. Every line ends in CRLF.
    return opening.arg(height) + "\r\n" +
           QString("  <div class=\"footer-more-trigger sn-simple-logo\" style=\"width:%1px;height:%2px;border:0;"
                   "padding:0;top:auto;left:50%;\">\r\n")
               .arg(width, height) +
           QString("    <div class=\"footer-more-trigger sn-simple-logo\" style=\"width:%1px;height:%2px;border:0;"
                   "padding:0;top:auto;left:-%3px;background:url(%4) fixed top center no-repeat;overflow:hidden;"
                   "text-align:center;\"> %5 </div>\r\n")
               .arg(width, height, offset, background, content) +
           "  </div>\r\n</div>\r\n";
}

}  // namespace

class LayeredFixedBackgroundToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void generate_data()
    {
        // The columns, in order: steps, expected clipboard texts, expected messages, the control
        // that should end with focus, and dumped name=value lines.
        AddToolRunColumns();
        // Screen 1's content is inserted before screen 2's placeholders and "居中" are replaced.
        QTest::newRow("two screens: placeholder words in the content stay as typed")
            << screen(1, "600", "a.jpg", "<p>宽度2|居中</p>") + screen(2, "700", "b.jpg", "<i>2</i>") +
                   Click(generateButton)
            << QStringList{block(1, "1920", "600", "a.jpg", "<p>宽度2|居中</p>", "960") +
                           block(2, "1920", "700", "b.jpg", "<i>2</i>", "960")}
            << QStringList{success} << generateButton << QStringList{};
        // Basic edition with width 1910.8: the width goes into the block as typed and the offset
        // comes out as 1055. Rows with width 1920 outside Basic get 960.
        QTest::newRow("one screen, basic edition, 1910.8")
            << Set("一屏固定背景单选框", "1") + Set("旺铺版本组合框", "基础版") + Set(box(1, "宽度"), "1910.8") +
                   screen(1, "500", "x.png", "c") + Click(generateButton)
            << QStringList{block(1, "1910.8", "500", "x.png", "c", "1055")} << QStringList{success} << generateButton
            << QStringList{};
        // Three screens on Tmall. Screen 2's own width of 990 lands in its block, but every block
        // keeps the offset 960 that follows from screen 1's 1920.
        QTest::newRow("only screen 1's width sets the offset")
            << Set("三屏固定背景单选框", "1") + Set("旺铺版本组合框", "天猫版") + screen(1, "1", "a", "x") +
                   screen(2, "2", "b", "y") + Set(box(2, "宽度"), "990") + screen(3, "3", "c", "z") +
                   Click(generateButton)
            << QStringList{block(1, "1920", "1", "a", "x", "960") + block(2, "990", "2", "b", "y", "960") +
                           block(3, "1920", "3", "c", "z", "960")}
            << QStringList{success} << generateButton << QStringList{};
        // After the first click only screen 4's content changes, and the second clipboard differs
        // only there. So the second run starts from the template again, not from the first run's
        // filled text.
        QTest::newRow("four screens, second generation from the untouched template")
            << Set("四屏固定背景单选框", "1") + screen(1, "1", "a", "A") + screen(2, "2", "b", "B") +
                   screen(3, "3", "c", "C") + screen(4, "4", "d", "D") + Click(generateButton) +
                   Set(box(4, "内容"), "E") + Click(generateButton)
            << QStringList{block(1, "1920", "1", "a", "A", "960") + block(2, "1920", "2", "b", "B", "960") +
                               block(3, "1920", "3", "c", "C", "960") + block(4, "1920", "4", "d", "D", "960"),
                           block(1, "1920", "1", "a", "A", "960") + block(2, "1920", "2", "b", "B", "960") +
                               block(3, "1920", "3", "c", "C", "960") + block(4, "1920", "4", "d", "E", "960")}
            << QStringList{success, success} << generateButton << QStringList{};
        // Empty fields are checked screen by screen, and within a screen in the order width,
        // height, background, content. The first empty one shows its message and takes focus; here
        // that is the emptied width.
        QTest::newRow("screen 1 first, in the order width, height, background, content")
            << Set(box(1, "宽度"), "") + Click(generateButton) << QStringList{}
            << QStringList{Shown("请输入第一屏宽度")} << box(1, "宽度") << QStringList{};
        // With no steps the width still holds 1920, so the height is the first empty field.
        QTest::newRow("screen 1 height") << Click(generateButton) << QStringList{}
                                         << QStringList{Shown("请输入第一屏高度")} << box(1, "高度") << QStringList{};
        QTest::newRow("screen 1 background")
            << Set(box(1, "高度"), "5") + Click(generateButton) << QStringList{}
            << QStringList{Shown("请输入第一屏背景")} << box(1, "背景") << QStringList{};
        QTest::newRow("screen 1 content")
            << Set(box(1, "高度"), "5") + Set(box(1, "背景"), "a") + Click(generateButton) << QStringList{}
            << QStringList{Shown("请输入第一屏内容")} << box(1, "内容") << QStringList{};
        // A complete screen 1 under the default choice moves the check on to screen 2, so the
        // default needs more than one screen.
        QTest::newRow("then screen 2") << screen(1, "5", "a", "b") + Click(generateButton) << QStringList{}
                                       << QStringList{Shown("请输入第二屏高度")} << box(2, "高度") << QStringList{};
        // Screen 4's fields are checked only when four screens are chosen. With three filled
        // screens, its emptied width is the first gap.
        QTest::newRow("screen 4 only with four screens")
            << Set("四屏固定背景单选框", "1") + screen(1, "1", "a", "A") + screen(2, "2", "b", "B") +
                   screen(3, "3", "c", "C") + Set(box(4, "宽度"), "") + Click(generateButton)
            << QStringList{} << QStringList{Shown("请输入第四屏宽度")} << box(4, "宽度") << QStringList{};
        // Setting a background that begins with < shows the message and empties the box, as the
        // dump shows, without any click.
        QTest::newRow("a background that starts with < is refused as typed")
            << Set(box(3, "背景"), "<img src=x>") + Dump({box(3, "背景")}) << QStringList{}
            << QStringList{Shown("请输入图片地址哦~", "内容出错！")} << box(3, "背景")
            << QStringList{box(3, "背景") + "="};
        // Only a leading < is refused; one further on is kept as typed.
        QTest::newRow("a < further on passes")
            << Set(box(1, "背景"), "a.jpg<") + Dump({box(1, "背景")}) << QStringList{} << QStringList{}
            << box(1, "背景") << QStringList{box(1, "背景") + "=a.jpg<"};
        // Typing screen 1's width copies it into screens 2 to 4. A width typed later into screen 3
        // changes screen 3 alone.
        QTest::newRow("the first width sets the others; another sets only itself")
            << Set(box(1, "宽度"), "990") + Set(box(3, "宽度"), "750") +
                   Dump({box(2, "宽度"), box(3, "宽度"), box(4, "宽度")})
            << QStringList{} << QStringList{} << box(3, "宽度")
            << QStringList{box(2, "宽度") + "=990", box(3, "宽度") + "=750", box(4, "宽度") + "=990"};
        // Clearing empties heights, backgrounds and contents, sets every width back to 1920, and
        // moves focus to screen 1's height.
        QTest::newRow("clear: heights, backgrounds and contents empty, widths 1920, focus on the first height")
            << Set(box(1, "宽度"), "990") + screen(1, "1", "a", "A") + screen(4, "4", "d", "D") + Click(clearButton) +
                   Dump({box(1, "宽度"), box(4, "宽度"), box(1, "高度"), box(4, "背景"), box(4, "内容")})
            << QStringList{} << QStringList{} << box(1, "高度")
            << QStringList{box(1, "宽度") + "=1920", box(4, "宽度") + "=1920", box(1, "高度") + "=",
                           box(4, "背景") + "=", box(4, "内容") + "="};
        // The first width was 1920 all along, so only a box of its own puts screen 2's width back.
        QTest::newRow("clear puts back a width typed into another screen only")
            << Set(box(2, "宽度"), "990") + Set(box(3, "宽度"), "750") + Click(clearButton) +
                   Dump({box(1, "宽度"), box(2, "宽度"), box(3, "宽度"), box(4, "宽度")})
            << QStringList{} << QStringList{} << box(1, "高度")
            << QStringList{box(1, "宽度") + "=1920", box(2, "宽度") + "=1920", box(3, "宽度") + "=1920",
                           box(4, "宽度") + "=1920"};
    }
    // Runs each row of generate_data through the tool and compares the five columns.
    void generate() { CompareToolRun(tool); }

    void linksOpenTheirAddresses()
    {
        TemplateServerFixture fixture;
        // The site home setting gives the first link its base address, and the sample link's
        // setting is left empty.
        const CliResult run = fixture.run(tool, Click("多层固定背景超级链接框1") + Click("查看示例标签"),
                                          {"SiteHomeUrl=https://site.example/", "LayeredBackgroundSampleUrl="});
        // Only the first click opens an address: the site home with the thread page appended.
        QCOMPARE(run.report.value("opened").toVariant().toStringList(),
                 QStringList{"https://site.example/thread-204-1-1.html"});
        // The empty sample setting gives one message instead of an opened address.
        QCOMPARE(run.messageTexts(), QStringList{"该网址尚未设置"});
    }
};

KELVANE_TEST_GUILESS_MAIN(LayeredFixedBackgroundToolTest)
#include "LayeredFixedBackgroundToolTest.moc"
