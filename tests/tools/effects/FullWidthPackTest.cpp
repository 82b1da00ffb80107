/*
 * Runs the templates bundled with the program through their tool windows against the fixture's
 * template server, then inspects the raw template files. The data-driven slot pairs a tool window
 * name with its step list. Each row must yield non-empty code that ModuleRules accepts, with no
 * placeholder word left over. The other slots read template text through packFile to pin down how
 * often each rewritable literal appears. They also run the pendant poster tool in carousel mode
 * and with each of its ten effects, and check the markup it emits.
 */
#include "support/TestMain.h"
#include "core/ModuleRules.h"
#include "support/PackFiles.h"
#include "support/TemplateServerFixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace kelvane::testing;

namespace {

// Template files are read from the pack's ruanjian/2.2 folder, and every file name below is
// relative to it.
QString packFile(const QString &name) { return PackText("ruanjian/2.2/" + name); }

QStringList floatingPictures()
{
    // The floating height 300 comes first, then for i = 1 to 5 a picture address f<i>.jpg and a
    // link ending in /<i>, each pair distinct.
    QStringList steps = Set("浮动高度编辑框", "300");
    for (int i = 1; i <= 5; ++i)
        steps << Set(QString("浮动图片地址编辑框%1").arg(i), QString("https://img.example/f%1.jpg").arg(i))
              << Set(QString("浮动链接地址编辑框%1").arg(i), QString("https://shop.example/%1").arg(i));
    return steps;
}

}  // namespace

