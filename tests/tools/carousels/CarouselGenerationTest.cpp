/*
 * Tests the three carousel tools by driving each window through a fixture that stores templates,
 * runs a list of steps and reports messages, clipboard, focus and control state. Templates are
 * stored with putMarked, which adds a tail naming every placeholder so the tool accepts them.
 * Results are cut back with Unmarked before they are compared. Steps are lists from Set, Click,
 * ClickAndWait and Dump joined with '+', and a generate click comes after the inputs so the run
 * reports that generation. The tests cover replacement order, which template file is requested,
 * derived numbers, the fixed layer, the order of input checks, a missing template, and the
 * built-in pack checked against ModuleRules.
 */
#include "support/TestMain.h"
#include "support/TemplateServerFixture.h"
#include "core/ModuleRules.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

using namespace kelvane::testing;

namespace {

// The generate button that every run clicks, then the message expected after a generation that
// succeeds and the message expected when no template is stored.
const QString generateButton = QStringLiteral("点击生成轮播按钮1");
const QString success = QStringLiteral("快放到店铺看看效果吧！");
const QString unavailable = QStringLiteral("模板获取失败，请检查网络后重试！");

// Width, height and the first count slide rows: what a general or sidebar carousel needs beyond its defaults.
QStringList pictureSlides(int count)
{
    // Row i adds two Set steps, an image address and a poster link that both carry i, so a
    // clipboard shows which row each value came from; a count of 2 gives four steps.
    QStringList steps;
    for (int i = 1; i <= count; ++i)
        steps << Set(QString("图片地址编辑框%1").arg(i), QString("https://img.example/%1.jpg").arg(i))
              << Set(QString("海报链接编辑框%1").arg(i), QString("https://shop.example/%1").arg(i));
    return steps;
}

// Width 950 is used because half of it, 475, is the offset the derived-number tests expect for
// this size.
QStringList generalCarousel(int count)
{
    return Set("轮播宽度编辑框", "950") + Set("轮播高度编辑框", "400") + pictureSlides(count);
}

// Turns the layer on and fills all three of its boxes; generalChecksInOrder shows that an empty
// box stops generation once the layer is on.
QStringList fixedLayerOn(const QString &width, const QString &distance, const QString &content)
{
    return Set("固定层选择框1", "1") + Set("固定层宽度编辑框", width) + Set("固定层距离中间编辑框", distance) +
           Set("固定层内容编辑框", content);
}

// Expected clipboards are written as lists and joined with '|', the separator the test templates
// put between placeholders, so each list element lines up with one placeholder.
QString joined(const QStringList &parts) { return parts.join('|'); }

// A test template holds only what its test looks at; a carousel takes a template only when it holds every
// placeholder the carousel fills, so each test template carries them all in a tail that the comparison drops.
const QString marksSeam = QStringLiteral("\n#marks#");

// Stores body plus tail under file. The tail holds the stem, the shared placeholders, 图片/链接 for
// slides 1 to 5 and the five screen contents, so one tail suits every tool and slide count.
void putMarked(TemplateServerFixture &fixture, const QString &file, const QString &body)
{
    QString tail = marksSeam + "kelvane_lunbo 宽度 高度 正常颜色 激活颜色 scrollx 是否显示 固定层内容 上一页图片 下一页图片 "
                               "时间 速度 偏移值 缩略图高度";
    // For i = 3 this appends " 图片3 链接3".
    for (int i = 1; i <= 5; ++i)
        tail += QString(" 图片%1 链接%1").arg(i);
    tail += " 第一屏内容 第二屏内容 第三屏内容 第四屏内容 第五屏内容";
    // The tool fills the tail's placeholders too, so any test that reads the clipboard passes it
    // through Unmarked.
    fixture.putTemplate(file, body + tail);
}

// Cuts at the first seam. When no seam is found, indexOf gives -1 and left(-1) returns the whole
// string, so text without the tail comes back unchanged.
QString Unmarked(const QString &code) { return code.left(code.indexOf(marksSeam)); }
// Used on clipboard histories, where each generation is cut on its own.
QStringList Unmarked(const QStringList &codes)
{
    QStringList bodies;
    for (const QString &code : codes)
        bodies << Unmarked(code);
    return bodies;
}

// The room one trigger of a row takes in a carousel `width` px wide: its width (pixels, or a share of the row
// capped by max-width) and its side margins.
double TriggerWidthAt(const QString &style, double width)
{
    // Patterns for a trigger's inline style: a percentage width with its max-width cap, a plain
    // pixel width, and the side margin from "margin:0 Npx". Each must start the style or follow a
    // semicolon, so "max-width" is never read as a width.
    static const QRegularExpression percent("(?:^|;)width:([\\d.]+)%;max-width:([\\d.]+)px");
    static const QRegularExpression pixels("(?:^|;)width:([\\d.]+)px");
    static const QRegularExpression margin("(?:^|;)margin:0 ([\\d.]+)px");
    double own = 0;
    // A percentage width wins over a pixel width. For example, "width:20%;max-width:40px;margin:0
    // 5px" at 600 px gives min(120, 40) = 40, plus 2 × 5 = 50.
    if (const QRegularExpressionMatch share = percent.match(style); share.hasMatch())
        own = std::min(share.captured(1).toDouble() * width / 100, share.captured(2).toDouble());
    else
        own = pixels.match(style).captured(1).toDouble();
    return own + 2 * margin.match(style).captured(1).toDouble();
}

}  // namespace

