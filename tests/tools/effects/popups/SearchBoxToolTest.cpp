/*
 * Drives the search box tool through RunCli. generate_data checks the exact copied code against
 * code(Bar) for each kind of shop address, the seven required boxes in order, and the shop-id
 * failures. A loopback server plays the shop pages, and the settings file maps TaobaoShopDomain to
 * the loopback host and TmallDomain to a test domain. Further slots check that the shop page is
 * fetched only when needed, that the button width and the heights follow the boxes they depend on,
 * and that reset restores the defaults.
 */
#include "support/TestMain.h"
#include "core/TextCodec.h"
#include "support/LoopbackServer.h"
#include "support/ToolRun.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("SearchBoxTool");
const QString overallWidthBox = QStringLiteral("搜索框整体宽度编辑框");
const QString overallHeightBox = QStringLiteral("搜索框整体高度编辑框");
const QString shopBox = QStringLiteral("搜索店铺地址编辑框");
const QString pictureBox = QStringLiteral("搜索框图片编辑框");
const QString inputWidthBox = QStringLiteral("输入框宽度编辑框");
const QString keywordBox = QStringLiteral("预设关键词编辑框");
const QString inputHeightBox = QStringLiteral("输入框高度编辑框");
const QString sizeBox = QStringLiteral("字体大小编辑框");
const QString indentBox = QStringLiteral("字体缩进编辑框");
const QString fontList = QStringLiteral("选择字体组合框1");
const QString colourBox = QStringLiteral("字体颜色编辑框");
const QString buttonWidthBox = QStringLiteral("按钮宽度编辑框");
const QString buttonHeightBox = QStringLiteral("按钮高度编辑框");
const QString generateButton = QStringLiteral("生成搜索框按钮");
// The reset button's name is the generate button's with a trailing 1.
const QString resetButton = QStringLiteral("生成搜索框按钮1");
const QString success = Shown(QStringLiteral("店铺搜索代码生成并复制成功！"));
const QString shopNotFound = Shown(QStringLiteral("获取店铺信息失败，请检查店铺地址！"), QStringLiteral("提示！"),
                                   QStringLiteral("exclamation"));
const QString picture = QStringLiteral("https://img.example.com/search-bar.png");
// Lies under TmallDomain as set in initTestCase, so no page is fetched for it.
const QString tmallShop = QStringLiteral("https://kelvane.tmall.example.test");

QByteArray shopPage(const QString &data)
{
    // The shop id travels in a microscope-data meta tag, among other key=value pairs split by
    // semicolons.
    return EncodeGbk(QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"gbk\">\r\n"
                                    "<meta name=\"microscope-data\" content=\"%1\">\r\n"
                                    "<title>Kelvane测试小店-淘宝网</title></head><body></body></html>\r\n")
                         .arg(data));
}

// The fields of the expected code; the defaults are the values fill and the window give, and
// buttonWidth 50 is 300 minus the whole part of 250.5.
struct Bar {
    QString action;  // the form's address, up to and with the "/" before search.htm
    // The number read from the shop page, or the template's own word when no page is read.
    QString shopId;
    QString width = QStringLiteral("300");
    // One height serves the div, the input, its line-height and the button.
    QString height = QStringLiteral("40");
    QString inputWidth = QStringLiteral("250.5");
    QString keyword = QStringLiteral("连衣裙");
    QString font = QStringLiteral("宋体");
    QString size = QStringLiteral("13");
    QString indent = QStringLiteral("5");
    QString colour = QStringLiteral("#000000");
    QString buttonWidth = QStringLiteral("50");
};

