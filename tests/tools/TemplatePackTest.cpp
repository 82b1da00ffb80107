/*
 * Checks the shipped template pack in three ways. Every pack file except PNGs must be GBK with CR
 * LF line ends. Each template, filled by its tool through the command-line driver, must give
 * output that passes both the module rules and the pack rules and keeps none of the placeholder
 * words. The rule checkers themselves are tried on small pieces of code with known faults.
 * initTestCase runs first and sets up the loopback proxy and the settings file that every
 * generation row reads. When KELVANE_PACK_OUTPUT_DIR is set, each row also writes its outputs
 * there.
 */
#include "support/TestMain.h"
#include "core/TextCodec.h"
#include "support/LoopbackServer.h"
#include "core/ModuleRules.h"
#include "support/PackFiles.h"
#include "support/PackRules.h"
#include "support/PackSteps.h"
#include "support/TemplateServerFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

// The folder is joined at compile time from the KELVANE_SOURCE_DIR macro by string literal
// concatenation, so the tests read the pack from the source tree.
const QString packFolder = QStringLiteral(KELVANE_SOURCE_DIR "/templates");

// Every placeholder word of the pack (and the seams the tools cut at): none may be left in a filled output.
const QRegularExpression leftOver(QStringLiteral(
    "宽度|高度|偏移值|偏移|间距|下间隙|全屏内容|滚动速度|滚动背景图片|透明图片地址|点击链接地址|海报图片地址|FLASH挂件|"
    "浮动(图片|链接)\\d|停留时间|总链接|图片地址\\d|链接地址\\d|宝贝ID|宝贝图片\\d|弹出层class|价格\\d|图片\\d|链接\\d|"
    "正常颜色|激活颜色|是否显示|固定层内容|第[一二三四五]屏内容|上一页图片|下一页图片|时间|速度|店招内容|"
    "第[一二三四五六七八九十]分类|背景颜色\\d|字体颜色\\d|分类链接\\d|加粗\\d|弹出CLASS|[XY]轴\\d|弹出内容\\d|"
    "字体选择|字体大小|主导航|所有分类|分割线|当前页|弹出[二三]级|主二级|关闭层|关闭按钮|展开按钮|关闭左右|关闭上下|"
    "展开左右|展开上下|海报背景地址|视频海报|视频地址|视频左边距|视频上边距|主图图片地址|宝贝链接地址|宝贝标题|优惠价|原价|"
    "折扣|购买人数|年份|月份|日期|小时|分钟|秒钟|开灯颜色|透明度|【|】"));

// A row of the table of generations: every template of the pack through its tool, at each edition and option.
void addGeneration(const QString &name, const QString &window, const QStringList &steps, bool styleSheet = false)
{
    // The name becomes the row tag. The values must follow the column order set in
    // everyOutputKeepsThePackRules_data: window, then steps, then styleSheet.
    QTest::newRow(qPrintable(name)) << window << steps << styleSheet;
}

// The outputs as the validation script reads them: one file each in the folder KELVANE_PACK_OUTPUT_DIR names.
void keepForTheChecker(const QString &row, const QStringList &outputs, bool styleSheet)
{
    // An unset or empty variable means nothing is written, and the test goes on as usual.
    const QString folder = qEnvironmentVariable("KELVANE_PACK_OUTPUT_DIR");
    if (folder.isEmpty())
        return;
    // mkpath also creates any missing parent folders and does nothing if the folder exists.
    QDir().mkpath(folder);
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        // Each run of whitespace or slashes becomes one underscore, so "fudong_taobao 950 still"
        // becomes "fudong_taobao_950_still" and no slash can open a subfolder.
        QString name = QString(row).replace(QRegularExpression("[\\s/]+"), "_");
        // The suffix is added only when a row copied more than once: two outputs give name-1 and
        // name-2, while a single output keeps the bare name.
        if (outputs.size() > 1)
            name += QStringLiteral("-%1").arg(i + 1);
        // Style sheet rows are saved as .css and all others as .html.
        QFile file(folder + "/" + name + (styleSheet ? ".css" : ".html"));
        // A file that cannot be opened is skipped without a failure. Outputs are written as UTF-8,
        // not GBK.
        if (file.open(QIODevice::WriteOnly))
            file.write(outputs[i].toUtf8());
    }
}

}  // namespace

