/*
 * Checks the navigation templates shipped in the pack and the generators that fill them: drop-down
 * navigation, closable layer, video poster and system navigation CSS. The generators are called
 * directly, with fetch functions that read pack files in place of a server, and with ClockRandom
 * for the class names. The shape tests look at raw template text, such as markers, counts and
 * placeholder forms. The generation tests pass each result through ModuleRules and check that no
 * placeholder word is left in it.
 */
#include "support/TestMain.h"
#include "core/RandomClassName.h"
#include "core/ModuleRules.h"
#include "support/PackFiles.h"
#include "tools/navigation/ClosableLayerCode.h"
#include "tools/navigation/DropdownNavCode.h"
#include "tools/navigation/SystemNavCssCode.h"
#include "tools/navigation/VideoPosterCode.h"

#include <QRegularExpression>
#include <QTest>

using namespace kelvane;

namespace {

// The navigation templates as the program ships them.
QString packFile(const QString &file) { return testing::PackText("ruanjian/2.2/" + file); }

QString fetchFromPack(const TemplateRequest &request)
{
    // Only folder "2.2" is served; a request for any other folder gets an empty string.
    return request.folder == "2.2" ? packFile(request.file) : QString();
}

// Any folder of the pack.
QString fetchAnyFromPack(const QString &folder, const QString &file)
{
    return testing::PackText("ruanjian/" + folder + "/" + file);
}

// The video poster template lives in 1.9, so video_poster::Generate takes this fetch instead of
// fetchFromPack.
QString fetchAnyRequestFromPack(const TemplateRequest &request) { return fetchAnyFromPack(request.folder, request.file); }

// Placeholder words of the positioner templates; none may survive a generation.
const QStringList positionerWords{"海报宽度", "海报高度",   "海报背景地址", "关闭层",          "偏移值",
                                  "关闭按钮", "展开按钮",   "关闭左右",     "关闭上下",        "展开左右",
                                  "展开上下", "是否显示",   "视频海报",     "视频宽度",        "视频高度",
                                  "视频地址", "视频左边距", "视频上边距",   "kelvane_guanbi\""};

closable_layer::Inputs layerInputs(bool fragment, bool codeMode)
{
    closable_layer::Inputs in;
    in.posterWidth = "1920";
    in.posterHeight = "600";
    in.posterAddress = "https://img.example/poster.jpg";
    in.layerWidth = "612";
    in.layerHeight = "220";
    in.layerLeft = "460";
    in.layerTop = "50";
    in.codeMode = codeMode;
    in.layerImage = "https://img.example/layer.jpg";
    in.layerLink = "https://shop.example/";
    in.layerCode = "<div style=\"height:100%;background:#222222;\"></div>";
    // Close left 574 plus width 38 is 612, the layer width, so the close button sits at the
    // layer's right edge.
    in.close = {"38", "38", "574", "0", "https://img.example/close.png"};
    in.expand = {"38", "38", "0", "0", "https://img.example/open.png"};
    // Fade is chosen so the test can see the template's 'scrollx' effect replaced by 'fade'.
    in.effect = closable_layer::Effect::Fade;
    in.carouselFragment = fragment;
    return in;
}

// Not anchored, unlike the light switch pattern, so globalMatch finds the names inside the bar's
// markup.
const QRegularExpression className("kelvane1_tanchu_[a-z][A-Z][a-z][0-9]{3}");

// Every drop-down on with the same content and offsets, so panels can differ only by their class.
dropdownnav::Inputs everyPanelOn(ShopEdition edition, const QString &signContent)
{
    dropdownnav::Inputs inputs;
    inputs.edition = edition;
    inputs.signHeight = "120";
    inputs.signContent = signContent;
    inputs.fontSize = "13";
    inputs.barHeight = "30";
    // Every category gets the same values, so the ten panels can only differ by the class name the
    // generator adds.
    for (dropdownnav::Category &category : inputs.categories) {
        category = {"名", "https://shop.example/c", "#333333", "#ffffff", true, true, "0", "5", "<p>内容</p>"};
    }
    return inputs;
}

// Placeholder words of the navigation templates; none may survive a generation.
const QStringList navigationWords{"店招高度", "店招内容",  "导航高度", "字体大小", "分类链接", "背景颜色", "字体颜色",
                                  "加粗",     "弹出CLASS", "X轴",      "Y轴",      "弹出内容", "分类,"};

// The selectors of every rule of a sheet; each rule must be "selectors{declarations}".
QStringList selectorsOf(const QString &css, QString &problem)
{
    QStringList selectors;
    // Neither part may hold a brace, so nested or unbalanced braces stop a match. Text without
    // braces before a rule is taken into its selector, where the prefix check in the test catches
    // it.
    static const QRegularExpression rule("([^{}]+)\\{([^{}]*)\\}");
    qsizetype position = 0;
    for (auto match = rule.globalMatch(css); match.hasNext();) {
        const auto found = match.next();
        // The gap holds whatever the regex skipped, e.g. the stray "}" in "a{x}}b{y}". Only the
        // last gap found is kept in problem.
        if (!css.mid(position, found.capturedStart() - position).trimmed().isEmpty())
            problem = "text between rules: " + css.mid(position, found.capturedStart() - position);
        position = found.capturedEnd();
        // "a, b{…}" gives the two selectors "a" and "b".
        for (const QString &selector : found.captured(1).split(','))
            selectors << selector.trimmed();
    }
    if (!css.mid(position).trimmed().isEmpty())
        problem = "text after the last rule";
    return selectors;
}

systemnavcss::Inputs cssOptions(bool on)
{
    systemnavcss::Inputs inputs;
    inputs.barHeight = "30";
    inputs.yaheiFont = on;
    inputs.fontSize = "12";
    inputs.categoryGap = "20";
    // The on flag turns on the first field of each divider; the colours stay, so only the flags
    // decide the 1px and 0px borders checked below.
    inputs.mainDivider = {on, "#CCCCCC", true};
    inputs.transition = on;
    // With transition on, this value must appear as "transition:all 0.3s ease;".
    inputs.transitionSeconds = "0.3";
    inputs.allCatsPopupShown = on;
    inputs.allCatsDivider = {on, "#DDDDDD", false};
    inputs.secondHeight = "30";
    inputs.secondDivider = {on, "#EEEEEE", true};
    return inputs;
}

}  // namespace

class NavigationPackTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void templatesHaveTheirShape()
    {
        const QString bar = packFile("diy_danhangxiala.txt");
        const QString panel = packFile("diy_danhangxiala_tanchu.txt");
        // Ten bar entries are written at 99px, which the Tmall edition keeps; other editions must
        // replace them.
        QCOMPARE(bar.count("99px"), 10);
        QCOMPARE(bar.count("【"), 1);
        QVERIFY(bar.contains("<!--店招部分开始-->\r\n<div style=\"width:990px; height:店招高度px;\">店招内容</div>\r\n"
                             "<!--店招部分结束-->"));
        QVERIFY(bar.contains("<!--以上店招部分和导航部分统一放店招模块区域-->"));
        // Written for category 1: "1" stands only in its placeholders, which change with the category.
        QCOMPARE(QString(panel).remove("弹出CLASS1").remove("X轴1").remove("Y轴1").remove("弹出内容1").count("1"), 0);
        QVERIFY(!panel.contains("【"));
        for (const char *key : {"'trigger':'.弹出CLASS1'", "'node':'.弹出CLASS1'", "'triggerType':'mouse'",
                                "'offset':[X轴1,Y轴1]", "display:none", "data-widget-type=\"Popup\""})
            QVERIFY2(panel.contains(key), qPrintable(key));
    }

    void dropdownResultsWorkWhenPasted_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("signContent");
        QTest::newRow("天猫版 with sign") << int(ShopEdition::Tmall) << "<img src=\"https://img.example/sign.jpg\"/>";
        QTest::newRow("专业版 without sign") << int(ShopEdition::Professional) << "";
    }
    void dropdownResultsWorkWhenPasted()
    {
        QFETCH(int, edition);
        QFETCH(QString, signContent);
        ClockRandom random;
        // ClockRandom supplies the class names; everyPanelOn switches on every drop-down, so all
        // ten panels are produced.
        const dropdownnav::Outcome outcome =
            dropdownnav::Generate(everyPanelOn(ShopEdition(edition), signContent), fetchFromPack, random);
        QVERIFY(outcome.results);
        const QString bar = outcome.results->signAndBar;
        const QString dropdown = outcome.results->dropdown;
        for (const QString &result : {bar, dropdown}) {
            const QStringList problems = kelvane::ModuleRules(result).texts();
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
            for (const QString &word : navigationWords)
                QVERIFY2(!result.contains(word), qPrintable(word + " left in " + result));
        }
        // Tmall keeps the 99px widths, while Professional must turn all ten into 95px.
        QCOMPARE(bar.count(ShopEdition(edition) == ShopEdition::Tmall ? "width:99px" : "width:95px"), 10);

        // Each entry of the bar opens the panel of the same class; panels differ only by their class.
        QStringList entryClasses;
        // Collects the names in the order the bar uses them, so entry i lines up with panel i
        // below.
        for (auto match = className.globalMatch(bar); match.hasNext();)
            entryClasses << match.next().captured();
        QCOMPARE(entryClasses.size(), 10);
        QCOMPARE(QSet<QString>(entryClasses.begin(), entryClasses.end()).size(), 10);
        // Each panel is the single CRLF line that carries J_TWidget.
        QStringList panels = dropdown.split("\r\n").filter("J_TWidget");
        QCOMPARE(panels.size(), 10);
        for (int i = 0; i < 10; ++i) {
            // Twice, as the 'trigger' and the 'node' keys of the panel template.
            QCOMPARE(panels[i].count(entryClasses[i]), 2);
            // Panel 0 is rewritten in the first pass before it is compared, so every later panel
            // meets the generic form.
            panels[i].replace(entryClasses[i], "CLASS");
            QCOMPARE(panels[i], panels[0]);
        }
    }

    void positionerTemplatesHaveTheirShape()
    {
        const QString layer = packFile("guanbiceng_daima.txt");
        QCOMPARE(layer.count("【"), 1);
        QCOMPARE(layer.count("】"), 1);
        // The layer's place and size only in their "…px" form, so "auto" stands alone in a fragment.
        for (const char *word : {"关闭层左右偏移", "关闭层上下偏移", "关闭层宽度", "关闭层高度"})
            QCOMPARE(layer.count(word), layer.count(QString(word) + "px"));
        // The text between the single 【 and 】 pair, which is the carousel fragment.
        const QString fragment = layer.section("【", 1).section("】", 0, 0);
        QCOMPARE(fragment.count("'effect':'scrollx'"), 1);
        // scrollx appears once in the whole file, inside the fragment, so a chosen effect has one
        // place to go.
        QCOMPARE(layer.count("scrollx"), 1);
        for (const char *key : {"data-widget-type=\"Carousel\"", "'circular':true", "'autoplay':false",
                                "'hasTriggers':false", "display:是否显示展开按钮", "关闭层内容"})
            QVERIFY2(fragment.contains(key), key);
        const QString video = fetchAnyFromPack("1.9", "haibao_shipin.txt");
        // An HTML5 player, with a link to the video for shops that drop the element.
        QVERIFY(video.contains("<video src=\"视频地址\" controls preload=\"none\""));
        QVERIFY(video.contains("<a href=\"视频地址\""));
        QVERIFY(!video.contains("<embed") && !video.contains("shockwave"));
        QVERIFY(video.contains("left:-偏移值px"));
    }

    void positionerCodeWorksWhenPasted_data()
    {
        QTest::addColumn<bool>("fragment");
        QTest::addColumn<bool>("codeMode");
        QTest::newRow("whole, image") << false << false;
        QTest::newRow("whole, own code") << false << true;
        QTest::newRow("fragment, image") << true << false;
    }
    void positionerCodeWorksWhenPasted()
    {
        QFETCH(bool, fragment);
        QFETCH(bool, codeMode);
        ClockRandom random;
        const Generation layer = closable_layer::Generate(layerInputs(fragment, codeMode), fetchFromPack, random);
        QVERIFY(layer.succeeded());
        QStringList codes{layer.code()};
        if (!fragment) {
            // The poster width 1921 gives the offset 1921 / 2 = 960.5, which fills "left:-偏移值px"
            // as "left:-960.5px".
            const Generation video = video_poster::Generate({"1921", "500", "https://img.example/p.jpg", "350", "300",
                                                             "https://player.example/p/2/e/t/7/1.swf", "460", "50"},
                                                            fetchAnyRequestFromPack);
            QVERIFY(video.succeeded());
            QVERIFY(video.code().contains("left:-960.5px"));
            codes << video.code();
        }
        for (const QString &code : codes) {
            const QStringList problems = kelvane::ModuleRules(code).texts();
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
            for (const QString &word : positionerWords)
                QVERIFY2(!code.contains(word), qPrintable(word + " left in " + code));
            QVERIFY(!code.contains("【") && !code.contains("】"));
        }
        QCOMPARE(layer.code().count("'effect':'fade'"), 1);
        // Only the fragment form sets auto size and margin, as the shape test prepared by keeping
        // place and size in their "…px" form.
        QCOMPARE(layer.code().contains("width:auto;height:auto;margin:auto 0 0 auto;"), fragment);
    }

    void navigationCssStaysInsideTheModule_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("every option on") << true;
        QTest::newRow("every option off") << false;
    }
    void navigationCssStaysInsideTheModule()
    {
        QFETCH(bool, on);
        const QString sheet = packFile("css_xitongdaohang.txt");
        QVERIFY(!sheet.isEmpty());
        // The fade is all that carries ".2s", so switching it off leaves no stray time.
        QCOMPARE(sheet.count(".2s"), sheet.count("transition:all .2s ease;"));
        const QString css = systemnavcss::Fill(sheet, cssOptions(on));
        QString problem;
        const QStringList selectors = selectorsOf(css, problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(selectors.size() > 10);
        for (const QString &selector : selectors)
            QVERIFY2(selector.startsWith(".tshop-pbsm-shop-nav-ch "), qPrintable(selector));
        // Any CJK character left after removing the two font names is a placeholder the fill
        // missed.
        static const QRegularExpression leftover("[\\x{4e00}-\\x{9fff}]");
        const QString withoutFonts = QString(css).remove("微软雅黑").remove("宋体");
        QVERIFY2(!leftover.match(withoutFonts).hasMatch(), qPrintable(css));
        QCOMPARE(css.contains("transition:all 0.3s ease;"), on);
        QVERIFY(!css.contains(".2s"));
        for (const char *border : {"border-right:", "border-bottom:"})
            QVERIFY(css.contains(QString(border) + (on ? "1px " : "0px;")));
    }
};

KELVANE_TEST_GUILESS_MAIN(NavigationPackTest)
#include "NavigationPackTest.moc"
