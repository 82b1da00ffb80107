/*
 * Drives several shop tools through the command-line runner against a loopback marketplace server
 * and checks what they show, copy and write. initTestCase registers every route once on the shared
 * server: shop pages and style sheets, background pages, video files and answers that are no
 * video, and short-link services that answer, fail, stall or return text that is no address. Each
 * test then runs a tool with the server's settings arguments, sets controls, clicks, and compares
 * watched captions, dumped controls, messages, clipboard and files under a temporary folder. Tests
 * that count requests first read the size of the server's request log, because that log is shared
 * by every test in the class.
 */
#include "support/MarketplaceServer.h"
#include "support/TestMain.h"
#include "support/ToolRun.h"
#include "tools/downloads/MovedCode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;
namespace moved_code = kelvane::moved_code;

namespace {

// Control names of the CSS tool are kept here because several rows of shopCss_data reuse them in
// arguments and in expected dumps.
const QString cssTool = QStringLiteral("ShopCssFetchTool");
const QString cssAddress = QStringLiteral("获取CSS店铺地址1");
const QString cssButton = QStringLiteral("获取店铺CSS按钮1");
const QString cssBox = QStringLiteral("编辑框CSS代码");
// Two badge markups placed into shop pages; per the rows below, the first badge with the Tmall
// domain text gives one edition, and adding the second badge changes the edition.
const QString pro = QStringLiteral("<img src=\"//img.alicdn.com/tps/i4/TB1sa.tGFXXXXc.XFXXW7_A_FXX-113-21.png\">");
const QString basic = QStringLiteral("<img src=\"//img.alicdn.com/tps/i2/TB15UWFGVXXXXcwXFXXW7_A_FXX-113-21.png\">");
const QString seller = QStringLiteral("2206585418");
// The seller string appears twice in this picture path, and the file name after the last slash is
// what the background tool is expected to save.
const QString picture = "img.alicdn.com/imgextra/i1/" + seller + "/O1CN01AbCdEfGhIjKlMnOp_!!" + seller + ".jpg";
const QString picture2 = "img.alicdn.com/imgextra/i2/" + seller + "/TB2desc2.jpg";

// Builds a shop page from the given markers, a design name whose text holds literal angle
// brackets, a seller-only element and a schemeless stylesheet link whose file name is the sheet
// argument plus ".css".
QByteArray shopPage(const QString &markers, const QString &sheet)
{
    // The design name sits inside an anchor as text, so the expected label keeps the angle
    // brackets as characters, as the shop3 row shows.
    return ("<html>" + markers +
            "<span>店铺设计：<a href=\"#\">简约<风格></a></span><i class=\"J_TShowForSeller\"></i>"
            "<link rel=\"stylesheet\" href=\"//img.alicdn.com/bao/uploaded/" +
            sheet + ".css\"></html>")
        .toUtf8();
}

}  // namespace

// Holds one MarketplaceServer for all tests; routes set in initTestCase persist, and its request
// log keeps growing across tests and rows.
class ShopFetchersTest final : public QObject {
    Q_OBJECT

    MarketplaceServer m_market;