// The template pack as the program ships it: every file GBK with CR LF, and every template, filled by its tool
// at each edition and option, giving code that keeps the module's rules and the pack's own.
class TemplatePackTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    // Stands in for the network: the item pages the QR module reads, and a 404 for anything else, so that no
    // generation reaches the internet (the positioners fetch their pictures).
    LoopbackServer m_proxy;
    // Path of the settings file written once in initTestCase and passed to every generation row.
    // It lives in m_scratch, which stays for the life of the test object.
    QString m_settings;

private Q_SLOTS:
    void initTestCase()
    {
        // Three item pages, one for each n from 1 to 3. The last digit of each itemId is n, so
        // each page is told apart from the others.
        for (int n = 1; n <= 3; ++n) {
            // The page is encoded with EncodeGbk so that its bytes match both its meta charset and
            // the gbk label in its Content-Type header.
            const QByteArray page = EncodeGbk(QString("<html><head><meta charset=\"gbk\"></head><body><script>"
                                                      "var g_config = {itemId:\"52000000000%1\",sellerId:\"93612345\"};"
                                                      "</script></body></html>")
                                                  .arg(n));
            // The route key is the UTF-8 form of the item address. The answer is status 200 with
            // the page and its header.
            m_proxy.setRoute(itemAddress(n).toUtf8(), {200, page, {{"Content-Type", "text/html; charset=gbk"}}});
        }
        // HttpProxy sends the tools' requests to the loopback server.
        m_settings = WriteSettingsFile(m_scratch.path(), {"HttpProxy=" + m_proxy.baseUrl()});
    }

    void packFilesAreGbkWithCrLf_data()
    {
        QTest::addColumn<QString>("path");
        // Walks the pack folder and its subfolders. The path relative to the pack folder serves as
        // both the row tag and the fetched value.
        for (QDirIterator files(packFolder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = QDir(packFolder).relativeFilePath(files.next());
            // PNG files are binary, so they have no encoding or line ends to check.
            if (!path.endsWith(".png"))
                QTest::newRow(qPrintable(path)) << path;
        }
    }
    void packFilesAreGbkWithCrLf()
    {
        QFETCH(QString, path);
        QFile file(packFolder + "/" + path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Stateless keeps the decoder from carrying partial input across calls. hasError after
        // decode reports any byte sequence that is not valid GBK.
        QStringDecoder gbk("GBK", QStringDecoder::Flag::Stateless);
        const QString text = gbk.decode(bytes);
        QVERIFY2(!gbk.hasError(), "not GBK");
        // Only characters GBK holds, each written as GBK writes it.
        QStringEncoder toGbk("GBK", QStringEncoder::Flag::Stateless);
        // Encoding the text again must give back the exact bytes. That holds only if every
        // character fits in GBK and is stored in the form the encoder writes.
        QCOMPARE(QByteArray(toGbk.encode(text)), bytes);
        // The program reads it as GBK too (GBK bytes that happen to be valid UTF-8 would be read as UTF-8).
        QCOMPARE(DecodeIncoming(bytes), text);
        // The program must also read the bytes as the same text when a header names gbk.
        QCOMPARE(DecodeIncoming(bytes, "text/plain; charset=gbk"), text);
        // The file must end with CR LF.
        QVERIFY2(text.endsWith("\r\n"), "no line end at the end");
        // Equal counts mean every LF comes after a CR and every CR comes before an LF, so no lone
        // LF or lone CR is in the file.
        QCOMPARE(text.count('\n'), text.count("\r\n"));
        QCOMPARE(text.count('\r'), text.count("\r\n"));
        // A page says its encoding, for a server that names none.
        if (path.endsWith(".html") || path.endsWith(".php"))
            QVERIFY2(text.contains("<meta charset=\"gbk\">"), "no GBK charset in the page");
        // PackBytes for the same relative path must match the file on disk byte for byte.
        QCOMPARE(PackBytes(path), bytes);
    }

    // Links in the templates themselves: one with nothing in it still says where it goes.
    void templateLinksHaveNames_data() { packFilesAreGbkWithCrLf_data(); }
    // The row list is shared with packFilesAreGbkWithCrLf_data, so the same files are checked,
    // PNGs excluded.
    void templateLinksHaveNames()
    {
        QFETCH(QString, path);
        // The two checkers' results are joined, so a failing file lists every problem at once.
        const QStringList problems = UnnamedEmptyLinks(PackText(path)) + UnnamedPictureLinks(PackText(path));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // Builds one row per tool, option and edition. The tag names the template and its variant, and
    // keepForTheChecker uses that tag as the file name.
    void everyOutputKeepsThePackRules_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("styleSheet");
        // The three edition names the tools take as input, in the form their steps set them.
        const QString pro = QStringLiteral("专业版"), tmall = QStringLiteral("天猫版"), basic = QStringLiteral("基础版");

        // Rows for each of the three editions with the second argument false. The two rows after
        // these set it true, for the pro and tmall editions only.
        for (const QString &edition : {pro, tmall, basic})
            addGeneration("quanping " + edition, "FullScreenCodeTool", fullScreen(edition, false));
        addGeneration("quanping_yewei_tb", "FullScreenCodeTool", fullScreen(pro, true));
        addGeneration("quanping_yewei_tm", "FullScreenCodeTool", fullScreen(tmall, true));
        for (const QString &edition : {pro, tmall, basic})
            addGeneration("quanpingtouminggundong " + edition, "TransparentScrollTool", transparentScroll(edition, true));
        addGeneration("quanpingtouminggundong same window", "TransparentScrollTool", transparentScroll(pro, false));
        // Every pendant effect is tried at the pro edition. The other two editions use only the
        // first effect, and one more row runs the fourth effect with the last argument true.
        for (const char *effect : pendantEffects)
            addGeneration(QString("quanping_flash ") + effect, "FlashPendantPosterTool", pendantPoster(effect, pro, false));
        addGeneration("quanping_flash 天猫版", "FlashPendantPosterTool", pendantPoster(pendantEffects[0], tmall, false));
        addGeneration("quanping_flash 基础版", "FlashPendantPosterTool", pendantPoster(pendantEffects[0], basic, false));
        addGeneration("quanping_flash carousel slide", "FlashPendantPosterTool",
                      pendantPoster(pendantEffects[3], pro, true));
        // Each width gets a row with floating's flag true and one with it false, making four rows
        // in all.
        for (const QString &width : QStringList{"950", "750"}) {
            addGeneration("fudong_taobao " + width, "FloatingCodeTool", floating(width, true));
            addGeneration("fudong_taobao " + width + " still", "FloatingCodeTool", floating(width, false));
        }
        for (const QString &width : QStringList{"990", "950", "790", "750"})
            addGeneration("shuhuashitu180 " + width, "HoverViewSwitchTool", hoverView(width));
        addGeneration("2weima_shuhuatanchu", "QrPopupModuleTool", qrModule());

        // Each count from 2 to 5 gives five rows. The thumbnails options serve both the general
        // and the custom carousel, and the sidebar carousel reuses dots.
        for (int count = 2; count <= 5; ++count) {
            const QString n = QString::number(count);
            CarouselOptions dots;
            dots.count = count;
            dots.indicator = "圆点轮播单选框";
            addGeneration("lunbo" + n + "_fangxing", "GeneralCarouselTool", carousel(CarouselKind::General, dots));
            CarouselOptions thumbnails;
            thumbnails.count = count;
            thumbnails.indicator = "缩略图轮播单选框";
            addGeneration("lunbo" + n + "_suoluetu", "GeneralCarouselTool",
                          carousel(CarouselKind::General, thumbnails));
            CarouselOptions squares;
            squares.count = count;
            squares.indicator = "方块轮播单选框";
            addGeneration("diy_lunbo" + n + "_fangxing", "CustomCarouselTool", carousel(CarouselKind::Custom, squares));
            addGeneration("diy_lunbo" + n + "_suoluetu", "CustomCarouselTool",
                          carousel(CarouselKind::Custom, thumbnails));
            addGeneration("190_lunbo" + n + "_fangxing", "SidebarCarouselTool", carousel(CarouselKind::Sidebar, dots));
        }
        // Each transition runs through both the general and the sidebar carousel, with the count
        // left at its default.
        const QStringList transitions{"无效果单选框", "上下轮播单选框", "渐变轮播单选框"};
        for (const QString &transition : transitions) {
            CarouselOptions options;
            options.transition = transition;
            addGeneration("lunbo3 " + transition, "GeneralCarouselTool", carousel(CarouselKind::General, options));
            addGeneration("190_lunbo3 " + transition, "SidebarCarouselTool", carousel(CarouselKind::Sidebar, options));
        }
        {
            CarouselOptions squares;
            squares.indicator = "方块轮播单选框";
            addGeneration("lunbo3 squares", "GeneralCarouselTool", carousel(CarouselKind::General, squares));
            CarouselOptions noArrows;
            noArrows.arrowsShown = false;
            addGeneration("lunbo3 no arrows", "GeneralCarouselTool", carousel(CarouselKind::General, noArrows));
            CarouselOptions wide;
            wide.edition = tmall;
            wide.width = "1920";
            wide.layerRight = true;
            addGeneration("lunbo3 天猫版 1920", "GeneralCarouselTool", carousel(CarouselKind::General, wide));
            CarouselOptions basicEdition;
            basicEdition.edition = basic;
            basicEdition.layer = false;
            addGeneration("lunbo3 基础版 no layer", "GeneralCarouselTool",
                          carousel(CarouselKind::General, basicEdition));
            addGeneration("diy_lunbo3 基础版 no layer", "CustomCarouselTool",
                          carousel(CarouselKind::Custom, basicEdition));
        }

        addGeneration("diy_danhangxiala 天猫版", "DropdownNavTool", dropdownNav(tmall, false));
        addGeneration("diy_danhangxiala 专业版 sign and colours", "DropdownNavTool", dropdownNav(pro, true));
        addGeneration("diy_danhangxiala 基础版", "DropdownNavTool", dropdownNav(basic, false));
        // The last argument marks these outputs as style sheets. They are then skipped by
        // ModuleRules and saved with a .css extension.
        addGeneration("css_xitongdaohang", "SystemNavCssTool", systemNavCss(true, false), true);
        addGeneration("css_xitongdaohang colours", "SystemNavCssTool", systemNavCss(true, true), true);
        addGeneration("css_xitongdaohang options off", "SystemNavCssTool", systemNavCss(false, true), true);

        // Four layer effects, each in a row of its own. QString::fromUtf8 turns the UTF-8 byte
        // literal into the effect name.
        for (const char *effect : {"单选框_无效果", "单选框_渐隐效果", "单选框_左右效果", "单选框_上下效果"}) {
            LayerOptions options;
            options.effect = QString::fromUtf8(effect);
            addGeneration(QString("guanbiceng_daima ") + effect, "ClosableLayerTool", closableLayer(options));
        }
        {
            LayerOptions ownCode;
            ownCode.ownCode = true;
            ownCode.expandShown = false;
            ownCode.edition = tmall;
            addGeneration("guanbiceng_daima own code", "ClosableLayerTool", closableLayer(ownCode));
            LayerOptions basicEdition;
            basicEdition.edition = basic;
            addGeneration("guanbiceng_daima 基础版", "ClosableLayerTool", closableLayer(basicEdition));
            LayerOptions fragment;
            fragment.fragment = true;
            fragment.effect = "单选框_左右效果";
            addGeneration("guanbiceng_daima carousel fragment", "ClosableLayerTool", closableLayer(fragment));
        }
        // The video poster tool runs once with its flag false and once with it true.
        addGeneration("haibao_shipin", "VideoPosterPositioner", videoPoster(false));
        addGeneration("haibao_shipin autoplay", "VideoPosterPositioner", videoPoster(true));
        // Each of the two width choices runs with groupBuy's flag true and with it false.
        for (const QString &width : QStringList{"天猫990", "淘宝950"}) {
            addGeneration("tuangou_daojishi_zhen " + width, "GroupBuyModuleTool", groupBuy(width, true));
            addGeneration("tuangou_daojishi_wei " + width, "GroupBuyModuleTool", groupBuy(width, false));
        }
        // Each store type runs with lightSwitch's flag false and with it true; the true rows are
        // tagged "same window".
        for (const QString &type : QStringList{"天猫店铺990单选框", "天猫店铺790单选框", "淘宝店铺950单选框"}) {
            addGeneration("kaiguandeng " + type, "LightSwitchTool", lightSwitch(type, false));
            addGeneration("kaiguandeng " + type + " same window", "LightSwitchTool", lightSwitch(type, true));
        }
        addGeneration("xiaochu_jianxi", "ModuleGapRemover", gapRemover());
    }
    void everyOutputKeepsThePackRules()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(bool, styleSheet);
        // A data folder of its own: the carousels and the navigation keep their inputs between runs.
        QTemporaryDir data;
        // The driver gets the shared settings, the row's own data folder, the window to open and
        // the steps. WaitingAfterClicks(steps) from the support code supplies the steps.
        const CliResult run =
            RunCli(QStringList{"--settings", m_settings, "--data-dir", data.path(), window} + WaitingAfterClicks(steps));
        // A non-zero exit fails the row and shows the driver's error output.
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        const QStringList outputs = run.clipboardHistory();
        // At least one copy must reach the clipboard and none may be empty. Otherwise the row
        // fails and shows the messages the window gave.
        QVERIFY2(!outputs.isEmpty() && !outputs.contains(QString()), qPrintable(run.messageTexts().join('\n')));
        keepForTheChecker(QTest::currentDataTag(), outputs, styleSheet);

        // Problems are gathered from every check before the one comparison, so a failure lists
        // them all.
        QStringList problems;
        for (const QString &output : outputs) {
            // ModuleRules is applied only to HTML outputs and to each output on its own.
            if (!styleSheet)
                problems += kelvane::ModuleRules(output).texts();
        }
        // The two results of the navigation together: a panel's trigger stands in the bar.
        const QString all = outputs.join('\n');
        // The pack rules and the placeholder search run on all outputs joined with newlines.
        problems += PackRuleViolations(all);
        // Each match of leftOver is reported by its text, so a placeholder that appears twice is
        // listed twice.
        for (auto found = leftOver.globalMatch(all); found.hasNext();)
            problems << "left over: " + found.next().captured();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The checks themselves catch what they are for.
    void rulesCatchTheirFaults_data()
    {
        // An empty problem means the code must raise no violation. Otherwise the joined report
        // must contain that text.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("problem");
        // A popup whose trigger class k1 is on the anchor. %1 takes the widget config, and '.k2'
        // in a row below selects no element.
        const QString popup = "<div><a class=\"k1\"></a><div class=\"J_TWidget\" data-widget-type=\"Popup\" "
                              "data-widget-config=\"%1\"></div></div>";
        // The well-formed config is the control case and must give no problem at all.
        QTest::newRow("a popup as written") << popup.arg("{'trigger':'.k1','triggerType':'mouse','align':{'node':"
                                                         "'.k1','points':['bl','tl'],'offset':[0,-22]}}")
                                            << "";
        // Double quotes, a bare key and a trailing comma each give the same message about keys not
        // in single quotes.
        QTest::newRow("double quotes") << popup.arg("{&quot;trigger&quot;:'.k1'}") << "a key not in single quotes";
        QTest::newRow("a key without quotes") << popup.arg("{trigger:'.k1','triggerType':'mouse'}")
                                              << "a key not in single quotes";
        QTest::newRow("a trailing comma") << popup.arg("{'trigger':'.k1','triggerType':'mouse',}")
                                          << "a key not in single quotes";
        QTest::newRow("a word for a number") << popup.arg("{'trigger':'.k1','triggerType':'mouse','mouseDelay':X}")
                                             << "no value";
        QTest::newRow("a trigger of no element") << popup.arg("{'trigger':'.k2','triggerType':'mouse'}")
                                                 << "trigger selects no class";
        QTest::newRow("no trigger type") << popup.arg("{'trigger':'.k1'}") << "triggerType is missing";
        // An interval of 5000 in a carousel config is reported with its value.
        QTest::newRow("milliseconds in a carousel")
            << "<div class=\"J_TWidget\" data-widget-type=\"Carousel\" data-widget-config=\"{'contentCls':'c',"
               "'interval':5000}\"><div class=\"c\"></div></div>"
            << "interval is 5000";
        // An interval of 1 in a countdown is reported.
        QTest::newRow("seconds in a countdown")
            << "<div class=\"J_TWidget\" data-widget-type=\"Countdown\" data-widget-config=\"{'endTime':"
               "'2030-01-01 00:00:00','interval':1,'timeRunCls':'.r','timeEndCls':'.e'}\"><i class=\"r\"></i>"
               "<i class=\"e\"></i></div>"
            << "interval is not a number of milliseconds";
        QTest::newRow("an unknown widget") << "<div class=\"J_TWidget\" data-widget-type=\"Slider\" "
                                              "data-widget-config=\"{}\"></div>"
                                           << "unknown widget type";
        // An empty alt on the only content of a link is reported. An alt text, a title on the link
        // or text beside the picture each pass.
        QTest::newRow("a linked picture without alt") << "<div><a href=\"#\"><img src=\"a.jpg\" alt=\"\"></a></div>"
                                                      << "without alternative text";
        QTest::newRow("a linked picture with alt") << "<div><a href=\"#\"><img src=\"a.jpg\" alt=\"宝贝\"></a></div>"
                                                   << "";
        QTest::newRow("a linked picture, the link named")
            << "<div><a href=\"#\" title=\"宝贝\"><img src=\"a.jpg\"></a></div>" << "";
        QTest::newRow("a picture beside text") << "<div><a href=\"#\"><img src=\"a.jpg\">看看</a></div>" << "";
        QTest::newRow("hidefocus") << "<div><a href=\"#\" hidefocus=\"true\">看看</a></div>" << "hidefocus";
        // Empty declarations are found both between others and at the end of a style attribute.
        QTest::newRow("an empty colour") << "<div style=\"width:1px;color:;background:#fff\"></div>"
                                         << "an empty declaration \"color:\"";
        QTest::newRow("an empty last value") << "<div style=\"color:#fff;background:\"></div>"
                                             << "an empty declaration \"background:\"";
        // The semicolon inside url() does not split the declaration, so the data address passes.
        QTest::newRow("a semicolon in a picture address")
            << "<div style=\"background:url(data:image/png;base64,AAAA) no-repeat;\"></div>" << "";
        // Style sheet text is checked for empty declarations too.
        QTest::newRow("an empty value in a style sheet") << ".a .b{height:30px;border-right:;}"
                                                         << "an empty declaration \"border-right:\"";
    }
    // Checks only part of the report: a row's problem text must appear somewhere in the joined
    // violations, not equal them.
    void rulesCatchTheirFaults()
    {
        QFETCH(QString, code);
        QFETCH(QString, problem);
        // On a failure the joined violations are shown.
        const QStringList problems = PackRuleViolations(code);
        if (problem.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        else
            QVERIFY2(problems.join("; ").contains(problem), qPrintable(problems.join("; ")));
    }

    void emptyLinksAreFound()
    {
        // Of the two empty links, only the one without aria-label is reported, giving a count of
        // 1.
        QCOMPARE(UnnamedEmptyLinks("<div><a href=\"#\"></a><a href=\"#\" aria-label=\"视角\"></a></div>").size(), 1);
        // A link with text passes even though it also holds an empty span.
        QVERIFY(UnnamedEmptyLinks("<div><a href=\"#\"><span></span>看看</a></div>").isEmpty());
    }
};

// The class is declared in this .cpp file, so the moc output for its Q_OBJECT is included at the
// end.
KELVANE_TEST_GUILESS_MAIN(TemplatePackTest)
#include "TemplatePackTest.moc"
