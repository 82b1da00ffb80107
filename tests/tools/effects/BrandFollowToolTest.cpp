/*
 * Checks the Tmall brand-follow tool against a loopback server that serves item pages.
 * initTestCase sets up four item-page routes and writes a settings file naming the loopback host
 * as the item host. The generate rows then point the link box at those pages and compare copies,
 * messages, focus and dumped boxes. A brand ID found on a page goes into the follow snippet and
 * into the hidden brand box. defaultHostIsTmalls runs without the settings file to check the
 * built-in host.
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

const QString tool = QStringLiteral("BrandFollowTool");
const QString linkBox = QStringLiteral("关注天猫店铺链接1");
const QString pictureBox = QStringLiteral("关注按钮图片链接2");
const QString brandBox = QStringLiteral("品牌ID1");
const QString generateButton = QStringLiteral("生成关注代码按钮3");
const QString clearButton = QStringLiteral("清空关注代码按钮1");
const QString success = Shown(QStringLiteral("快CTRL+V粘贴到店铺吧！"), QStringLiteral("生成天猫关注并复制成功！"));
const QString notTmall =
    Shown(QStringLiteral("请输入正确天猫宝贝链接"), QStringLiteral("警告！"), QStringLiteral("error"));
const QString notFound =
    Shown(QStringLiteral("获取失败！请重新试试！"), QStringLiteral("提示！"), QStringLiteral("error"));

// Shaped like a Tmall item page where the brand is: the item's setup data.
QByteArray itemPage(const QString &setup)
{
    // The setup argument is spliced into the itemDO object between itemId and title, so each route
    // controls only the brand fields; the body is UTF-8 to match the header that the UTF-8 routes
    // send.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>秋冬毛衣-天猫Tmall.com</title>"
               "</head>\n<body>\n<script>TShop.Setup({\"itemDO\":{\"itemId\":\"1\",%1,\"title\":\"秋冬毛衣\"}});"
               "</script>\n</body></html>\n")
        .arg(setup)
        .toUtf8();
}

// With the marketplace's brand-page host, the setting's default.
QString followCode(const QString &brandId, const QString &picture)
{
    // The brand ID goes into the query string and the picture into src; an empty picture still
    // yields an empty src, as the picture-not-required row expects.
    return QStringLiteral("<a target=\"_blank\" href=\"http://brand.tmall.com/brandInfo.htm?spm=J&brandId=%1\">"
                          "<img src=\"%2\" /></a>")
        .arg(brandId, picture);
}

}  // namespace

class BrandFollowToolTest final : public QObject {
    Q_OBJECT

private:
    // Holds the settings file for the whole test object; the directory is removed when the object
    // is destroyed.
    QTemporaryDir m_dir;
    // Created in initTestCase and reset in cleanupTestCase, so every row shares one server and its
    // routes.
    std::unique_ptr<LoopbackServer> m_server;
    // Path of the written settings file, passed to every generate row with --settings.
    QString m_settings;

    // Steps that put the server's address for the given path in the link box and the picture in
    // its box, then press generate.
    QStringList follow(const QString &page, const QString &picture) const
    {
        return {"--set",       linkBox + "=" + m_server->url(page), "--set", pictureBox + "=" + picture, "--click",
                generateButton};
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<LoopbackServer>();
        const QList<QPair<QByteArray, QByteArray>> html{{"Content-Type", "text/html; charset=utf-8"}};
        // Route 1 carries a brand ID, route 2 an empty one, and route 3 no brand field at all.
        m_server->setRoute("/item.htm?id=1", {200, itemPage("\"brandId\":\"30111\",\"brandSiteId\":\"0\""), html});
        m_server->setRoute("/item.htm?id=2", {200, itemPage("\"brandId\":\"\",\"brandSiteId\":\"0\""), html});
        m_server->setRoute("/item.htm?id=3", {200, itemPage("\"sellerId\":\"42\""), html});
        // Route 4 is GBK-encoded and spells the key in capitals, so the tool must honour the
        // charset and match markers regardless of case.
        m_server->setRoute("/item.htm?id=4", {200,
                                              EncodeGbk("<html>\"BRANDID\":\"777\",\"brandSiteId\"</html>"),
                                              {{"Content-Type", "text/html; charset=gbk"}}});
        // The item pages' host is the loopback server's in these tests.
        m_settings = WriteSettingsFile(m_dir.path(), {"TmallItemHost=127.0.0.1"});
    }
    // Shuts the server down once all tests in the class have run.
    void cleanupTestCase() { m_server.reset(); }

    void windowOpensWithItsControls()
    {
        // The balloon tip and the brand box both start hidden.
        const CliResult run = RunCli({tool, "--dump", "标签16", "--dump", "气球提示框1", "--dump", brandBox});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("天猫品牌关注"));
        QCOMPARE(run.control("标签16").value("text").toString(), QString("什么店铺支持？"));
        QCOMPARE(run.control("气球提示框1").value("visible").toBool(), false);
        QCOMPARE(run.control(brandBox).value("visible").toBool(), false);
    }

    void generate_data()
    {
        AddToolRunColumns();
        const QString pic = "https://img.example/follow.png";
        // The extra dump shows that the fetched brand ID is also written into the hidden brand
        // box.
        QTest::newRow("main path: the brand from the item page")
            << follow("/item.htm?id=1", pic) + QStringList{"--dump", brandBox} << QStringList{followCode("30111", pic)}
            << QStringList{success} << generateButton << QStringList{brandBox + "=30111"};
        QTest::newRow("markers found whatever their letter case")
            << follow("/item.htm?id=4", pic) << QStringList{followCode("777", pic)} << QStringList{success}
            << generateButton << QStringList{};
        QTest::newRow("picture not required") << follow("/item.htm?id=1", "") << QStringList{followCode("30111", "")}
                                              << QStringList{success} << generateButton << QStringList{};
        // The second run uses route 4 and b.png; its snippet holds neither 30111 nor a.png.
        QTest::newRow("second generation from the untouched template")
            << follow("/item.htm?id=1", "a.png") + follow("/item.htm?id=4", "b.png")
            << QStringList{followCode("30111", "a.png"), followCode("777", "b.png")} << QStringList{success, success}
            << generateButton << QStringList{};
        QTest::newRow("link missing") << QStringList{"--set", pictureBox + "=" + pic, "--click", generateButton}
                                      << QStringList{} << QStringList{Shown("请输入天猫店铺")} << linkBox
                                      << QStringList{};
        // The Taobao host does not match the configured item host, so the link is refused and the
        // link box emptied.
        QTest::newRow("a Taobao item: emptied")
            << QStringList{"--set",   linkBox + "=https://item.taobao.com/item.htm?id=1",
                           "--click", generateButton,
                           "--dump",  linkBox}
            << QStringList{} << QStringList{notTmall} << linkBox << QStringList{linkBox + "="};
        // An empty brand ID counts as not found: the link and brand boxes are both emptied and the
        // focus goes to the link box.
        QTest::newRow("empty brand: emptied")
            << follow("/item.htm?id=2", pic) + QStringList{"--dump", linkBox, "--dump", brandBox} << QStringList{}
            << QStringList{notFound} << linkBox << QStringList{linkBox + "=", brandBox + "="};
        QTest::newRow("no brand on the page")
            << follow("/item.htm?id=3", pic) << QStringList{} << QStringList{notFound} << linkBox << QStringList{};
        // No route is set for id=9; the test expects the same not-found message as for a page
        // without a brand.
        QTest::newRow("no page (404)") << follow("/item.htm?id=9", pic) << QStringList{} << QStringList{notFound}
                                       << linkBox << QStringList{};
        // Clicking into the link box empties it, with no message and nothing copied.
        QTest::newRow("a click into the link box empties it")
            << QStringList{"--set", linkBox + "=" + m_server->url("/item.htm?id=1"), "--click", linkBox, "--dump",
                           linkBox}
            << QStringList{} << QStringList{} << linkBox << QStringList{linkBox + "="};
        QTest::newRow("clear empties both boxes")
            << QStringList{"--set",     linkBox + "=x", "--set", pictureBox + "=y", "--click",
                           clearButton, "--dump",       linkBox, "--dump",          pictureBox}
            << QStringList{} << QStringList{} << linkBox << QStringList{linkBox + "=", pictureBox + "="};
    }
    // Every generate row runs with the settings file, so the loopback host is accepted as an item
    // host.
    void generate() { CompareToolRun(tool, {"--settings", m_settings}); }

    void whichShopsShowsTheBalloonTip()
    {
        // Clicking the label shows the balloon tip with its text and raises no message box.
        const CliResult run = RunCli({tool, "--click", "标签16", "--dump", "气球提示框1"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control("气球提示框1").value("visible").toBool(), true);
        QCOMPARE(run.control("气球提示框1").value("text").toString(), QString("天猫旗舰店、专营店和专卖店通用"));
        QCOMPARE(ShownMessages(run), QStringList());
    }

    // The marketplace's item host by default: a Taobao item is refused before any fetch.
    void defaultHostIsTmalls()
    {
        // Runs without --settings, so the built-in host applies; the clipboard entry is absent
        // because nothing was copied.
        const CliResult run =
            RunCli({tool, "--set", linkBox + "=https://item.taobao.com/item.htm?id=1", "--click", generateButton});
        QCOMPARE(ShownMessages(run), QStringList{notTmall});
        QVERIFY(run.report.value("clipboard").isNull());
    }
};

KELVANE_TEST_GUILESS_MAIN(BrandFollowToolTest)
#include "BrandFollowToolTest.moc"