    // Registers an HTML answer with UTF-8 content type; status defaults to 200, so every page
    // route below is a successful answer unless given otherwise.
    void route(const QString &address, const QByteArray &body, int status = 200)
    {
        m_market.server().setRoute(address.toUtf8(), {status, body, {{"Content-Type", "text/html; charset=utf-8"}}});
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The first shop has only navigation rules in its sheet, while the second also carries a
        // banner rule, which the rows treat as the shop's own CSS.
        route("http://shop1.taobao.com/", shopPage(pro + "Tmall.com", "nav"));
        route("http://shop2.taobao.com/", shopPage(pro + "Tmall.com" + basic, "own"));
        // No markers and a sheet name with no route, so fetching the stylesheet fails and the tool
        // must refuse.
        route("http://shop3.taobao.com/", shopPage({}, "missing"));
        route("http://img.alicdn.com/bao/uploaded/nav.css",
              "#page #content .tshop-pbsm-shop-nav-ch a{color:red}\n#page #content .tshop-pbsm-shop-nav-ch li{x:1}");
        route("http://img.alicdn.com/bao/uploaded/own.css",
              "#page #content .tshop-pbsm-shop-nav-ch a{color:red}\n#page #content .tshop-pbsm-shop-nav-ch li{x:1}\n"
              "#page #content .banner{y:2}");
        // Background search: a sheet on the image CDN and pictures in it and in the page.
        route("http://bg1.taobao.com/",
              ("<link href=\"//img.alicdn.com/bao/uploaded/bg1.css\"><div style=\"background:url(//" + picture2 +
               ")\"></div>")
                  .toUtf8());
        // Two pictures here and one in the page make three downloads; the gone.jpg picture has no
        // route, which produces the one failed download expected in the backgrounds test.
        route("http://img.alicdn.com/bao/uploaded/bg1.css",
              ("body{background:url(//" + picture + ")} .x{background:url(//img.alicdn.com/imgextra/i9/" + seller +
               "/gone.jpg)}")
                  .toUtf8());
        route("http://bg2.taobao.com/", ("<div style=\"background:url(//" + picture2 + ")\"></div>").toUtf8());
        // A page with no pictures at all, used for the nothing-found caption.
        route("http://bg3.taobao.com/", "<p>plain</p>");
        // Video routes live under this prefix, while the addresses typed into the tool use a
        // different path, so the tool maps the typed address to these routes.
        const QByteArray videoHost = "http://cloud.video.taobao.com/play/u/1/p/2/e/6/";
        const QList<QPair<QByteArray, QByteArray>> mp4{{"Content-Type", "video/mp4"}};
        m_market.server().setRoute(videoHost + "t/1/998.mp4", {200, "MP4-BYTES", mp4});
        m_market.server().setRoute(videoHost + "evil.mp4", {200, "EVIL-BYTES", mp4});
        // Answers that are no video, each with status 200.
        m_market.server().setRoute(videoHost + "t/1/empty.mp4", {200, "", mp4});
        // An HTML page at a video address, sent with the HTML content type by route().
        route(QString::fromUtf8(videoHost + "t/1/page.mp4"), "<p>视频不存在</p>");
        // Claims a byte stream but the body, after a leading CRLF, is an HTML document, so only
        // the content can reveal it is no video.
        m_market.server().setRoute(
            videoHost + "t/1/sniffed.mp4",
            {200, "\r\n<!DOCTYPE html><html><body>登录</body></html>", {{"Content-Type", "application/octet-stream"}}});
        m_market.server().setRoute(videoHost + "t/1/text.mp4", {200, "error 1001", {{"Content-Type", "text/plain"}}});
        // The connection closes after a part of the promised body.
        m_market.server().setRoute("http://cloud.video.taobao.com/play/u/1/p/2/e/6/t/1/cut.mp4",
                                   {200, "MP4-PART", {{"Content-Length", "4096"}}});
        // The short link comes back with JSON-escaped slashes, which ShortLinkInAnswer is expected
        // to unescape.
        route("http://www.short.test/create.php", R"({"tinyurl":"http:\/\/www.short.test\/k1","status":0})");
        // A service that answers with something that is no address: markup, a blank, an error text.
        route("http://markup.short.test/create.php",
              "{\"tinyurl\":\"http:\\/\\/s.test\\/k\\\"><script>\",\"status\":0}");
        // A space inside the returned link makes it no single address.
        route("http://blank.short.test/create.php", "{\"tinyurl\":\"http:\\/\\/s.test\\/k 1\",\"status\":0}");
        // A stalled answer never completes, which lets imageMoveAsksFourAtATime see how many
        // requests are open at once.
        LoopbackServer::Response stall;
        stall.stall = true;
        m_market.server().setRoute("http://stall.short.test/create.php", stall);
        // The tinyurl field holds an error text rather than a link, still with status 0.
        route("http://error.short.test/create.php", "{\"tinyurl\":\"错误：网址无效\",\"status\":0}");
    }