// The search bar as the seller receives it, line by line.
QString code(const Bar &bar)
{
    // CRLF endings and spacing are compared exactly, so any change to the tool's template shows
    // here; the background always uses the global picture address.
    return "<div style=\"width:" + bar.width + "px;height:" + bar.height + "px;float:left; background:url(" + picture +
           ")\">\r\n"
           "  <form method=\"post\" name=\"SearchForm\" action=\"" +
           bar.action +
           "search.htm?v=1\" target=\"_blank\">\r\n"
           "    <input type=\"hidden\" name=\"userId\">\r\n"
           "    <input value=\"" +
           bar.shopId +
           "\" type=\"hidden\" name=\"shopId\">\r\n"
           "    <input type=\"hidden\" name=\"view_type\">\r\n"
           "    <input type=\"hidden\" name=\"order_type\">\r\n"
           "    <input value=\"y\" type=\"hidden\" name=\"search\">\r\n"
           "    <input style=\"width:" +
           bar.inputWidth + "px;height:" + bar.height + "px;background:none;text-indent:" + bar.indent +
           "px;line-height:" + bar.height + "px; font-family:" + bar.font + ";font-size:" + bar.size +
           "px;color:" + bar.colour + ";border:0;outline:none;float:left;\" value=\"" + bar.keyword +
           "\" name=\"keyword\">\r\n"
           "    <!--输入框-->\r\n"
           "    <input style=\"width:" +
           bar.buttonWidth + "px;height:" + bar.height +
           "px;float:left;margin-left:0px;background:none;border:0;outline:none;cursor:pointer;\" type=\"submit\" "
           "value=\"\">\r\n"
           "    &nbsp;\r\n"
           "  </form>\r\n"
           "  <!--搜索按钮--> \r\n"
           "</div>\r\n";
}

// Every box a user fills, in the window's order; an empty value leaves the box empty.
QStringList fill(const QString &shop, const QString &width = "300", const QString &height = "40",
                 const QString &pictureAddress = picture, const QString &inputWidth = "250.5",
                 const QString &keyword = "连衣裙")
{
    // Sets the six boxes as --set pairs; each default matches what the Bar defaults expect.
    return {"--set", overallWidthBox + "=" + width,
            "--set", overallHeightBox + "=" + height,
            "--set", shopBox + "=" + shop,
            "--set", pictureBox + "=" + pictureAddress,
            "--set", inputWidthBox + "=" + inputWidth,
            "--set", keywordBox + "=" + keyword};
}

// Adds the generate click, without --wait.
QStringList generated(const QStringList &steps) { return steps + QStringList{"--click", generateButton}; }

}  // namespace

class SearchBoxToolTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Made in initTestCase and destroyed in cleanupTestCase; shop() dereferences it, so it is
    // valid only between the two.
    std::unique_ptr<LoopbackServer> m_server;
    // Path of the settings file given to the runs that generate.
    QString m_settings;

    QString shop(const char *path) const { return m_server->url(QString::fromLatin1(path)); }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<LoopbackServer>();
        const QList<QPair<QByteArray, QByteArray>> gbk{{"Content-Type", "text/html; charset=gbk"}};
        // The shop page holds shopId 57301234 among other fields.
        m_server->setRoute("/shop/view_shop.htm",
                           {200, shopPage("pageId=1122;prototypeId=2;shopId=57301234;userid=93612345"), gbk});
        // No meta tag, so there is no shop id to find.
        m_server->setRoute("/shop/captcha.htm", {200, EncodeGbk("<html>请输入验证码</html>"), gbk});
        // A shop id with a letter, rejected like a missing one.
        m_server->setRoute("/shop/letters.htm", {200, shopPage("shopId=57x01;"), gbk});
        // Shop pages are on the loopback server's domain here, and Tmall shops on a test domain of their own.
        m_settings = WriteSettingsFile(m_dir.path(), {"TaobaoShopDomain=127.0.0.1", "TmallDomain=tmall.example.test"});
    }
    void cleanupTestCase() { m_server.reset(); }

    void opensAsGiven()
    {
        // Five boxes dumped at start: the style defaults and an empty button width.
        const QStringList steps{"--dump", sizeBox,  "--dump",  indentBox, "--dump",
                                fontList, "--dump", colourBox, "--dump",  buttonWidthBox};
        const CliResult run = RunCli(QStringList{tool} + steps);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("生成天猫淘宝通用搜索框代码"));
        // The focus starts in the overall width box.
        QCOMPARE(run.focus(), overallWidthBox);
        QCOMPARE(DumpedTexts(steps, run), (QStringList{sizeBox + "=13", indentBox + "=5", fontList + "=宋体",
                                                       colourBox + "=#000000", buttonWidthBox + "="}));
    }

    void generate_data()
    {
        AddToolRunColumns();
        // A shop page on the loopback host, which the settings make a TaobaoShopDomain address.
        const QString taobao = shop("/shop/view_shop.htm");
        Bar taobaoBar;
        taobaoBar.action = "http://shop57301234.127.0.0.1/";
        taobaoBar.shopId = "57301234";
        QTest::newRow("Taobao shop: its number in the action and the hidden field")
            << generated(fill(taobao)) << QStringList{code(taobaoBar)} << QStringList{success} << generateButton
            << QStringList{};

        Bar tmallBar;
        tmallBar.action = tmallShop + "/";
        // No page is read for this shop, so the hidden shopId keeps the template's 店铺ID.
        tmallBar.shopId = "店铺ID";
        QTest::newRow("Tmall shop: the action is the shop's address, the hidden field keeps its word")
            << generated(fill(tmallShop)) << QStringList{code(tmallBar)} << QStringList{success} << generateButton
            << QStringList{};

        // The keyword is made of the words the row name lists and must come out unchanged.
        Bar keywordBar = taobaoBar;
        keywordBar.keyword = "字体颜色大小缩进";
        QTest::newRow("font, colour, size and indent words in the keyword stay as typed")
            << generated(fill(taobao, "300", "40", picture, "250.5", "字体颜色大小缩进"))
            << QStringList{code(keywordBar)} << QStringList{success} << generateButton << QStringList{};

        // Every style box is set after fill, the button width last, so it holds 88 rather than the
        // computed 50.
        Bar styled = taobaoBar;
        styled.font = "微软雅黑";
        styled.size = "16";
        styled.indent = "10";
        styled.colour = "#FF6600";
        styled.buttonWidth = "88";
        QTest::newRow("chosen font, size, indent, colour; a typed button width")
            << generated(fill(taobao) + QStringList{"--set", fontList + "=微软雅黑", "--set", sizeBox + "=16", "--set",
                                                    indentBox + "=10", "--set", colourBox + "=#FF6600", "--set",
                                                    buttonWidthBox + "=88"})
            << QStringList{code(styled)} << QStringList{success} << generateButton << QStringList{};

        // Generating twice gives two identical copies, so the second starts from the untouched
        // template.
        QTest::newRow("two generations from the untouched template")
            << generated(generated(fill(taobao))) << QStringList{code(taobaoBar), code(taobaoBar)}
            << QStringList{success, success} << generateButton << QStringList{};

        // The seven checks in order, each with the focus on its box.
        QTest::newRow("overall width missing")
            << generated(fill(taobao, "")) << QStringList{} << QStringList{Shown("请输入整体宽度")} << overallWidthBox
            << QStringList{};
        // Emptying only the overall height passes the width check first.
        QTest::newRow("overall height missing")
            << generated(fill(taobao, "300", "")) << QStringList{} << QStringList{Shown("请输入整体高度")}
            << overallHeightBox << QStringList{};
        QTest::newRow("shop address missing")
            << generated(fill("")) << QStringList{} << QStringList{Shown("请输入店铺地址")} << shopBox << QStringList{};
        QTest::newRow("picture missing") << generated(fill(taobao, "300", "40", "")) << QStringList{}
                                         << QStringList{Shown("请输入搜索框图片")} << pictureBox << QStringList{};
        QTest::newRow("input width missing")
            << generated(fill(taobao, "300", "40", picture, "")) << QStringList{}
            << QStringList{Shown("请输入输入框宽度")} << inputWidthBox << QStringList{};
        QTest::newRow("keyword missing") << generated(fill(taobao, "300", "40", picture, "250.5", "")) << QStringList{}
                                         << QStringList{Shown("请输入预设关键词")} << keywordBox << QStringList{};
        // fill sets the overall height, which fills the input height; emptying that box afterwards
        // reaches the seventh check.
        QTest::newRow("input height emptied after the overall height")
            << generated(fill(taobao) + QStringList{"--set", inputHeightBox + "="}) << QStringList{}
            << QStringList{Shown("请输入输入框高度")} << inputHeightBox << QStringList{};
        // With everything empty, only the first check reports.
        QTest::newRow("all missing: the overall width first")
            << generated(fill("", "", "", "", "", "")) << QStringList{} << QStringList{Shown("请输入整体宽度")}
            << overallWidthBox << QStringList{};

        // No shop number, no search: nothing copied, the address kept for the seller to check.
        QTest::newRow("Taobao page without a shop number (captcha)")
            << generated(fill(shop("/shop/captcha.htm"))) + QStringList{"--dump", shopBox} << QStringList{}
            << QStringList{shopNotFound} << shopBox << QStringList{shopBox + "=" + shop("/shop/captcha.htm")};
        // A number with a letter fails like no number.
        QTest::newRow("Taobao page whose number has letters")
            << generated(fill(shop("/shop/letters.htm"))) << QStringList{} << QStringList{shopNotFound} << shopBox
            << QStringList{};
        // The path has no route, so the page is not found.
        QTest::newRow("Taobao page not found") << generated(fill(shop("/shop/gone.htm"))) << QStringList{}
                                               << QStringList{shopNotFound} << shopBox << QStringList{};
        // Under neither configured domain: the message comes without any fetch.
        QTest::newRow("an address of neither marketplace")
            << generated(fill("https://shop.example.com/")) << QStringList{} << QStringList{shopNotFound} << shopBox
            << QStringList{};
        // TMALL in upper case does not match TmallDomain, so the address is under neither domain.
        QTest::newRow("the domains' letter case matters")
            << generated(fill("https://kelvane.TMALL.example.test")) << QStringList{} << QStringList{shopNotFound}
            << shopBox << QStringList{};
    }
    // The settings make the shop domains the test ones.
    void generate() { CompareToolRun(tool, {"--settings", m_settings}); }

    // The shop page is fetched after the checks, and only for Taobao addresses.
    void fetchesOnlyWhatItNeeds_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("fetches");
        // The width check fails before any fetch, so even a good shop address is not requested.
        QTest::newRow("a check fails first") << generated(fill(shop("/shop/view_shop.htm"), "")) << 0;
        QTest::newRow("Tmall address") << generated(fill(tmallShop)) << 0;
        // A TaobaoShopDomain address is read with exactly one request.
        QTest::newRow("Taobao address: one plain fetch") << generated(fill(shop("/shop/view_shop.htm"))) << 1;
        QTest::newRow("neither") << generated(fill("https://shop.example.com/")) << 0;
    }
    void fetchesOnlyWhatItNeeds()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, fetches);
        const qsizetype before = m_server->requests().size();
        const CliResult run = RunCli(QStringList{"--settings", m_settings, tool} + steps);
        QCOMPARE(run.exitCode, 0);
        // Only the requests this run made.
        const QList<LoopbackServer::Request> requests = m_server->requests().mid(before);
        QCOMPARE(requests.size(), fetches);
        for (const LoopbackServer::Request &request : requests) {
            // Each must be a plain GET of the shop page.
            QCOMPARE(request.method, QByteArray("GET"));
            QCOMPARE(request.target, QByteArray("/shop/view_shop.htm"));
        }
    }

    void buttonWidthFollowsTheWidths_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("buttonWidth");
        // One --set pair for a box and its text.
        const auto set = [](const QString &box, const QString &text) { return QStringList{"--set", box + "=" + text}; };
        // The button width is the overall width's whole part minus the input width's: 300 − 250 =
        // 50.
        QTest::newRow("whole parts: 300 and 250.5 give 50")
            << set(overallWidthBox, "300") + set(inputWidthBox, "250.5") << "50";
        // 300.9 also drops its fraction: 300 − 250 = 50, with the input width set first.
        QTest::newRow("the overall width's whole part")
            << set(inputWidthBox, "250") + set(overallWidthBox, "300.9") << "50";
        // With no input width, the button keeps the 77 typed into it.
        QTest::newRow("input width empty: left as it was")
            << set(overallWidthBox, "300") + set(buttonWidthBox, "77") << "77";
        // 300 − 200 gives 100; once the input width is emptied, the later overall width of 500
        // does not recompute it, so 100 stays.
        QTest::newRow("input width emptied: the last value stays")
            << set(overallWidthBox, "300") + set(inputWidthBox, "200") + set(inputWidthBox, "") +
                   set(overallWidthBox, "500")
            << "100";
        // The typed 1 is overwritten when the indent changes: 300 − 200 = 100 again.
        QTest::newRow("the indent's change recomputes")
            << set(overallWidthBox, "300") + set(inputWidthBox, "200") + set(buttonWidthBox, "1") + set(indentBox, "8")
            << "100";
        // 300px with abc yields 300.
        QTest::newRow("units and letters") << set(overallWidthBox, "300px") + set(inputWidthBox, "abc") << "300";
        // With the overall width empty, the expected result is 0 − 120 = −120.
        QTest::newRow("no overall width yet") << set(inputWidthBox, "120") << "-120";
        // Full-width digits count as digits: 300 − 100 = 200.
        QTest::newRow("full-width digits") << set(overallWidthBox, "３００") + set(inputWidthBox, "１００") << "200";
    }
    void buttonWidthFollowsTheWidths()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, buttonWidth);
        const CliResult run = RunCli(QStringList{tool} + steps + QStringList{"--dump", buttonWidthBox});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control(buttonWidthBox).value("text").toString(), buttonWidth);
    }

    void heightFillsTheInputAndTheButton()
    {
        // Setting the overall height to 42 fills both the input height and the button height.
        const QStringList steps{"--set", overallHeightBox + "=42", "--dump", inputHeightBox, "--dump", buttonHeightBox};
        const CliResult run = RunCli(QStringList{tool} + steps);
        QCOMPARE(DumpedTexts(steps, run), (QStringList{inputHeightBox + "=42", buttonHeightBox + "=42"}));
    }

    void resetPutsTheDefaultsBack()
    {
        // The boxes are filled and every style box changed, then reset is clicked.
        QStringList steps =
            fill(shop("/shop/view_shop.htm")) +
            QStringList{"--set", sizeBox + "=20",        "--set",   indentBox + "=9", "--set", colourBox + "=#123456",
                        "--set", fontList + "=微软雅黑", "--click", resetButton};
        // All thirteen boxes are dumped after the reset.
        for (const QString &box :
             {overallWidthBox, overallHeightBox, shopBox, pictureBox, inputWidthBox, keywordBox, inputHeightBox,
              sizeBox, indentBox, fontList, colourBox, buttonWidthBox, buttonHeightBox})
            steps << "--dump" << box;
        const CliResult run = RunCli(QStringList{tool} + steps);
        QCOMPARE(run.exitCode, 0);
        // Reset puts the focus back in the overall width box; the font list keeps the chosen font,
        // while size, indent and colour return to 13, 5 and #000000.
        QCOMPARE(run.focus(), overallWidthBox);
        // The automatic rules run on the reset values: the heights follow the emptied overall height, the
        // button keeps the width it had (the input width is empty).
        QCOMPARE(DumpedTexts(steps, run),
                 (QStringList{overallWidthBox + "=", overallHeightBox + "=", shopBox + "=", pictureBox + "=",
                              inputWidthBox + "=", keywordBox + "=", inputHeightBox + "=", sizeBox + "=13",
                              indentBox + "=5", fontList + "=微软雅黑", colourBox + "=#000000", buttonWidthBox + "=50",
                              buttonHeightBox + "="}));
    }
};

KELVANE_TEST_GUILESS_MAIN(SearchBoxToolTest)
#include "SearchBoxToolTest.moc"
