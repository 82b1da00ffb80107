/*
 * Tests the message board tool against a local HTTP server that serves GBK shop pages carrying a
 * microscope-data meta tag. initTestCase starts the server and writes a settings file that names
 * the server's address as the shop domain. The generate rows run with those settings and compare
 * clipboard, messages, focus and dumped controls; the default-domain rows run without the file.
 * The generated code embeds the shop and user numbers read from the page, and the last slot counts
 * the requests one generation makes. The server lives from initTestCase to cleanupTestCase, and
 * every data function that builds a URL runs between them.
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

const QString tool = QStringLiteral("MessageBoardTool");
const QString widthBox = QStringLiteral("留言宽度编辑框");
const QString heightBox = QStringLiteral("留言高度编辑框");
const QString linkBox = QStringLiteral("留言板店铺链接编辑框6");
const QString codeBox = QStringLiteral("留言板代码编辑框1");
const QString generateButton = QStringLiteral("复制留言版按钮9");
const QString success = Shown(QStringLiteral("生成留言板代码并复制成功！快CTRL+V粘贴到店铺吧！"));
const QString notFound = Shown(QStringLiteral("获取店铺信息失败，请检查店铺地址！"), QStringLiteral("提示！"),
                               QStringLiteral("exclamation"));
const QString notTaobao =
    Shown(QStringLiteral("请输入有效的淘宝店铺地址"), QStringLiteral("警告！"), QStringLiteral("error"));
const QString itemLink = Shown(QStringLiteral("不能输入宝贝链接"));

// Shaped like a shop page where the numbers are: the page's microscope data, with the user number's key in
// lower case, as the pages write it.
QByteArray shopPage(const QString &data)
{
    // The page is encoded as GBK and declares charset gbk. The data string goes into the
    // microscope-data content as given, so each route decides which numbers exist.
    return EncodeGbk(QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"gbk\">\r\n"
                                    "<meta name=\"microscope-data\" content=\"%1\">\r\n"
                                    "<title>Kelvane测试小店-淘宝网</title></head>\r\n"
                                    "<body><div class=\"shop-name\">Kelvane测试小店</div></body></html>\r\n")
                         .arg(data));
}

QString boardCode(const QString &width, const QString &height, const QString &shopId, const QString &userId,
                  const QString &domain)
{
    return QStringLiteral("<div style=\"width:%1px;height:%2px;overflow:auto;\">\r\n"
                          "<div class=\"sns-widget\" data-comment=\"{\r\n"
                          "\t'isAutoHeight':false,\r\n"
                          "   'param':{\r\n"
                          "    \t'target_key':'%3',\r\n"
                          "        'type_id':'107',\r\n"
                          "        'rec_user_id':'%4',\r\n"
                          "        'view':'detail_list',\r\n"
                          "        'title':'店铺留言板',\r\n"
                          "        'moreurl':'http://shop%3.%5' },\r\n"
                          "    'paramList':{'view':'list_trunPage'}}\">\r\n"
                          "    </div>\r\n"
                          "</div>")
        .arg(width, height, shopId, userId, domain);
}

// Raw command-line arguments: width, height and link are set in that order, then the generate
// button is clicked.
QStringList board(const QString &width, const QString &height, const QString &link)
{
    return {"--set", widthBox + "=" + width, "--set",   heightBox + "=" + height,
            "--set", linkBox + "=" + link,   "--click", generateButton};
}

}  // namespace

class MessageBoardToolTest final : public QObject {
    Q_OBJECT

private:
    // Holds the settings file, so it must outlive every run that passes m_settings.
    QTemporaryDir m_dir;
    // Created in initTestCase so that data functions can build URLs from its address.
    std::unique_ptr<LoopbackServer> m_server;
    // Path of the written settings file, passed to the tool with --settings.
    QString m_settings;

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<LoopbackServer>();
        const QList<QPair<QByteArray, QByteArray>> gbk{{"Content-Type", "text/html; charset=gbk"}};
        // Main route: a GBK header and both numbers present, shop 57301234 and user 93612345.
        m_server->setRoute(
            "/shop/view_shop.htm",
            {200, shopPage("pageId=1122;prototypeId=2;siteCategory=1;shopId=57301234;userid=93612345"), gbk});
        // No charset named: the bytes are not UTF-8, so they are read as GBK.
        m_server->setRoute("/shop/plain.htm",
                           {200, shopPage("pageId=7;shopId=111;userid=222"), {{"Content-Type", "text/html"}}});
        // The shop number is present but userid is missing.
        m_server->setRoute("/shop/no-user.htm", {200, shopPage("pageId=1122;shopId=57301234;"), gbk});
        // The user number is present but shopId is missing.
        m_server->setRoute("/shop/no-shop.htm", {200, shopPage("pageId=1122;userid=93612345"), gbk});
        // A page with no microscope data at all.
        m_server->setRoute("/shop/captcha.htm", {200, EncodeGbk("<html>请输入验证码</html>"), gbk});
        // The page's domain is the loopback server's in these tests.
        m_settings = WriteSettingsFile(m_dir.path(), {"TaobaoShopDomain=127.0.0.1"});
    }
    // Stops the server once every slot has run.
    void cleanupTestCase() { m_server.reset(); }

    void windowOpensWithItsCaptionAndFocus()
    {
        // Dumps the generate button without clicking it, so only the freshly opened window is
        // checked.
        const CliResult run = RunCli({tool, "--dump", generateButton});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("淘宝留言板（不支持天猫）"));
        QCOMPARE(run.focus(), widthBox);
        QCOMPARE(run.control(generateButton).value("text").toString(), QString("点击生成并复制留言版"));
    }

    void generate_data()
    {
        AddToolRunColumns();
        // The rows need the live server address, so they can be built only after initTestCase.
        const QString shop = m_server->url("/shop/view_shop.htm");
        // Width 500, height 300, the numbers from the main route, and the settings domain in
        // moreurl.
        const QString code = boardCode("500", "300", "57301234", "93612345", "127.0.0.1");
        // The visible box shows the same lines; a code box keeps a line break as a line.
        const QString shownCode = QString(code).replace("\r\n", "\n");
        // Both the code box and the link box are dumped. The link stays as typed and the code box
        // shows the generated code.
        QTest::newRow("main path: the code on the clipboard and in the box")
            << board("500", "300", shop) + QStringList{"--dump", codeBox, "--dump", linkBox} << QStringList{code}
            << QStringList{success} << generateButton << QStringList{codeBox + "=" + shownCode, linkBox + "=" + shop};
        // The response names no charset, yet the tool must still find shop 111 and user 222.
        QTest::newRow("page without a named charset") << board("1", "2", m_server->url("/shop/plain.htm"))
                                                      << QStringList{boardCode("1", "2", "111", "222", "127.0.0.1")}
                                                      << QStringList{success} << generateButton << QStringList{};
        // Two generations with different sizes: the second code holds 600 and 400, so the first
        // fill is not reused.
        QTest::newRow("second generation from the untouched template")
            << board("500", "300", shop) + board("600", "400", shop)
            << QStringList{code, boardCode("600", "400", "57301234", "93612345", "127.0.0.1")}
            << QStringList{success, success} << generateButton << QStringList{};
        // Missing fields are reported in the order width, height, shop address, and focus goes to
        // the reported box.
        QTest::newRow("width missing") << board("", "300", shop) << QStringList{}
                                       << QStringList{Shown("请输入留言宽度")} << widthBox << QStringList{};
        QTest::newRow("height missing") << board("500", "", shop) << QStringList{}
                                        << QStringList{Shown("请输入留言高度")} << heightBox << QStringList{};
        QTest::newRow("shop address missing") << board("500", "300", "") << QStringList{}
                                              << QStringList{Shown("请输入淘宝店铺地址")} << linkBox << QStringList{};
        QTest::newRow("all missing: the width first")
            << board("", "", "") << QStringList{} << QStringList{Shown("请输入留言宽度")} << widthBox << QStringList{};
        // An address outside the configured domain is refused and the link box is emptied.
        QTest::newRow("not a Taobao address: emptied")
            << board("500", "300", "https://shop.example.test/") + QStringList{"--dump", linkBox} << QStringList{}
            << QStringList{notTaobao} << linkBox << QStringList{linkBox + "="};
        // An item page on the configured domain is refused and emptied as well.
        QTest::newRow("item address: emptied")
            << board("500", "300", m_server->url("/item.htm?id=1")) + QStringList{"--dump", linkBox} << QStringList{}
            << QStringList{itemLink} << linkBox << QStringList{linkBox + "="};
        // The word item anywhere in the address triggers the item message, even inside a shop path
        // such as itemking.
        QTest::newRow("item anywhere in the address")
            << board("500", "300", m_server->url("/shop/itemking.htm")) << QStringList{} << QStringList{itemLink}
            << linkBox << QStringList{};

        // The numbers not found: nothing is copied and the address stays for the seller to check.
        const QString noUser = m_server->url("/shop/no-user.htm");
        // Both the link and the code box are dumped, to show the address kept and the code box
        // still empty.
        QTest::newRow("no user number") << board("500", "300", noUser) +
                                               QStringList{"--dump", linkBox, "--dump", codeBox}
                                        << QStringList{} << QStringList{notFound} << linkBox
                                        << QStringList{linkBox + "=" + noUser, codeBox + "="};
        QTest::newRow("no shop number") << board("500", "300", m_server->url("/shop/no-shop.htm")) << QStringList{}
                                        << QStringList{notFound} << linkBox << QStringList{};
        // The captcha page has no microscope data, so it ends like a missing number.
        QTest::newRow("a captcha page") << board("500", "300", m_server->url("/shop/captcha.htm")) << QStringList{}
                                        << QStringList{notFound} << linkBox << QStringList{};
        // The server has no route for this path, and the same message appears.
        QTest::newRow("no page at all (404)") << board("500", "300", m_server->url("/shop/gone.htm")) << QStringList{}
                                              << QStringList{notFound} << linkBox << QStringList{};
        // The second run fails, so only the first code reaches the clipboard and the code box
        // still shows it, while focus ends on the link box.
        QTest::newRow("a failure after a success keeps the last code in the box")
            << board("500", "300", shop) + board("500", "300", noUser) + QStringList{"--dump", codeBox}
            << QStringList{code} << QStringList{success, notFound} << linkBox << QStringList{codeBox + "=" + shownCode};
    }
    // Every row runs with the settings file, so the loopback address counts as the shop domain.
    void generate() { CompareToolRun(tool, {"--settings", m_settings}); }

    // With the marketplace's own domain (the default), an item page on it is refused without fetching.
    void defaultDomainIsTaobaos_data()
    {
        // These rows run without the settings file.
        AddToolRunColumns();
        // An item.taobao.com address passes the domain check but is refused as an item page.
        QTest::newRow("item page on taobao.com") << board("500", "300", "https://item.taobao.com/item.htm?id=1")
                                                 << QStringList{} << QStringList{itemLink} << linkBox << QStringList{};
        // Without the settings file, the loopback address fails the domain check.
        QTest::newRow("loopback is no Taobao address")
            << board("500", "300", m_server->url("/shop/view_shop.htm")) << QStringList{} << QStringList{notTaobao}
            << linkBox << QStringList{};
    }
    // No --settings argument is given, so the tool's default domain applies.
    void defaultDomainIsTaobaos() { CompareToolRun(tool); }

    // Two plain fetches of the shop's page: the user number from the first, the shop number from the second.
    void fetchesTheShopPageTwice()
    {
        // Counts the earlier requests, so that only this generation's requests are compared.
        const qsizetype before = m_server->requests().size();
        const CliResult run =
            RunCli({"--settings", m_settings, tool, "--set", widthBox + "=5", "--set", heightBox + "=5", "--set",
                    linkBox + "=" + m_server->url("/shop/view_shop.htm"), "--click", generateButton});
        QCOMPARE(run.exitCode, 0);
        const QList<LoopbackServer::Request> requests = m_server->requests().mid(before);
        // Exactly two requests, both plain GETs of the same path with nothing added to the target.
        QCOMPARE(requests.size(), 2);
        for (const LoopbackServer::Request &request : requests) {
            QCOMPARE(request.method, QByteArray("GET"));
            QCOMPARE(request.target, QByteArray("/shop/view_shop.htm"));
        }
    }
};

KELVANE_TEST_GUILESS_MAIN(MessageBoardToolTest)
#include "MessageBoardToolTest.moc"