    // Each row passes, in order, the tool arguments, expected clipboard texts, expected messages,
    // a control name and expected dumps for CompareToolRun.
    void shopCss_data()
    {
        AddToolRunColumns();
        // Nav-only sheet: both prefixes are removed in place, so "#page #content
        // .tshop-pbsm-shop-nav-ch a{color:red}" becomes "  a{color:red}" with the two separating
        // spaces left behind.
        QTest::newRow("badge and Tmall domain: Tmall edition, navigation rules only")
            << QStringList{"--set",   cssAddress + "=http://shop1.taobao.com/",
                           "--click", cssButton,
                           "--dump",  "旺铺版本标签",
                           "--dump",  "模板或权限标签",
                           "--dump",  "店铺设计标签",
                           "--dump",  cssBox}
            << QStringList{"  a{color:red}\n  li{x:1}"} << QStringList{Shown("复制CSS代码成功")} << cssButton
            << QStringList{"旺铺版本标签=天猫版", "模板或权限标签=店铺设计：", "店铺设计标签=无",
                           cssBox + "=  a{color:red}\n  li{x:1}"};
        // The banner rule loses only "#page #content", leaving " .banner{y:2}" with one space.
        QTest::newRow("all three markers: basic edition; own rules: CSS rights")
            << QStringList{"--set",   cssAddress + "=http://shop2.taobao.com/",
                           "--click", cssButton,
                           "--dump",  "旺铺版本标签",
                           "--dump",  "模板或权限标签"}
            << QStringList{"  a{color:red}\n  li{x:1}\n .banner{y:2}"} << QStringList{Shown("复制CSS代码成功")}
            << cssButton << QStringList{"旺铺版本标签=基础版", "模板或权限标签=有CSS权限"};
        // The box is first filled from a fixture file so the row can show the failure empties it;
        // the message carries a title and an exclamation icon.
        QTest::newRow("no style sheet: refused, box emptied")
            << QStringList{"--set-file", cssBox + "=" + MarketplaceServer::fixturePath("../marketplace/" + picture2),
                           "--set",      cssAddress + "=http://shop3.taobao.com/",
                           "--click",    cssButton,
                           "--dump",     cssBox,
                           "--dump",     "店铺设计标签"}
            << QStringList{} << QStringList{Shown("获取CSS代码失败，请检查店铺地址！", "提示！", "exclamation")}
            << cssAddress << QStringList{cssBox + "=", "店铺设计标签=简约<风格>"};
        // What the window shows belongs to one shop: a shop that cannot be fetched shows nothing of the one before.
        QTest::newRow("a failed fetch clears the previous shop's results")
            << QStringList{"--set",   cssAddress + "=http://shop2.taobao.com/",
                           "--click", cssButton,
                           "--set",   cssAddress + "=http://nowhere.taobao.com/",
                           "--click", cssButton,
                           "--dump",  "旺铺版本标签",
                           "--dump",  "模板或权限标签",
                           "--dump",  "店铺设计标签",
                           "--dump",  cssBox}
            << QStringList{"  a{color:red}\n  li{x:1}\n .banner{y:2}"}
            << QStringList{Shown("复制CSS代码成功"), Shown("请检查是否输入正确")} << cssAddress
            << QStringList{"旺铺版本标签=", "模板或权限标签=店铺设计：", "店铺设计标签=", cssBox + "="};
        // A host with no route gives only the check-your-input message and no clipboard.
        QTest::newRow("no page") << QStringList{"--set", cssAddress + "=http://nowhere.taobao.com/", "--click",
                                                cssButton}
                                 << QStringList{} << QStringList{Shown("请检查是否输入正确")} << cssAddress
                                 << QStringList{};
        // Clicking with an empty address asks for one without fetching.
        QTest::newRow("empty") << QStringList{"--click", cssButton} << QStringList{}
                               << QStringList{Shown("请输入店铺地址")} << cssAddress << QStringList{};
    }
    void shopCss()
    {
        const CliResult run = CompareToolRun(cssTool, m_market.settingsArguments());
        // Only in the basic-edition row is the design label expected to be hidden; the other rows
        // check its text through the dumps.
        if (QTest::currentDataTag() == QLatin1String("all three markers: basic edition; own rules: CSS rights"))
            QCOMPARE(run.control("店铺设计标签").value("visible").toBool(), false);
    }

