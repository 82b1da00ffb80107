/*
 * Drives ClosableLayerTool against a served placeholder template and served pictures of known
 * sizes. The tests check the code it copies, the boxes it demands, the sizes it measures, the
 * state of its controls and how it fails on a bad template. Server holds the fixture, fills it
 * with the shape template and the pictures, and runs the tool with sample settings that point at
 * them. Each run is a list of box settings, waits, clicks and dumps, and results are read from the
 * clipboard history, shown messages, focus and dumped controls. Copied code passes through
 * Stemless and is compared with expected(), which puts served addresses in place of the upper-case
 * markers.
 */
#include "support/TestMain.h"
#include "TestPictures.h"
#include "support/TemplateServerFixture.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace kelvane::testing;

namespace {

// The tool name, its generate button and the wait step, shared by every run.
const QString tool = QStringLiteral("ClosableLayerTool");
const QString generate = QStringLiteral("按钮_点击生成可关闭代码");
const QStringList wait{"--wait"};

// Each placeholder in its own slot and the fragment between the marks, so that order and values show.
const QString shape =
    "A=海报宽度,海报高度,海报背景地址;【L=关闭层左右偏移px,关闭层上下偏移px,关闭层宽度px,关闭层高度px;"
    "O=偏移值;X=关闭层内容;C=关闭按钮宽度,关闭按钮高度,关闭按钮图片,关闭左右偏移,关闭上下偏移;"
    "E=是否显示展开按钮,展开按钮宽度,展开按钮高度,展开按钮图片,展开左右偏移,展开上下偏移;"
    "F=scrollx;S=kelvane_guanbi_next】Z";

// The class stem is random; tests see it as STEM.
QString Stemless(QString code)
{
    // Matches the fixed prefix followed by a lower-case, an upper-case and a lower-case letter and
    // three digits, e.g. kelvane_guanbi_aBc123. The template's own kelvane_guanbi_next does not
    // match, so code that left it unreplaced would not become STEM_next and would fail.
    static const QRegularExpression stem("kelvane_guanbi_[a-z][A-Z][a-z][0-9]{3}");
    return code.replace(stem, "STEM");
}

// Image-mode layer content; expected() fills LINK with the sample link and LAYER with the served
// layer picture.
const QString sampleLayer = "<a href=\"LINK\" target=\"_blank\" style=\"width:100%;height:100%;display:block;"
                            "background:url(LAYER)\"></a>";

// Each test builds its own Server, so the template and files start fresh every time.
struct Server {
    TemplateServerFixture fixture;
    Server()
    {
        fixture.putTemplate("guanbiceng_daima.txt", shape);
        // Known pixel sizes that the measuring rows read back; for example, other.png must yield
        // 500 and 250.
        fixture.putFile("pics/poster.png", PngPicture(1600, 400));
        fixture.putFile("pics/layer.png", PngPicture(300, 120));
        fixture.putFile("pics/close.png", PngPicture(30, 20, Qt::red, true));
        fixture.putFile("pics/expand.png", PngPicture(44, 24, Qt::green));
        fixture.putFile("pics/other.png", PngPicture(500, 250));
        // Content that is not a decodable picture, for the row that expects the sizes to stay
        // unchanged.
        fixture.putFile("pics/not-a-picture.png", "GIF89a but no");
    }
    // Address of a served picture under /pics/.
    QString picture(const QString &name) const { return fixture.serverAddress() + "/pics/" + name; }
    // The sample settings point at the served pictures and a sample link, and any extra settings
    // are appended after them.
    CliResult run(const QStringList &steps, const QStringList &settings = {}) const
    {
        return fixture.run(tool, steps,
                           QStringList{"ClosableLayerSamplePoster=" + picture("poster.png"),
                                       "ClosableLayerSampleImage=" + picture("layer.png"),
                                       "ClosableLayerSampleLink=https://shop.example/",
                                       "ClosableLayerSampleCloseButton=" + picture("close.png"),
                                       "ClosableLayerSampleExpandButton=" + picture("expand.png")} +
                               settings);
    }
    // Puts served addresses in place of the upper-case markers. QString::replace is case-sensitive
    // by default, so later replacements do not touch the lower-case file names inside those
    // addresses, such as layer.png.
    QString expected(QString code) const
    {
        return code.replace("LAYER", picture("layer.png"))
            .replace("POSTER", picture("poster.png"))
            .replace("CLOSE", picture("close.png"))
            .replace("EXPAND", picture("expand.png"))
            .replace("LINK", "https://shop.example/");
    }
};

// The default whole output: the marks 【 and 】 drop out, A and Z stay, O is half the 1920 poster
// width, and the stem shows as STEM.
const QString whole = "A=1920,600,POSTER;L=460px,50px,612px,220px;O=960;X=" + sampleLayer +
                      ";C=38,38,CLOSE,0,0;E=block,38,38,EXPAND,0,0;F=none;S=STEM_nextZ";

}  // namespace

class ClosableLayerToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codeFollowsTheBoxes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString copied = "生成并复制成功！";
        const QString fragmentCopied = "复制成功！将代码复制到轮播的[悬浮固定层]里面吧！";
        // Only a wait runs before generating, so the boxes keep their opening values and no served
        // picture is measured.
        QTest::newRow("as the window opens: no box measured") << wait << whole << copied;
        // Width 1921 is halved with the fraction cut to 960, and the basic edition adds 100,
        // giving O=1060.
        QTest::newRow("basic edition adds 100; an odd width is cut")
            << Set("旺铺版本组合框", "基础版") + Set("背景海报宽度编辑框", "1921")
            << QString(whole).replace("1920", "1921").replace("O=960", "O=1060") << copied;
        // With the expand switch off, only E's first value turns to none; its size, picture and
        // offsets are still written.
        QTest::newRow("Tmall edition, fade, expand button hidden but filled")
            << Set("旺铺版本组合框", "天猫版") + Set("单选框_渐隐效果", "1") + Set("选择框_是否显示展开按钮", "0")
            << QString(whole).replace("E=block", "E=none").replace("F=none", "F=fade") << copied;
        QTest::newRow("sideways and up-down effects")
            << Set("单选框_左右效果", "1") << QString(whole).replace("F=none", "F=scrollx") << copied;
        QTest::newRow("up and down") << Set("单选框_上下效果", "1") << QString(whole).replace("F=none", "F=scrolly")
                                     << copied;
        // The fragment is only the text between the marks: no A part, no trailing Z, every L value
        // auto, and a different copied message.
        QTest::newRow("carousel fragment: the layer fills the fixed layer")
            << Set("轮播专用选择框1", "1")
            << "L=auto,auto,auto,auto;O=960;X=" + sampleLayer +
                   ";C=38,38,CLOSE,0,0;E=block,38,38,EXPAND,0,0;F=none;S=STEM_next"
            << fragmentCopied;
        // Typed code replaces the sample layer, and the placeholder word and bracket marks inside
        // it come out unchanged, so filling and cutting must not reach into typed content.
        QTest::newRow("code mode: the code stands in, later words inside it kept as typed")
            << Set("切换模式选择框", "1") + Set("关闭层代码内容编辑框", "<p>关闭按钮宽度 【新品】</p>")
            << QString(whole).replace(sampleLayer, "<p>关闭按钮宽度 【新品】</p>") << copied;
        // Bracket marks inside a typed link must not cut the fragment short.
        QTest::newRow("a seller's brackets stay whole in the fragment")
            << Set("编辑框_关闭层跳转链接", "https://shop.example/【新品】") + Set("轮播专用选择框1", "1")
            << "L=auto,auto,auto,auto;O=960;X=" +
                   QString(sampleLayer).replace("LINK", "https://shop.example/【新品】") +
                   ";C=38,38,CLOSE,0,0;E=block,38,38,EXPAND,0,0;F=none;S=STEM_next"
            << fragmentCopied;
        // Each typed offset changes only its own button's part: 10 goes to C's left offset and 7
        // to E's top offset.
        QTest::newRow("an offset typed in overlap mode leaves the other box")
            << Set("编辑框_关闭按钮距海报左", "10") + Set("编辑框_展开按钮距海报顶", "7")
            << QString(whole).replace("C=38,38,CLOSE,0,0", "C=38,38,CLOSE,10,0").replace("EXPAND,0,0", "EXPAND,0,7")
            << copied;
    }
    // Boxes are set, the tool settles, generate is clicked and the tool settles again; exactly one
    // clipboard entry and one shown message are allowed.
    void codeFollowsTheBoxes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, code);
        QFETCH(QString, message);
        Server server;
        const CliResult run = server.run(steps + wait + Click(generate) + wait);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.clipboardHistory().size(), 1);
        QCOMPARE(Stemless(run.clipboard()), server.expected(code));
        QCOMPARE(ShownMessages(run), QStringList{Shown(message)});
    }

    // Each row empties a required box and expects its message, focus on that box, and the tab page
    // that holds it.
    void requiredBoxes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("page");
        // Both the poster address and the layer width are emptied, yet only the poster address's
        // message is expected.
        QTest::newRow("poster address") << Set("背景海报地址编辑框", "") + Set("编辑框_关闭层宽度", "")
                                        << "请输入海报地址"
                                        << "背景海报地址编辑框" << 0;
        QTest::newRow("link in image mode") << Set("编辑框_关闭层跳转链接", "") << "请输入关闭层跳转链接"
                                            << "编辑框_关闭层跳转链接" << 0;
        // In code mode an empty link is not asked for, and the code box holding only its hint
        // counts as empty.
        QTest::newRow("code mode: the hint counts as empty")
            << Set("编辑框_关闭层跳转链接", "") + Set("切换模式选择框", "1") << "请输入关闭层代码内容"
            << "关闭层代码内容编辑框" << 0;
        QTest::newRow("close button picture") << Set("编辑框_关闭按钮图片", "") << "请输入关闭按钮图片地址"
                                              << "编辑框_关闭按钮图片" << 0;
        QTest::newRow("expand button: its page opens") << Set("编辑框_展开按钮图片", "") << "请输入展开按钮图片地址"
                                                       << "编辑框_展开按钮图片" << 1;
        // The hidden expand button's empty width is skipped, and the empty layer height is
        // reported instead.
        QTest::newRow("expand button hidden: not asked for")
            << Set("编辑框_展开层按钮宽度", "") + Set("选择框_是否显示展开按钮", "0") + Set("编辑框_关闭层高度", "")
            << "请输入关闭层高度"
            << "编辑框_关闭层高度" << 0;
    }
    // The tab control is dumped after generating to read which page was opened; nothing may reach
    // the clipboard.
    void requiredBoxes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(int, page);
        Server server;
        const CliResult run = server.run(steps + wait + Click(generate) + wait + Dump({"高级选择夹_关闭展开设置"}));
        QCOMPARE(ShownMessages(run), QStringList{Shown(message)});
        QCOMPARE(run.focus(), focus);
        QCOMPARE(run.control("高级选择夹_关闭展开设置")["currentIndex"].toInt(), page);
        QCOMPARE(run.clipboardHistory(), QStringList());
    }

    // Typed addresses measure their pictures into the size boxes; a failed one writes nothing.
    void picturesMeasureTheirBoxes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<QStringList>("expected");
        const QStringList layer{"编辑框_关闭层宽度", "编辑框_关闭层高度"};
        QTest::newRow("poster") << "背景海报地址编辑框"
                                << "other.png" << QStringList{"背景海报宽度编辑框", "背景海报高度编辑框"}
                                << QStringList{"500", "250"};
        QTest::newRow("layer") << "编辑框_关闭层图片"
                               << "layer.png" << layer << QStringList{"300", "120"};
        QTest::newRow("close button, see-through parts on white")
            << "编辑框_关闭按钮图片"
            << "close.png" << QStringList{"编辑框_关闭层按钮宽度", "编辑框_关闭层按钮高度"} << QStringList{"30", "20"};
        QTest::newRow("expand button") << "编辑框_展开按钮图片"
                                       << "expand.png" << QStringList{"编辑框_展开层按钮宽度", "编辑框_展开层按钮高度"}
                                       << QStringList{"44", "24"};
        // Missing, undecodable and empty addresses all leave the opening sizes of 612 and 220.
        QTest::newRow("missing picture: sizes kept") << "编辑框_关闭层图片"
                                                     << "missing.png" << layer << QStringList{"612", "220"};
        QTest::newRow("not a picture: sizes kept") << "编辑框_关闭层图片"
                                                   << "not-a-picture.png" << layer << QStringList{"612", "220"};
        QTest::newRow("empty address: sizes kept") << "编辑框_关闭层图片"
                                                   << "" << layer << QStringList{"612", "220"};
    }
    void picturesMeasureTheirBoxes()
    {
        QFETCH(QString, address);
        QFETCH(QString, picture);
        QFETCH(QStringList, sizes);
        QFETCH(QStringList, expected);
        Server server;
        // Only the address is set, and the wait lets the measurement finish before the size boxes
        // are dumped; an empty picture name sets the box to empty.
        const CliResult run =
            server.run(wait + Set(address, picture.isEmpty() ? "" : server.picture(picture)) + wait + Dump(sizes));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.control(sizes[0])["text"].toString(), expected[0]);
        QCOMPARE(run.control(sizes[1])["text"].toString(), expected[1]);
        // A failed measurement shows no message either.
        QCOMPARE(run.messageTexts(), QStringList());
        // The window's pictures went with it.
        QVERIFY(QDir(server.fixture.dataFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // Switching to code mode shows the code box, hides the picture box and the link label, and
    // moves focus to the code box.
    void codeModeShowsTheCodeBox()
    {
        Server server;
        const CliResult run = server.run(Set("切换模式选择框", "1") +
                                         Dump({"关闭层代码内容编辑框", "编辑框_关闭层图片", "关闭层跳转链接_标签"}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.control("关闭层代码内容编辑框")["visible"].toBool(), true);
        QCOMPARE(run.control("编辑框_关闭层图片")["visible"].toBool(), false);
        QCOMPARE(run.control("关闭层跳转链接_标签")["visible"].toBool(), false);
        QCOMPARE(run.focus(), QString("关闭层代码内容编辑框"));
    }

    void expandSwitchDisablesItsBoxes()
    {
        Server server;
        const CliResult run = server.run(Set("选择框_是否显示展开按钮", "0") +
                                         Dump({"编辑框_展开按钮图片", "图片框_展开按钮", "编辑框_关闭按钮图片"}));
        // With the expand switch off, its picture box is disabled and its preview hidden, while
        // the close button's box stays enabled; a run that sets a disabled box ends with exit code
        // 2.
        QCOMPARE(run.control("编辑框_展开按钮图片")["enabled"].toBool(), false);
        QCOMPARE(run.control("图片框_展开按钮")["visible"].toBool(), false);
        QCOMPARE(run.control("编辑框_关闭按钮图片")["enabled"].toBool(), true);
        // A user cannot type into a disabled box.
        QCOMPARE(server.run(Set("选择框_是否显示展开按钮", "0") + Set("编辑框_展开按钮图片", "x")).exitCode, 2);
    }

    // Each row serves a bad template: an empty one, or, for a fragment, one lacking both marks or
    // its closing mark.
    void templateFailures_data()
    {
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<bool>("fragment");
        QTest::newRow("empty template") << "" << false;
        QTest::newRow("fragment from a template without marks") << "A=海报宽度 B" << true;
        QTest::newRow("fragment with an opening mark only") << "A=【海报宽度 B" << true;
    }
    void templateFailures()
    {
        QFETCH(QString, templateText);
        QFETCH(bool, fragment);
        Server server;
        // The template is replaced after Server's constructor ran, so the tool fetches the bad
        // text; it shows a titled warning and copies nothing.
        server.fixture.putTemplate("guanbiceng_daima.txt", templateText);
        const CliResult run =
            server.run(wait + (fragment ? Set("轮播专用选择框1", "1") : QStringList()) + Click(generate) + wait);
        QCOMPARE(ShownMessages(run), QStringList{Shown("模板获取失败，请检查网络后重试！", "提示！", "exclamation")});
        QCOMPARE(run.clipboardHistory(), QStringList());
    }

    // A body without the marks the layer is cut at is not the template (a page, another file): nothing is
    // copied.
    void templateWithoutMarksIsNoTemplate()
    {
        Server server;
        server.fixture.putTemplate("guanbiceng_daima.txt", "A=海报宽度 B");
        // Generating the whole layer, not a fragment, from the same text fails the same way.
        const CliResult run = server.run(wait + Click(generate) + wait);
        QCOMPARE(ShownMessages(run), QStringList{Shown("模板获取失败，请检查网络后重试！", "提示！", "exclamation")});
        QCOMPARE(run.clipboardHistory(), QStringList());
    }
};

// Supplies main for the test class; the .moc include follows because Q_OBJECT is declared in this
// source file.
KELVANE_TEST_MAIN(ClosableLayerToolTest)
#include "ClosableLayerToolTest.moc"