// The templates the program ships, filled by their tools: code the custom-content module takes.
class FullWidthPackTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bundledTemplatesMakeModuleCode_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        // Width 1920, height 500, a picture tag as content, then the generate click. The footer
        // rows put their own steps in front of this list.
        const QStringList fullScreen = Set("宽度编辑框", "1920") + Set("高度编辑框", "500") +
                                       Set("全屏代码内容编辑框", "<img src=\"https://img.example/a.jpg\">") +
                                       ClickAndWait("点击生成按钮1");
        QTest::newRow("quanping") << "FullScreenCodeTool" << fullScreen;
        QTest::newRow("quanping_yewei_tb") << "FullScreenCodeTool" << Set("页尾全屏选择框", "1") + fullScreen;
        // Tmall edition with the footer. Here mid(2) leaves out the first two strings of the
        // shared step list before the rest is appended.
        QTest::newRow("quanping_yewei_tm")
            << "FullScreenCodeTool" << Set("旺铺版本组合框", "天猫版") + Set("页尾全屏选择框", "1") + fullScreen.mid(2);
        QTest::newRow("quanpingtouminggundong")
            << "TransparentScrollTool" << Set("高度编辑框", "500") + ClickAndWait("点击生成全屏滚动按钮");
        QTest::newRow("quanping_flash") << "FlashPendantPosterTool"
                                        << Set("高度编辑框", "500") + ClickAndWait("全屏飘雪代码生成按钮1");
        QTest::newRow("fudong_taobao") << "FloatingCodeTool" << floatingPictures() + ClickAndWait("点击生成自动浮动按钮");
    }
    void bundledTemplatesMakeModuleCode()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        TemplateServerFixture fixture;
        const CliResult run = fixture.runWithBundledPack(window, steps);
        const QString code = run.clipboard();
        // If the clipboard is empty, the failure text lists the messages the run showed.
        QVERIFY2(!code.isEmpty(), qPrintable(run.messageTexts().join('\n')));
        // ModuleRules lists what in the code the custom-content module would refuse. Any entry
        // fails the row, and all entries are shown joined.
        const QStringList problems = kelvane::ModuleRules(code).texts();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        // Each alternative is a placeholder word or class name the templates carry, so a match
        // means one was left unreplaced. The expression is static, so it is built once for all
        // rows.
        static const QRegularExpression leftOver(
            "宽度|高度|全屏内容|间距|偏移值|滚动速度|滚动背景图片|透明图片地址|点击链接地址|海报图片地址|FLASH挂件|浮动(宽度|高度|图片|链接)|"
            "停留时间|kelvane_fudong_(nav|con)");
        QVERIFY2(!leftOver.match(code).hasMatch(), qPrintable(leftOver.match(code).captured()));
    }

    // The literals the tools rewrite stand only where they are meant: a rewrite never reaches anything else.
    void literalsStandOnlyWhereMeant()
    {
        const QString scroll = packFile("quanpingtouminggundong.txt");
        // The _blank literal occurs exactly once and after the marquee opens, so replacing it can
        // reach only that one spot.
        QCOMPARE(scroll.count("_blank"), 1);
        QVERIFY(scroll.indexOf("<marquee") < scroll.indexOf("_blank"));
        const QString floating = packFile("fudong_taobao.txt");
        // The floating template holds exactly one boolean literal, and it is the autoplay flag, so
        // rewriting true or false changes autoplay alone.
        QCOMPARE(floating.count("true") + floating.count("false"), 1);
        QVERIFY(floating.contains("'autoplay':true"));
        // The literal -505 occurs once, so replacing it touches a single value.
        QCOMPARE(floating.count("-505"), 1);
        QVERIFY(floating.contains("left:50%;right:0;"));
        QVERIFY(floating.startsWith("<div class=\"kelvane_fudong\""));
        for (const char *file : {"quanping.txt", "quanping_yewei_tb.txt", "quanping_yewei_tm.txt",
                                 "quanpingtouminggundong.txt", "quanping_flash.txt"}) {
            const QString text = packFile(file);
            // Each full-width template must carry the negative offset, the negative upper spacing,
            // and exactly two heights of the lower spacing.
            QVERIFY2(text.contains("left:-偏移值px;") && text.contains("margin-top:-上间距px;") &&
                         text.count("height:下间距px;") == 2,
                     file);
            // Either a file has no line break, or every \n belongs to a \r\n, because the two
            // counts must match.
            QVERIFY2(!text.contains("\n") || text.count("\r\n") == text.count("\n"), file);
        }
    }

    // No browser plays plugin movies: the pendant poster is a linked picture with animated pictures over it,
    // and its link is the whole slide that carousel mode cuts out.
    void pendantPosterHasNoPluginAndCutsAWholeSlide()
    {
        const QString text = packFile("quanping_flash.txt");
        // The poster must not contain any plugin markup, checked case-insensitively.
        QVERIFY(!text.contains("<embed", Qt::CaseInsensitive));
        QVERIFY(!text.contains("<object", Qt::CaseInsensitive));
        QVERIFY(!text.contains("shockwave", Qt::CaseInsensitive));
        // There is exactly one anchor, opened and closed once, so the carousel cut below can only
        // take the whole poster.
        QCOMPARE(text.count("<a", Qt::CaseInsensitive), 1);
        QCOMPARE(text.count("</a>", Qt::CaseInsensitive), 1);
        // Four background slots hold the pendant placeholder, matching the four data-address
        // pictures counted after generation.
        QCOMPARE(text.count("url(FLASH挂件)"), 4);

        TemplateServerFixture fixture;
        // Carousel mode on, height 500, and the first poster picture set. The clipboard must then
        // start with the anchor and end with its close.
        const CliResult run = fixture.runWithBundledPack(
            "FlashPendantPosterTool", Set("选择框_自定义轮播", "1") + Set("高度编辑框", "500") +
                                          Set("海报图片地址编辑框1", "https://img.example/poster.jpg") +
                                          ClickAndWait("全屏飘雪代码生成按钮1"));
        const QString slide = run.clipboard();
        QVERIFY(slide.startsWith("<a href=\""));
        QVERIFY(slide.endsWith("</a>"));
        QVERIFY(slide.contains("background:url(https://img.example/poster.jpg) top center no-repeat;"));
        // The four pendant placeholders each become an inline SVG data address.
        QCOMPARE(slide.count("background:url(data:image/svg+xml,"), 4);
        QVERIFY2(kelvane::ModuleRules(slide).findings.isEmpty(), qPrintable(kelvane::ModuleRules(slide).summary()));
    }

    // The ten effect pictures are valid inside an unquoted url() in a double-quoted attribute.
    void effectPicturesFitInAStyleAttribute()
    {
        TemplateServerFixture fixture;
        // Each pass picks one effect radio by its position in the table below and generates at
        // height 480 as a fresh run on the same fixture.
        for (int effect = 1; effect <= 10; ++effect) {
            const char *const radios[] = {"小雪花单选框1", "元宝单选框1",  "花瓣单选框1", "花瓣单选框2",
                                          "绿叶单选框1",   "烟花单选框1",  "烟花单选框2", "烟花单选框3",
                                          "雪霜单选框1",   "荧火光单选框1"};
            const CliResult run = fixture.runWithBundledPack("FlashPendantPosterTool",
                                                             Set(radios[effect - 1], "1") + Set("高度编辑框", "480") +
                                                                 ClickAndWait("全屏飘雪代码生成按钮1"));
            // Captures the address inside the url(...) that is followed by left top repeat; the
            // effect picture sits there.
            static const QRegularExpression address("url\\((data:[^)]*)\\) left top repeat;");
            const QString picture = address.match(run.clipboard()).captured(1);
            QVERIFY2(picture.startsWith("data:image/svg+xml,%3Csvg"), qPrintable(QString::number(effect)));
            // Whitespace, quotes, parentheses, angle brackets, #, ; and backslash would end the
            // unquoted url() or the attribute, so none may appear.
            static const QRegularExpression unsafe("[\\s\"'()<>#;\\\\]");
            QVERIFY2(!unsafe.match(picture).hasMatch(), qPrintable(QString::number(effect)));
            // mid(19) skips the 19 characters of "data:image/svg+xml,", then percent-decoding
            // yields the SVG, whose animation must repeat forever.
            const QString svg = QUrl::fromPercentEncoding(picture.mid(19).toUtf8());
            QVERIFY(svg.contains("repeatCount='indefinite'"));
        }
    }
};

KELVANE_TEST_GUILESS_MAIN(FullWidthPackTest)
#include "FullWidthPackTest.moc"