    void backgrounds()
    {
        QTemporaryDir folder;
        // Runs the background extractor on one shop, saving into the shared temporary folder and
        // waiting until the run finishes.
        auto extract = [&](const QString &shop) {
            return RunCli(m_market.settingsArguments() +
                          QStringList{"ShopBackgroundExtractor", "--watch", "ShopBackgroundExtractor", "--set",
                                      "店铺地址编辑框=" + shop, "--set", "保存路径编辑框=" + folder.path(), "--click",
                                      "按钮1", "--wait"});
        };
        const CliResult first = extract("http://bg1.taobao.com/");
        QCOMPARE(first.exitCode, 0);
        // The captions count each of the three downloads, and the last one reports that one of
        // them failed.
        QCOMPARE(first.watched("ShopBackgroundExtractor"),
                 QStringList({"提取店铺背景图片（天猫淘宝）", "正在检测中。。。", "下载中(1/3)", "下载中(2/3)",
                              "下载中(3/3)", "下载完毕！（其中1张下载失败）"}));
        // QMap keys are sorted, so the picture whose name starts with "O" comes before
        // "TB2desc2.jpg" and first() is its bytes.
        QMap<QString, QByteArray> written = FilesUnder(folder.path());
        QCOMPARE(written.keys(), QStringList({"O1CN01AbCdEfGhIjKlMnOp_!!" + seller + ".jpg", "TB2desc2.jpg"}));
        QCOMPARE(written.first(), MarketplaceServer::fixtureBytes(picture));

        // A second shop brings only its own pictures.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        const CliResult second = extract("http://bg2.taobao.com/");
        QCOMPARE(second.report.value("caption").toString(), QString("下载完毕！"));
        QCOMPARE(FilesUnder(folder.path()).keys(), QStringList{"TB2desc2.jpg"});

        const CliResult none = extract("http://bg3.taobao.com/");
        QCOMPARE(none.report.value("caption").toString(), QString("没有找到可下载的图片！"));
    }