// Qt Test class whose private slots are the tests. Each test builds its own TemplateServerFixture,
// so stored templates, request paths and fetch counts never carry over between tests.
class CarouselGenerationTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every input names the placeholder that follows it: what the seller typed comes out as typed, never taken
    // for a later placeholder, and so does the fixed layer's content.
    void generalReplacesInItsOrder()
    {
        TemplateServerFixture fixture;
        // The placeholders are listed in the order the general tool fills them. The stem comes
        // first; the expected text shows it as STEM.
        putMarked(fixture, "lunbo2_suoluetu.txt",
                            "kelvane_lunbo|缩略图高度|宽度|高度|正常颜色|激活颜色|偏移值|scrollx|是否显示|固定层内容|"
                            "图片1|链接1|图片2|链接2|上一页图片|下一页图片|时间|速度");
        // Each typed value ends with the name of a placeholder filled later. Width "950高度" must
        // come out as typed; if 高度 inside it were replaced, the output would read "950400正常颜色".
        const CliResult run = fixture.run(
            "GeneralCarouselTool",
            Set("两屏单选框", "1") + Set("轮播宽度编辑框", "950高度") + Set("轮播高度编辑框", "400正常颜色") +
                Set("正常颜色编辑框1", "#111激活颜色") + Set("激活颜色编辑框1", "#222偏移值") +
                Set("左箭头编辑框", "left.png下一页图片") + Set("右箭头编辑框", "right.png时间") +
                Set("轮播时间编辑框", "5") + Set("轮播速度编辑框", "0.5") +
                Set("图片地址编辑框1", "img1.jpg链接1") + Set("海报链接编辑框1", "link1图片2") +
                Set("图片地址编辑框2", "img2.jpg链接2") + Set("海报链接编辑框2", "link2上一页图片") +
                fixedLayerOn("300", "100", "<b>scrollx是否显示图片1时间</b>") + ClickAndWait(generateButton));

        // The layer's height is the carousel's, as typed.
        const QString layer = "<div class=\"footer-more-trigger mallNav-others sn-simple-logo\" style=\"width:300px; "
                              "height:400正常颜色px;border:0;padding:0;left:auto;z-index:99;top:0px;right:50%;"
                              "margin-right:100px;\"><b>scrollx是否显示图片1时间</b></div>";
        // Exactly one message, the success text, so no check complained about the trailing words.
        QCOMPARE(run.messageTexts(), QStringList{success});
        // 55 is the thumbnail height for 950 × 400. 475 is half of the width's leading 950, so the
        // trailing text does not stop the width from being read. scrollx stays because no other
        // scroll mode is chosen.
        QCOMPARE(WithStem(Unmarked(run.clipboard())),
                 joined({"STEM", "55", "950高度", "400正常颜色", "#111激活颜色", "#222偏移值", "475", "scrollx", "black",
                         layer, "img1.jpg链接1", "link1图片2", "img2.jpg链接2", "link2上一页图片", "left.png下一页图片",
                         "right.png时间", "5", "0.5"}));
        // The template is fetched once per generation.
        QCOMPARE(fixture.fetches(), 1);
    }

    // Custom tool with thumbnails, vertical scrolling and edition 天猫版. Its template puts the
    // thumbnails right after the stem, and the content boxes end with later placeholder names, as
    // in the general test.
    void customReplacesInItsOrder()
    {
        TemplateServerFixture fixture;
        putMarked(fixture, "diy_lunbo2_suoluetu.txt",
                            "kelvane_lunbo|图片1|图片2|缩略图高度|宽度|高度|正常颜色|激活颜色|偏移值|scrollx|是否显示|"
                            "固定层内容|第一屏内容|第二屏内容|上一页图片|下一页图片|时间|速度");
        const CliResult run = fixture.run(
            "CustomCarouselTool", Set("两屏单选框", "1") + Set("缩略图轮播单选框", "1") + Set("上下轮播单选框", "1") +
                                      Set("旺铺版本组合框", "天猫版") + Set("轮播宽度编辑框", "990高度") +
                                      Set("轮播高度编辑框", "300正常颜色") + Set("正常颜色编辑框1", "#111激活颜色") +
                                      Set("激活颜色编辑框1", "#222偏移值") + Set("左箭头编辑框", "L下一页图片") +
                                      Set("右箭头编辑框", "R时间") + Set("轮播时间编辑框", "5") +
                                      Set("轮播速度编辑框", "0.5") + Set("缩略图地址编辑框1", "t1.png图片2") +
                                      Set("缩略图地址编辑框2", "t2.png缩略图高度") +
                                      Set("自定义轮播内容编辑框1", "<i>1</i>第二屏内容") +
                                      Set("自定义轮播内容编辑框2", "<i>2</i>上一页图片") + ClickAndWait(generateButton));
        QCOMPARE(run.messageTexts(), QStringList{success});
        // 990 × 300 gives a thumbnail height of 50 and an offset of 495, half of 990. scrollx
        // becomes scrolly with 上下轮播单选框 chosen. The layer field is empty because the layer is never
        // turned on.
        QCOMPARE(WithStem(Unmarked(run.clipboard())),
                 joined({"STEM", "t1.png图片2", "t2.png缩略图高度", "50", "990高度", "300正常颜色", "#111激活颜色",
                         "#222偏移值", "495", "scrolly", "black", "", "<i>1</i>第二屏内容", "<i>2</i>上一页图片",
                         "L下一页图片", "R时间", "5", "0.5"}));
    }

    // The sidebar has no edition offset and leaves a template's "偏移值" alone.
    void sidebarReplacesInItsOrder()
    {
        TemplateServerFixture fixture;
        // border-radius:0% is a placeholder here; the dots-style sidebar rewrites it.
        putMarked(fixture, "190_lunbo2_fangxing.txt",
                            "kelvane_lunbo|border-radius:0%|宽度|高度|正常颜色|激活颜色|偏移值|scrollx|是否显示|"
                            "固定层内容|图片1|链接1|图片2|链接2|上一页图片|下一页图片|时间|速度");
        // Time, speed and both colours are never typed, so the expected 5, 0.5, #484848 and
        // #686868 are the tool's own values.
        const CliResult run = fixture.run(
            "SidebarCarouselTool",
            Set("两屏单选框", "1") + Set("渐变轮播单选框", "1") + Set("箭头不显示单选框", "1") +
                Set("轮播高度编辑框", "300") + Set("左箭头编辑框", "L") + Set("右箭头编辑框", "R") +
                Set("图片地址编辑框1", "i1链接1") + Set("海报链接编辑框1", "l1") + Set("图片地址编辑框2", "i2") +
                Set("海报链接编辑框2", "l2时间") + fixedLayerOn("50", "20", "<u>速度</u>") + ClickAndWait(generateButton));
        // The layer takes the carousel's height of 300 and its margin from distance 20.
        const QString layer = "<div class=\"footer-more-trigger mallNav-others sn-simple-logo\" style=\"width:50px; "
                              "height:300px;border:0;padding:0;left:auto;z-index:99;top:0px;right:50%;"
                              "margin-right:20px;\"><u>速度</u></div>";
        // Width is fixed at 190. 渐变 gives fade, 箭头不显示 gives none, and the offset placeholder is
        // left as written.
        QCOMPARE(WithStem(Unmarked(run.clipboard())),
                 joined({"STEM", "border-radius:50%", "190", "300", "#484848", "#686868", "偏移值", "fade", "none",
                         layer, "i1链接1", "l1", "i2", "l2时间", "L", "R", "5", "0.5"}));
    }

    // Each row gives a window, its steps and the one template file the tool must request.
    void templateFileFollowsCountAndIndicator_data()
    {
        // The name follows the slide count and the indicator, with a diy_ prefix for the custom
        // tool and 190_ for the sidebar.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("file");
        // The custom tool needs only width, height and content boxes. All five content boxes are
        // filled whatever the count, so every check passes.
        const QStringList custom = Set("轮播宽度编辑框", "950") + Set("轮播高度编辑框", "400");
        QStringList contents;
        for (int i = 1; i <= 5; ++i)
            contents << Set(QString("自定义轮播内容编辑框%1").arg(i), "<p>x</p>");
        QStringList thumbnails;
        for (int i = 1; i <= 5; ++i)
            thumbnails << Set(QString("缩略图地址编辑框%1").arg(i), "t.png");
        // With no indicator chosen the general tool asks for a suoluetu file, and with no count
        // chosen it uses three slides, as the second row shows.
        QTest::newRow("general two, thumbnails")
            << "GeneralCarouselTool" << Set("两屏单选框", "1") + generalCarousel(2) << "lunbo2_suoluetu.txt";
        QTest::newRow("general three, dots")
            << "GeneralCarouselTool" << Set("圆点轮播单选框", "1") + generalCarousel(3) << "lunbo3_fangxing.txt";
        QTest::newRow("general four, squares")
            << "GeneralCarouselTool" << Set("四屏单选框", "1") + Set("方块轮播单选框", "1") + generalCarousel(4)
            << "lunbo4_fangxing.txt";
        QTest::newRow("general five, thumbnails")
            << "GeneralCarouselTool" << Set("五屏单选框", "1") + generalCarousel(5) << "lunbo5_suoluetu.txt";
        // The custom tool with no indicator chosen asks for a fangxing file, the opposite of the
        // general tool.
        QTest::newRow("custom three, dots") << "CustomCarouselTool" << custom + contents << "diy_lunbo3_fangxing.txt";
        QTest::newRow("custom five, thumbnails")
            << "CustomCarouselTool"
            << Set("五屏单选框", "1") + Set("缩略图轮播单选框", "1") + custom + contents + thumbnails
            << "diy_lunbo5_suoluetu.txt";
        QTest::newRow("custom two, squares")
            << "CustomCarouselTool" << Set("两屏单选框", "1") + Set("方块轮播单选框", "1") + custom + contents
            << "diy_lunbo2_fangxing.txt";
        // The sidebar needs only a height and its slides.
        QTest::newRow("sidebar four, squares")
            << "SidebarCarouselTool"
            << Set("四屏单选框", "1") + Set("方块轮播单选框", "1") + Set("轮播高度编辑框", "300") + pictureSlides(4)
            << "190_lunbo4_fangxing.txt";
    }
    // No template is stored, so only the request matters. It must be exactly one path, made of
    // /ruanjian/2.2/ and the row's file.
    void templateFileFollowsCountAndIndicator()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, file);
        TemplateServerFixture fixture;
        const CliResult run = fixture.run(window, steps + ClickAndWait(generateButton));
        QCOMPARE(fixture.requestedPaths(), QStringList{"/ruanjian/2.2/" + file});
    }

    // Each row gives an edition, a width, a height and the expected "thumbnail height|offset".
    void thumbnailHeightAndEditionOffset_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("code");
        // 950 / 2 = 475, and 400 gives a thumbnail height of 55.
        QTest::newRow("950 × 400") << "专业版"
                                   << "950"
                                   << "400"
                                   << "55|475";
        // 951 / 2 = 475.5, truncated to 475.
        QTest::newRow("an odd width is halved and truncated") << "专业版"
                                                              << "951"
                                                              << "400"
                                                              << "55|475";
        // The basic edition adds 100 to the offset: 475 + 100 = 575.
        QTest::newRow("basic edition adds 100") << "基础版"
                                                << "951"
                                                << "400"
                                                << "55|575";
        // 950.9 is read as 950, so the offset is still 475.
        QTest::newRow("a fractional width counts whole") << "专业版"
                                                         << "950.9"
                                                         << "400"
                                                         << "55|475";
        // 990 × 500 gives 66 and 495, half of 990.
        QTest::newRow("Tmall 990 × 500 rounds up") << "天猫版"
                                                   << "990"
                                                   << "500"
                                                   << "66|495";
        // A full-width 1920 gives an offset of 960 and, at height 500, a thumbnail height of 34.
        QTest::newRow("full width 1920 × 500") << "专业版"
                                               << "1920"
                                               << "500"
                                               << "34|960";
        // Full-width digits are read as 950 and 400, giving the same result as the first row.
        QTest::newRow("full-width digits") << "专业版"
                                           << "９５０"
                                           << "４００"
                                           << "55|475";
        // The height check takes letters, and they count as 0, so only the thumbnail height
        // changes.
        QTest::newRow("a height of letters counts 0") << "专业版"
                                                      << "950"
                                                      << "abc"
                                                      << "0|475";
    }
    void thumbnailHeightAndEditionOffset()
    {
        QFETCH(QString, edition);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, code);
        TemplateServerFixture fixture;
        // The body holds only the two derived placeholders, so the unmarked clipboard is exactly
        // "height|offset".
        putMarked(fixture, "lunbo3_suoluetu.txt", "缩略图高度|偏移值");
        const CliResult run = fixture.run("GeneralCarouselTool",
                                          Set("旺铺版本组合框", edition) + Set("轮播宽度编辑框", width) +
                                              Set("轮播高度编辑框", height) + pictureSlides(3) + ClickAndWait(generateButton));
        QCOMPARE(Unmarked(run.clipboard()), code);
    }

    // Two slides are chosen, yet three rows are filled and row 5 has an image but no link.
    void slideRowsBeyondTheCountAreIgnored()
    {
        TemplateServerFixture fixture;
        putMarked(fixture, "lunbo2_suoluetu.txt", "图片1|链接1|图片2|链接2|图片3|链接3|图片5|链接5");
        // Rows 3 to 5 hold text, or are half empty: neither matters for two slides.
        const CliResult run = fixture.run("GeneralCarouselTool", Set("两屏单选框", "1") + generalCarousel(3) +
                                                                     Set("图片地址编辑框5", "five.jpg") +
                                                                     ClickAndWait(generateButton) + Dump({"图片地址编辑框3"}));
        QCOMPARE(run.messageTexts(), QStringList{success});
        // Slides 3 and 5 keep their placeholders, so rows beyond the count are neither checked nor
        // used.
        QCOMPARE(Unmarked(run.clipboard()), "https://img.example/1.jpg|https://shop.example/1|https://img.example/2.jpg|"
                                  "https://shop.example/2|图片3|链接3|图片5|链接5");
        // The dumped row 3 still holds its address, so generation leaves unused rows as they are.
        QCOMPARE(run.control("图片地址编辑框3").value("text").toString(), QString("https://img.example/3.jpg"));
    }

    // The two sides swap which of left and right is auto, which takes 50%, and which margin
    // carries the distance 480.
    void fixedLayerSides_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("layer");
        QTest::newRow("left of the centre line")
            << "固定层居左单选框"
            << "<div class=\"footer-more-trigger mallNav-others sn-simple-logo\" style=\"width:200px; height:400px;"
               "border:0;padding:0;left:auto;z-index:99;top:0px;right:50%;margin-right:480px;\"><a>go</a></div>";
        QTest::newRow("right of the centre line")
            << "固定层居右单选框"
            << "<div class=\"footer-more-trigger mallNav-others sn-simple-logo\" style=\"width:200px; height:400px;"
               "border:0;padding:0;right:auto;z-index:99;top:0px;left:50%;margin-left:480px;\"><a>go</a></div>";
    }
    void fixedLayerSides()
    {
        QFETCH(QString, side);
        QFETCH(QString, layer);
        TemplateServerFixture fixture;
        // The layer placeholder sits inside a <div>, so the comparison sees the whole layer markup
        // in place.
        putMarked(fixture, "lunbo3_suoluetu.txt", "<div>固定层内容</div>");
        const CliResult run =
            fixture.run("GeneralCarouselTool", generalCarousel(3) + fixedLayerOn("200", "480", "<a>go</a>") +
                                                   Set(side, "1") + ClickAndWait(generateButton));
        // Width 200 and the carousel's height of 400 appear in both rows.
        QCOMPARE(Unmarked(run.clipboard()), "<div>" + layer + "</div>");
    }

    // The layer is rebuilt from its untouched template each time; off, it leaves nothing behind.
    void fixedLayerFollowsEachGeneration()
    {
        TemplateServerFixture fixture;
        // Two copies of the placeholder show that every occurrence is replaced, not just the
        // first.
        putMarked(fixture, "lunbo3_suoluetu.txt", "[固定层内容][固定层内容]");
        // Three generations: the layer at width 200, then at 260, then with the layer turned off.
        const CliResult run =
            fixture.run("GeneralCarouselTool", generalCarousel(3) + fixedLayerOn("200", "10", "<i/>") +
                                                   Set("固定层居右单选框", "1") + ClickAndWait(generateButton) +
                                                   Set("固定层宽度编辑框", "260") + ClickAndWait(generateButton) +
                                                   Set("固定层选择框1", "0") + ClickAndWait(generateButton));
        // %1 is filled with each generation's layer width.
        const QString layer = "<div class=\"footer-more-trigger mallNav-others sn-simple-logo\" style=\"width:%1px; "
                              "height:400px;border:0;padding:0;right:auto;z-index:99;top:0px;left:50%;"
                              "margin-left:10px;\"><i/></div>";
        // The second entry shows width 260 in both places, so nothing from the first generation
        // carried over; the third shows empty brackets.
        QCOMPARE(Unmarked(run.clipboardHistory()), (QStringList{"[" + layer.arg(200) + "][" + layer.arg(200) + "]",
                                                      "[" + layer.arg(260) + "][" + layer.arg(260) + "]", "[][]"}));
    }

    // Each row empties one input of a complete general carousel; only the first missing input is reported,
    // with the focus on it and its tab open, and nothing is fetched.
    void generalChecksInOrder_data()
    {
        // change holds the steps that empty or spoil inputs. tab is the index 高级选择夹1 must show: 0
        // for the main inputs, 1 for the layer's.
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("tab");
        QTest::newRow("width") << Set("轮播宽度编辑框", "") << "请输入轮播宽度"
                               << "轮播宽度编辑框" << 0;
        // Time is emptied first, but width is still reported, so the order of the checks decides,
        // not the order of typing.
        QTest::newRow("width and time: width first")
            << Set("轮播时间编辑框", "") + Set("轮播宽度编辑框", "") << "请输入轮播宽度"
            << "轮播宽度编辑框" << 0;
        QTest::newRow("width of letters") << Set("轮播宽度编辑框", "abc") << "请输入正确的轮播宽度"
                                          << "轮播宽度编辑框" << 0;
        // 0, 0.5 and -950 are refused with the same message as letters.
        QTest::newRow("width 0") << Set("轮播宽度编辑框", "0") << "请输入正确的轮播宽度"
                                 << "轮播宽度编辑框" << 0;
        QTest::newRow("width 0.5") << Set("轮播宽度编辑框", "0.5") << "请输入正确的轮播宽度"
                                   << "轮播宽度编辑框" << 0;
        QTest::newRow("negative width") << Set("轮播宽度编辑框", "-950") << "请输入正确的轮播宽度"
                                        << "轮播宽度编辑框" << 0;
        QTest::newRow("height") << Set("轮播高度编辑框", "") << "请输入轮播高度"
                                << "轮播高度编辑框" << 0;
        QTest::newRow("normal colour") << Set("正常颜色编辑框1", "") << "请输入控制柄正常颜色值"
                                       << "正常颜色编辑框1" << 0;
        QTest::newRow("active colour") << Set("激活颜色编辑框1", "") << "请输入控制柄激活颜色值"
                                       << "激活颜色编辑框1" << 0;
        QTest::newRow("left arrow") << Set("左箭头编辑框", "") << "请左箭头图片链接"
                                    << "左箭头编辑框" << 0;
        QTest::newRow("right arrow") << Set("右箭头编辑框", "") << "请右箭头图片链接"
                                     << "右箭头编辑框" << 0;
        QTest::newRow("time") << Set("轮播时间编辑框", "") << "请轮播时间"
                              << "轮播时间编辑框" << 0;
        // Speed is checked before the layer's width.
        QTest::newRow("speed and layer width: speed first")
            << Set("轮播速度编辑框", "") + Set("固定层宽度编辑框", "") << "请轮播速度"
            << "轮播速度编辑框" << 0;
        QTest::newRow("layer width") << Set("固定层宽度编辑框", "") << "请输入固定层宽度"
                                     << "固定层宽度编辑框" << 1;
        QTest::newRow("layer distance") << Set("固定层距离中间编辑框", "") << "请输入固定层距离中间"
                                        << "固定层距离中间编辑框" << 1;
        QTest::newRow("layer content") << Set("固定层内容编辑框", "") << "请输入固定层内容"
                                       << "固定层内容编辑框" << 1;
        // Layer content is checked before slide 1, so all layer checks come before the slides.
        QTest::newRow("layer content and slide 1: layer first")
            << Set("固定层内容编辑框", "") + Set("图片地址编辑框1", "") << "请输入固定层内容"
            << "固定层内容编辑框" << 1;
        QTest::newRow("image 1") << Set("图片地址编辑框1", "") << "请输入图片地址1"
                                 << "图片地址编辑框1" << 0;
        QTest::newRow("link 3") << Set("海报链接编辑框3", "") << "请输入链接3"
                                << "海报链接编辑框3" << 0;
        // Link 3 comes before image 4, so each row's image and link are checked before the next
        // row.
        QTest::newRow("link 3 and image 4: link first")
            << Set("图片地址编辑框4", "") + Set("海报链接编辑框3", "") << "请输入链接3"
            << "海报链接编辑框3" << 0;
        QTest::newRow("image 5") << Set("图片地址编辑框5", "") << "请输入图片地址5"
                                 << "图片地址编辑框5" << 0;
    }
    void generalChecksInOrder()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(int, tab);
        TemplateServerFixture fixture;
        // A template is stored, so a run that passed every check could generate. fetches() being 0
        // shows the checks run before any fetch.
        putMarked(fixture, "lunbo5_suoluetu.txt", "<div></div>");
        // Five slides and the layer start complete, so each row's change is the only fault.
        const CliResult run = fixture.run("GeneralCarouselTool", Set("五屏单选框", "1") + generalCarousel(5) +
                                                                     fixedLayerOn("200", "480", "<a>go</a>") + change +
                                                                     ClickAndWait(generateButton) + Dump({"高级选择夹1"}));
        QCOMPARE(run.messageTexts(), QStringList{message});
        QCOMPARE(run.focus(), focus);
        QCOMPARE(run.control("高级选择夹1").value("currentIndex").toInt(), tab);
        // No clipboard entry, so a failed check copies nothing.
        QVERIFY(run.report.value("clipboard").isNull());
        QCOMPARE(fixture.fetches(), 0);
    }

    void customChecksInOrder_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // slide is the index both 自定义轮播列表框1 and 高级选择夹2 must show after a failed check.
        QTest::addColumn<int>("slide");
        QTest::newRow("height") << Set("轮播高度编辑框", "") << "请输入轮播高度"
                                << "轮播高度编辑框" << 0;
        // The width is not divided here: any text passes.
        QTest::newRow("content 2") << Set("轮播宽度编辑框", "abc") + Set("自定义轮播内容编辑框2", "")
                                   << "请输入第二屏轮播内容"
                                   << "自定义轮播内容编辑框2" << 1;
        // All content boxes are checked before any thumbnail.
        QTest::newRow("content 3 before thumbnail 1")
            << Set("自定义轮播内容编辑框3", "") + Set("缩略图地址编辑框1", "") << "请输入第三屏轮播内容"
            << "自定义轮播内容编辑框3" << 2;
        QTest::newRow("thumbnail 2") << Set("缩略图地址编辑框2", "") << "请输入缩略图地址2"
                                     << "缩略图地址编辑框2" << 1;
    }
    // The custom carousel has three slides, with thumbnails chosen and each row's content and
    // thumbnail filled. The focused control is dumped as well, to check it is visible.
    void customChecksInOrder()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(int, slide);
        TemplateServerFixture fixture;
        putMarked(fixture, "diy_lunbo3_suoluetu.txt", "<div></div>");
        // No count is chosen, so the tool uses three slides, matching diy_lunbo3_suoluetu.txt.
        QStringList steps = Set("缩略图轮播单选框", "1") + Set("轮播宽度编辑框", "950") + Set("轮播高度编辑框", "400");
        for (int i = 1; i <= 3; ++i)
            steps << Set(QString("自定义轮播内容编辑框%1").arg(i), "<p>x</p>")
                  << Set(QString("缩略图地址编辑框%1").arg(i), "t.png");
        const CliResult run = fixture.run("CustomCarouselTool", steps + change + ClickAndWait(generateButton) +
                                                                    Dump({"自定义轮播列表框1", "高级选择夹2", focus}));
        QCOMPARE(run.messageTexts(), QStringList{message});
        QCOMPARE(run.focus(), focus);
        QCOMPARE(run.control("自定义轮播列表框1").value("currentIndex").toInt(), slide);
        // The list box and the tab widget must point at the same slide.
        QCOMPARE(run.control("高级选择夹2").value("currentIndex").toInt(), slide);
        // The focused box must be visible, so the tab holding it was brought forward.
        QVERIFY(run.control(focus).value("visible").toBool());
        QCOMPARE(fixture.fetches(), 0);
    }

    // With dots the thumbnail boxes play no part, whatever they hold.
    void customDotsLeaveThumbnailsOut()
    {
        TemplateServerFixture fixture;
        putMarked(fixture, "diy_lunbo2_fangxing.txt", "border-radius:0%|图片1|第一屏内容|第二屏内容");
        // Thumbnails are chosen and one thumbnail is typed before dots are chosen, so a leftover
        // thumbnail must not change the file or the output.
        const CliResult run = fixture.run(
            "CustomCarouselTool", Set("两屏单选框", "1") + Set("轮播宽度编辑框", "950") + Set("轮播高度编辑框", "400") +
                                      Set("缩略图轮播单选框", "1") + Set("缩略图地址编辑框1", "t.png") +
                                      Set("圆点轮播单选框", "1") + Set("自定义轮播内容编辑框1", "<p>1</p>") +
                                      Set("自定义轮播内容编辑框2", "<p>2</p>") + ClickAndWait(generateButton));
        // 0% becomes 50% for dots, and 图片1 stays because the custom tool's dots template gets no
        // pictures here.
        QCOMPARE(Unmarked(run.clipboard()), QString("border-radius:50%|图片1|<p>1</p>|<p>2</p>"));
    }

    void sidebarWidthSurvivesClearing()
    {
        TemplateServerFixture fixture;
        putMarked(fixture, "190_lunbo3_fangxing.txt", "宽度|高度|图片3");
        // The clear button runs between two fillings. Height, both colours and the slides are
        // typed again after it, and the width box is never typed.
        const CliResult run = fixture.run(
            "SidebarCarouselTool", Set("轮播高度编辑框", "250") + pictureSlides(3) + Click("清空轮播代码按钮") +
                                       Set("轮播高度编辑框", "260") + Set("正常颜色编辑框1", "#000") +
                                       Set("激活颜色编辑框1", "#fff") + pictureSlides(3) + ClickAndWait(generateButton));
        QCOMPARE(run.messageTexts(), QStringList{success});
        // 宽度 still becomes 190 after clearing, beside the new height of 260 and slide 3's address.
        QCOMPARE(Unmarked(run.clipboard()), QString("190|260|https://img.example/3.jpg"));
    }

    void missingTemplateStopsWithoutCopying_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("general") << "GeneralCarouselTool" << generalCarousel(3);
        // No template is stored in either row.
        QTest::newRow("sidebar") << "SidebarCarouselTool" << Set("轮播高度编辑框", "300") + pictureSlides(3);
    }
    void missingTemplateStopsWithoutCopying()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        TemplateServerFixture fixture;
        // One generate click, so the count of fetches below is the number of attempts.
        const CliResult run = fixture.run(window, steps + ClickAndWait(generateButton));
        QCOMPARE(run.messageTexts(), QStringList{unavailable});
        // The unavailable message shows, nothing reaches the clipboard, and there is one fetch
        // with no retry.
        QVERIFY(run.report.value("clipboard").isNull());
        QCOMPARE(fixture.fetches(), 1);
    }

    // The pack built into the program: every one of the twenty templates, filled by its tool, is code the
    // custom-content module takes, with every placeholder replaced.
    void bundledPackMakesModuleCode_data()
    {
        // Four counts times five variants make twenty rows, each named after the template file it
        // needs.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        const char *counts[] = {"两屏单选框", "三屏单选框", "四屏单选框", "五屏单选框"};
        for (int count = 2; count <= 5; ++count) {
            // Every row starts from the count and 渐变; the fade option is checked later through
            // 'effect':'fade'.
            const QStringList base = Set(counts[count - 2], "1") + Set("渐变轮播单选框", "1");
            // The custom steps fill content and thumbnail boxes up to the count.
            QStringList custom = base + Set("轮播宽度编辑框", "950") + Set("轮播高度编辑框", "400");
            for (int i = 1; i <= count; ++i)
                custom << Set(QString("自定义轮播内容编辑框%1").arg(i), QString("<p>slide %1</p>").arg(i))
                       << Set(QString("缩略图地址编辑框%1").arg(i), QString("https://img.example/t%1.png").arg(i));
            const QString n = QString::number(count);
            QTest::newRow(qPrintable("lunbo" + n + "_fangxing"))
                << "GeneralCarouselTool" << base + Set("圆点轮播单选框", "1") + generalCarousel(count);
            QTest::newRow(qPrintable("lunbo" + n + "_suoluetu"))
                << "GeneralCarouselTool" << base + generalCarousel(count);
            // Thumbnail boxes are typed while thumbnails are chosen, then the seller goes back to dots.
            QTest::newRow(qPrintable("diy_lunbo" + n + "_fangxing"))
                << "CustomCarouselTool" << Set("缩略图轮播单选框", "1") + custom + Set("圆点轮播单选框", "1");
            QTest::newRow(qPrintable("diy_lunbo" + n + "_suoluetu"))
                << "CustomCarouselTool" << Set("缩略图轮播单选框", "1") + custom;
            // The sidebar takes a height and the slides on top of the shared base.
            QTest::newRow(qPrintable("190_lunbo" + n + "_fangxing"))
                << "SidebarCarouselTool" << base + Set("轮播高度编辑框", "300") + pictureSlides(count);
        }
    }
    void bundledPackMakesModuleCode()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        TemplateServerFixture fixture;
        // The layer content is a link, so the last check can find it in the output untouched.
        const QStringList layer = fixedLayerOn("120", "300", "<a href=\"https://shop.example/\">new</a>");
        const CliResult run =
            fixture.runWithBundledPack(window, steps + layer + ClickAndWait(generateButton) + ClickAndWait(generateButton));
        QCOMPARE(run.messageTexts(), (QStringList{success, success}));
        // clipboard() is the last generation.
        const QString code = Unmarked(run.clipboard());
        // ModuleRules lists what the custom-content module would refuse, and an empty list means
        // it accepts the code; the list is joined into the failure text.
        const QStringList problems = kelvane::ModuleRules(code).texts();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

        // Partial words such as 图片, 链接 and 固定层 catch any numbered or prefixed placeholder that is
        // left. For that reason the typed values hold none of these words.
        static const QStringList placeholders{
            "缩略图高度", "宽度",   "高度",       "正常颜色",   "激活颜色",   "偏移值",     "scrollx",
            "是否显示",   "固定层", "上一页图片", "下一页图片", "时间",       "速度",       "border-radius:0%",
            "图片",       "链接",   "第一屏内容", "第二屏内容", "第三屏内容", "第四屏内容", "第五屏内容"};
        for (const QString &word : placeholders)
            QVERIFY2(!code.contains(word), qPrintable(word + " is left in the code"));
        // Markup a validator accepts: every picture says what it is (thumbnails, which repeat their slide,
        // say nothing), and no attribute that only one old browser knew.
        static const QRegularExpression picture("<img\\b[^>]*>");
        // Every <img> tag must carry alt=".
        for (auto match = picture.globalMatch(code); match.hasNext();) {
            const QString img = match.next().captured();
            QVERIFY2(img.contains(" alt=\""), qPrintable(img));
        }
        QVERIFY(!code.contains("hidefocus"));
        // Both arrow images carry these alt texts in every variant.
        QVERIFY(code.contains("alt=\"上一张\"") && code.contains("alt=\"下一张\""));
        // Only the general and sidebar tools make poster images, so the custom tool skips the
        // first poster's alt.
        if (window != "CustomCarouselTool")
            QVERIFY(code.contains("alt=\"轮播海报1\""));
        // A kelvane_lunbo without the suffix of lowercase, uppercase, lowercase and three digits
        // is a stem left unreplaced.
        static const QRegularExpression bareStem("kelvane_lunbo(?!_[a-z][A-Z][a-z][0-9]{3})");
        QVERIFY(!bareStem.match(code).hasMatch());
        QVERIFY(code.contains("'effect':'fade'"));
        QVERIFY(code.contains("<a href=\"https://shop.example/\">new</a>"));

        // The fixed layer lies under the arrows and the triggers wherever the seller puts it.
        static const QRegularExpression level("<[^>]*z-index:(\\d+)[^>]*>");
        // -1 marks that no layer tag was found.
        int layerLevel = -1;
        QList<int> otherLevels;
        for (auto match = level.globalMatch(code); match.hasNext();) {
            // A tag containing mallNav-others is the layer and sets layerLevel. Every other tag
            // with a z-index adds a new element through emplaceBack's reference. If there are two
            // layer tags, the last one's level stays.
            const QRegularExpressionMatch found = match.next();
            (found.captured().contains("mallNav-others") ? layerLevel : otherLevels.emplaceBack()) =
                found.captured(1).toInt();
        }
        // The layer must exist, at least one other element must have a level, and each of them
        // must be strictly above the layer.
        QVERIFY(layerLevel >= 0);
        QVERIFY(!otherLevels.isEmpty());
        for (int other : otherLevels)
            QVERIFY2(other > layerLevel, qPrintable(QString("%1 under the layer's %2").arg(other).arg(layerLevel)));

        // The trigger row fits the narrowest carousel a seller makes (600 px; the sidebar is always 190 px).
        const double narrowest = window == "SidebarCarouselTool" ? 190 : 600;
        // Takes the first nav list. The lazy match with DotMatchesEverythingOption can span lines
        // and stops at the first </ul>.
        static const QRegularExpression navRow("<ul class=\"kelvane_lunbo\\w*_nav[^>]*>(.*?)</ul>",
                                               QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression trigger("<li style=\"([^\"]*)\"");
        // Sums each trigger's room at the narrowest width. With no nav list the capture is empty
        // and the sum is 0, so the next check fails.
        double rowWidth = 0;
        for (auto match = trigger.globalMatch(navRow.match(code).captured(1)); match.hasNext();)
            rowWidth += TriggerWidthAt(match.next().captured(1), narrowest);
        // For example, five triggers of 50 px each make 250, which fits 600.
        QVERIFY2(rowWidth > 0 && rowWidth <= narrowest, qPrintable(QString::number(rowWidth)));

        // Each carousel gets classes of its own, so two on one page never drive each other.
        const QStringList generated = Unmarked(run.clipboardHistory());
        // The suffix this pattern takes is the one bareStem requires.
        static const QRegularExpression stem("kelvane_lunbo_[a-z][A-Z][a-z][0-9]{3}");
        // value() gives an empty string when the history holds fewer entries, and an empty first
        // stem fails the next check.
        const QString first = stem.match(generated.value(0)).captured();
        const QString second = stem.match(generated.value(1)).captured();
        QVERIFY(!first.isEmpty());
        // The two generations of one run get different stems.
        QVERIFY(first != second);
        // Apart from the stem the two outputs are identical, so nothing else changes between
        // generations.
        QCOMPARE(WithStem(generated.value(0)), WithStem(generated.value(1)));
    }
};

// Runs every private slot of CarouselGenerationTest. The .moc include after it supplies the
// meta-object code that Q_OBJECT needs in a .cpp file.
KELVANE_TEST_GUILESS_MAIN(CarouselGenerationTest)
#include "CarouselGenerationTest.moc"