    void backgroundsNeedAFolder()
    {
        // The save path is set empty and the run answers cancel, so the tool only asks for a
        // folder and leaves its caption unchanged.
        const CliResult run =
            RunCli(m_market.settingsArguments() + QStringList{"--answer", "cancel", "ShopBackgroundExtractor", "--set",
                                                              "保存路径编辑框=", "--click", "按钮1", "--wait"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messageTexts(), QStringList{"目录不能为空，请点击选择目录"});
        QCOMPARE(run.report.value("caption").toString(), QString("提取店铺背景图片（天猫淘宝）"));
    }

    void video_data()
    {
        // Columns: the typed address, the box text expected afterwards, the status label's
        // captions, the messages and the files expected under the desktop folder.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("files");
        const QString done = "下载成功！请到桌面查看！";
        // A schemeless address gains "http:" in the box, and the file is named after the last path
        // part without its extension.
        QTest::newRow("schemeless address written back, file on the desktop")
            << "//cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/998.swf"
            << "http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/998.swf"
            << QStringList{"", "正在下载中...", done} << QStringList{}
            << QStringList{"desktop/淘宝视频998.mp4"};
        // The ../ segments in the id end up as underscores inside one file name, so the file stays
        // directly in the desktop folder.
        QTest::newRow("a hostile id names one file on the desktop")
            << "http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/../../evil.swf"
            << "http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/../../evil.swf"
            << QStringList{"", "正在下载中...", done} << QStringList{}
            << QStringList{"desktop/淘宝视频____evil.mp4"};
        // A 404 leaves the status caption blank again and writes no file.
        QTest::newRow("failed download writes nothing")
            << "http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/404.swf"
            << "http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/404.swf"
            << QStringList{"", "正在下载中...", ""} << QStringList{"视频下载失败，请检查视频地址！"}
            << QStringList{};
        // Streamed into a temporary file that takes the name only when whole: a cut leaves nothing, not a part.
        QTest::newRow("download cut short leaves no file")
            << "http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/cut.swf"
            << "http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/cut.swf"
            << QStringList{"", "正在下载中...", ""} << QStringList{"视频下载失败，请检查视频地址！"}
            << QStringList{};
        // An address on another host is erased from the box and never fetched, so the status label
        // only has its initial caption.
        QTest::newRow("another host refused and erased") << "http://video.example.com/play/1.swf"
                                                         << "" << QStringList{""}
                                                         << QStringList{"出错，请重新输入"} << QStringList{};
        // An empty box is asked to be filled, never fetched.
        QTest::newRow("empty address asked for") << "" << "" << QStringList{""} << QStringList{"请输入视频地址"}
                                                 << QStringList{};
    }
    void video()
    {
        QFETCH(QString, address);
        QFETCH(QString, box);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, files);
        // The tool is pointed at this data folder, so its desktop is the "desktop" subfolder
        // inside it.
        QTemporaryDir data;
        const CliResult run = RunCli(m_market.settingsArguments() +
                                     QStringList{"--data-dir", data.path(), "VideoDownloader", "--watch",
                                                 "下载视频按钮1", "--watch", "下载状态标签", "--set",
                                                 "视频地址编辑框1=" + address, "--click",
                                                 "下载视频按钮1", "--wait", "--dump", "视频地址编辑框1"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control("视频地址编辑框1").value("text").toString(), box);
        // The status shows beside the address; the button, greyed while the download runs, keeps its caption.
        QCOMPARE(run.watched("下载状态标签"), captions);
        QCOMPARE(run.watched("下载视频按钮1"), QStringList{"下载视频"});
        QCOMPARE(run.messageTexts(), messages);
        QStringList written = FilesUnder(data.path()).keys();
        // Only files under the desktop count; anything else the tool writes in the data folder is
        // ignored.
        written.removeIf([](const QString &path) { return !path.startsWith("desktop/"); });
        QCOMPARE(written, files);
    }

    // A server that cannot give the video answers 200 with nothing or with a page: neither replaces the video the
    // user already has on the desktop, and the failure is said.
    void videoAnswersThatAreNoVideo_data()
    {
        // Each id names a video route from initTestCase whose answer is status 200 or a cut body
        // but is no video.
        QTest::addColumn<QString>("id");
        QTest::newRow("empty body") << "empty";
        QTest::newRow("an HTML page") << "page";
        QTest::newRow("a page sent as bytes") << "sniffed";
        QTest::newRow("a plain-text error") << "text";
        QTest::newRow("cut short") << "cut";
    }
    void videoAnswersThatAreNoVideo()
    {
        QFETCH(QString, id);
        QTemporaryDir data;
        // A file already holding good bytes sits where the download would land, so the test can
        // show a bad answer does not replace it.
        const QString kept = data.filePath("desktop/淘宝视频" + id + ".mp4");
        QVERIFY(QDir().mkpath(data.filePath("desktop")));
        QFile good(kept);
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write("GOOD-VIDEO");
        good.close();
        const CliResult run =
            RunCli(m_market.settingsArguments() +
                   QStringList{"--data-dir", data.path(), "VideoDownloader", "--watch", "下载视频按钮1", "--set",
                               "视频地址编辑框1=http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/" + id + ".swf",
                               "--click", "下载视频按钮1", "--wait"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messageTexts(), QStringList{"视频下载失败，请检查视频地址！"});
        QCOMPARE(run.watched("下载视频按钮1"), QStringList({"下载视频"}));
        // The whole desktop must hold exactly the old file with its old bytes, which also rules
        // out leftover temporary or partial files.
        QCOMPARE(FilesUnder(data.filePath("desktop")),
                 (QMap<QString, QByteArray>{{"淘宝视频" + id + ".mp4", "GOOD-VIDEO"}}));
    }

    void videoFromAShareText()
    {
        QTemporaryDir data;
        const CliResult run = RunCli(
            m_market.settingsArguments() +
            QStringList{"--data-dir", data.path(), "VideoDownloader", "--set",
                        "视频地址编辑框1=主图视频 http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/998.swf 复制打开",
                        "--click", "下载视频按钮1", "--wait", "--dump", "视频地址编辑框1"});
        // The address inside the share text is picked out and written back to the box without the
        // surrounding words.
        QCOMPARE(run.control("视频地址编辑框1").value("text").toString(),
                 QString("http://cloud.video.taobao.com/play/u/1/p/2/e/1/t/1/998.swf"));
        QCOMPARE(FilesUnder(data.filePath("desktop")), (QMap<QString, QByteArray>{{"淘宝视频998.mp4", "MP4-BYTES"}}));
    }

    // A service that keeps every request waiting has four of them at a time, never more: the others wait their
    // turn, and closing the window ends the wait.
    void imageMoveAsksFourAtATime()
    {
        // Six distinct pictures, so a limit of four open requests leaves two waiting.
        QString code;
        for (int i = 1; i <= 6; ++i)
            code += QStringLiteral("<img src=\"//img.alicdn.com/w%1.jpg\">").arg(i);
        const qsizetype before = m_market.server().requests().size();
        // A 30-second timeout keeps the stalled requests open through the 2000 ms pause, so the
        // count reflects the limit and not timeouts.
        const CliResult run =
            RunCli(m_market.settingsArguments({"ShortLinkService=http://stall.short.test", "HttpTimeoutSeconds=30"}) +
                   QStringList{"ImageMoveConverter", "--set", "编辑框_图片搬家转换=" + code, "--click",
                               "点击一键搬家转换按钮", "--pause", "2000", "--dump", "点击一键搬家转换按钮"});
        QCOMPARE(run.exitCode, 0);
        const auto requests = m_market.server().requests();
        QCOMPARE(requests.size() - before, 4);
        // The caption shows the fourth of six, and with nothing finished there is neither
        // clipboard text nor a message.
        QCOMPARE(run.control("点击一键搬家转换按钮").value("text").toString(), QString("正在转换第4张，共6张…"));
        QVERIFY(run.clipboardHistory().isEmpty());
        QVERIFY(run.messageTexts().isEmpty());
    }

    void slicePrefixes_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("folder");
        QTest::newRow("desktop") << "切片在桌面目录单选框1"
                                 << "desktop";
        QTest::newRow("data folder") << "运行目录单选框1"
                                     << "data";
    }
    void slicePrefixes()
    {
        QFETCH(QString, radio);
        QFETCH(QString, folder);
        QTemporaryDir data;
        // Two relative slice sources are given, and the chosen radio button decides the folder
        // they are resolved against.
        const CliResult run =
            RunCli({"--data-dir", data.path(), "DetailSliceUploadTool", "--set",
                    "一键源切片代码编辑框4=<img src=\"images/tb_01.jpg\"><img src=\"images/tb_02.jpg\">", "--set",
                    radio + "=1", "--click", "一键上传详情切片生成按钮"});
        QCOMPARE(run.exitCode, 0);
        const QString base =
            folder == "desktop" ? data.path() + "/desktop" : run.control(radio).value("text").toString();
        Q_UNUSED(base);
        const QString clip = run.clipboard();
        QVERIFY2(clip.startsWith("<img src=\"FILE:///" + data.path().mid(1)), qPrintable(clip));
        QVERIFY2(clip.contains("/images/tb_01.jpg\"><img src=\"FILE:///"), qPrintable(clip));
        if (folder == "desktop")
            QVERIFY(clip.startsWith("<img src=\"FILE:///" + data.path().mid(1) + "/desktop/images/tb_01.jpg\""));
        QCOMPARE(run.messageTexts(), QStringList{"复制成功"});
    }

    void sliceChecks()
    {
        // With no code, the tool asks for it, puts focus on the code box and keeps the preview
        // button disabled.
        const CliResult empty =
            RunCli({"DetailSliceUploadTool", "--click", "一键上传详情切片生成按钮", "--dump", "预览效果按钮"});
        QCOMPARE(empty.messageTexts(), QStringList{"请输入切片代码"});
        QCOMPARE(empty.focus(), QString("一键源切片代码编辑框4"));
        QCOMPARE(empty.control("预览效果按钮")["enabled"].toBool(), false);
        const CliResult plain = RunCli({"DetailSliceUploadTool", "--set", "一键源切片代码编辑框4=<p>no slices</p>",
                                        "--click", "一键上传详情切片生成按钮", "--dump", "预览效果按钮"});
        // Code without slices is copied as it stands, and preview is still enabled.
        QCOMPARE(plain.clipboard(), QString("<p>no slices</p>"));
        // The converted code is what "预览效果" shows.
        QCOMPARE(plain.control("预览效果按钮")["enabled"].toBool(), true);
    }

    void formValues()
    {
        // Everything except letters, digits and "-", "_", ".", "~" is percent-encoded, and the
        // Chinese character is encoded as its three UTF-8 bytes.
        QCOMPARE(moved_code::FormValue("http://a.b/c_d-e~f.jpg?x=1&y=中"),
                 QString("http%3A%2F%2Fa.b%2Fc_d-e~f.jpg%3Fx%3D1%26y%3D%E4%B8%AD"));
        QCOMPARE(moved_code::ShortLinkInAnswer(R"({"tinyurl":"http:\/\/www.s.test\/k","status":0})"),
                 QString("http://www.s.test/k"));
    }

    void imageMove_data()
    {
        // Columns: the short-link service setting, the code to convert, the expected clipboard
        // history and the expected messages.
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("clipboard");
        QTest::addColumn<QStringList>("messages");
        const QString code = "<img src=\"https://img.alicdn.com/a.jpg_.webp\"><a href=\"//shop.test/\">"
                             "<div style=\"background:url(//img.alicdn.com/b.jpg)\"></div>";
        QTest::newRow("every address shortened, www dropped")
            << "http://www.short.test" << code
            << QStringList{"<img src=\"http://short.test/k1\"><a href=\"http://shop.test/\">"
                           "<div style=\"background:url(http://short.test/k1)\"></div>"}
            << QStringList{"搬家转换并复制成功！"};
        // This service has no route, so both picture addresses stay, with "_.webp" removed and
        // "http:" added, and the message counts two failures.
        QTest::newRow("failing shortener keeps the addresses")
            << "http://down.short.test" << code
            << QStringList{"<img src=\"http://img.alicdn.com/a.jpg\"><a href=\"http://shop.test/\">"
                           "<div style=\"background:url(http://img.alicdn.com/b.jpg)\"></div>"}
            << QStringList{"有2个图片地址转换失败，已保留原地址！"};
        // One row per answer that is no address; each keeps the original picture addresses and
        // counts two failures.
        for (const char *answer : {"markup", "blank", "error"}) {
            QTest::addRow("a short link that is no address (%s) keeps the picture's own", answer)
                << QStringLiteral("http://%1.short.test").arg(answer) << code
                << QStringList{"<img src=\"http://img.alicdn.com/a.jpg\"><a href=\"http://shop.test/\">"
                               "<div style=\"background:url(http://img.alicdn.com/b.jpg)\"></div>"}
                << QStringList{"有2个图片地址转换失败，已保留原地址！"};
        }
        // Code without any picture address gives a message and copies nothing.
        QTest::newRow("no address: nothing copied")
            << "http://www.short.test"
            << "<p>text</p>" << QStringList{} << QStringList{"没有找到可转换的图片地址！"};
        // An empty service setting stops the conversion before any request.
        QTest::newRow("service not set") << "" << code << QStringList{} << QStringList{"该网址尚未设置"};
    }
    void imageMove()
    {
        QFETCH(QString, service);
        QFETCH(QString, code);
        QFETCH(QStringList, clipboard);
        QFETCH(QStringList, messages);
        // The request log is shared, so only entries after this count belong to this run.
        const qsizetype before = m_market.server().requests().size();
        const CliResult run = RunCli(m_market.settingsArguments({"ShortLinkService=" + service}) +
                                     QStringList{"ImageMoveConverter", "--set", "编辑框_图片搬家转换=" + code,
                                                 "--click", "点击一键搬家转换按钮", "--wait", "--dump", "预览效果按钮"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.clipboardHistory(), clipboard);
        QCOMPARE(run.messageTexts(), messages);
        // The converted code is what "预览效果" shows.
        QCOMPARE(run.control("预览效果按钮")["enabled"].toBool(), !clipboard.isEmpty());
        // Only the row that reaches the working service checks the request bodies, which carry the
        // address without "_.webp".
        if (QTest::currentDataTag() == QLatin1String("every address shortened, www dropped")) {
            QStringList bodies;
            const auto requests = m_market.server().requests();
            for (qsizetype i = before; i < requests.size(); ++i)
                bodies << QString::fromUtf8(requests.at(i).body);
            // Asked for side by side: in whatever order the service took them.
            bodies.sort();
            QCOMPARE(bodies, QStringList({"url=http%3A%2F%2Fimg.alicdn.com%2Fa.jpg&alias=&access_type=web",
                                          "url=http%3A%2F%2Fimg.alicdn.com%2Fb.jpg&alias=&access_type=web"}));
        }
    }

    // The button says which picture the conversion has reached; every address is asked for once, however often
    // the code holds it.
    void imageMoveShowsProgress()
    {
        // Six pictures plus p1 a second time, seven tags in all.
        QString code;
        for (int i = 1; i <= 6; ++i)
            code += QStringLiteral("<img src=\"//img.alicdn.com/p%1.jpg\">").arg(i);
        code += QStringLiteral("<img src=\"//img.alicdn.com/p1.jpg\">");
        const qsizetype before = m_market.server().requests().size();
        const CliResult run =
            RunCli(m_market.settingsArguments({"ShortLinkService=http://www.short.test"}) +
                   QStringList{"ImageMoveConverter", "--watch", "点击一键搬家转换按钮", "--set",
                               "编辑框_图片搬家转换=" + code, "--click", "点击一键搬家转换按钮", "--wait"});
        QCOMPARE(run.exitCode, 0);
        QStringList captions{"点击一键搬家转换"};
        for (int i = 1; i <= 6; ++i)
            captions << QStringLiteral("正在转换第%1张，共6张…").arg(i);
        // After the sixth picture the button returns to its idle caption.
        captions << "点击一键搬家转换";
        QCOMPARE(run.watched("点击一键搬家转换按钮"), captions);
        QCOMPARE(run.messageTexts(), QStringList{"搬家转换并复制成功！"});
        // All seven tags, including the repeated p1, get the short link, while the request count
        // below stays at six.
        QCOMPARE(run.clipboard(), QString("<img src=\"http://short.test/k1\">").repeated(7));
        QCOMPARE(m_market.server().requests().size() - before, 6);
    }
};

KELVANE_TEST_GUILESS_MAIN(ShopFetchersTest)
#include "ShopFetchersTest.moc"
