/*
 * Tests the description-picture downloader. Given an item link and a folder, it fetches the item's
 * description from a MarketplaceServer. It saves the description as a GBK-encoded html file and
 * each of its pictures as a numbered file named after the item id. Tests check the files under a
 * temporary folder, the sequence of run-button captions, any message boxes and the clipboard
 * history. The server object is shared by all tests in the class. Tests that add routes either use
 * addresses of their own or put the original answer back, as the failed-picture test does.
 */
#include "support/TestMain.h"
#include "support/CliRun.h"
#include "support/MarketplaceServer.h"

#include <QJsonArray>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

// Object names and captions of the tool's window, matched exactly against dumps and watched
// captions.
const QString tool = QStringLiteral("DescriptionImageDownloader");
const QString linkBox = QStringLiteral("宝贝详情地址编辑框1");
const QString folderBox = QStringLiteral("保存路径编辑框");
const QString runButton = QStringLiteral("一键下载详情图片按钮");
const QString ownCaption = QStringLiteral("下载详情图片");
const QString working = QStringLiteral("正在下载中...");
const QString done = QStringLiteral("已下载完毕！");
const QString nothingFound = QStringLiteral("没有找到可下载的图片，请检查宝贝地址！");
// Sample item links, one for each kind of marketplace the tool accepts; the test server answers
// each of them.
const QString taobaoItem = QStringLiteral("http://item.taobao.com/item.htm?id=520813250866");
const QString tmallItem = QStringLiteral("http://detail.tmall.com/item.htm?id=536998740370");
const QString aliItem = QStringLiteral("http://detail.1688.com/offer/602341178912.html");

using Files = QMap<QString, QByteArray>;

// The saved description is compared byte for byte with this encoding, so a description saved in
// another encoding fails the comparison.
QByteArray gbk(const QString &text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// The bytes the market server serves for this picture path, which a saved picture must equal.
QByteArray picture(const QString &path) { return MarketplaceServer::fixtureBytes(path); }

// Uses this tool's own progress format. For example, a count of 2 gives "下载中(1/2)" and "下载中(2/2)".
QStringList counting(int count)
{
    QStringList texts;
    for (int n = 1; n <= count; ++n)
        texts.append(QStringLiteral("下载中(%1/%2)").arg(n).arg(count));
    return texts;
}

}  // namespace

class DescriptionImageDownloaderTest final : public QObject {
    Q_OBJECT

    MarketplaceServer m_market;

    // Only the run-button caption is watched. more is appended after --wait, for dumps or a
    // further --set made once the run has ended.
    CliResult download(const QString &link, const QString &folder, const QStringList &more = {})
    {
        return RunCli(m_market.settingsArguments() +
                      QStringList{tool, "--watch", runButton, "--set", linkBox + "=" + link, "--set",
                                  folderBox + "=" + folder, "--click", runButton, "--wait"} +
                      more);
    }

private Q_SLOTS:
    void windowOpensWithTheDesktopFolder()
    {
        QTemporaryDir data;
        // The focus starts on the link box, and the folder defaults to the desktop subfolder of
        // the given data folder.
        const CliResult run = RunCli({"--data-dir", data.path(), tool, "--dump", folderBox, "--dump", runButton});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("一键下载描述图片"));
        QCOMPARE(run.focus(), linkBox);
        QCOMPARE(run.control(folderBox).value("text").toString(), data.path() + "/desktop");
        QCOMPARE(run.control(runButton).value("text").toString(), ownCaption);
    }

    void downloadsEachKind_data()
    {
        QTest::addColumn<QString>("link");
        // files holds the description html and the pictures, so the picture count is the map size
        // minus one.
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("captions");
        // An empty value means the run must leave nothing on the clipboard.
        QTest::addColumn<QString>("clipboardStart");  // what the clipboard begins with

        // %1 is the i-number of the image folder and %2 the file name.
        const QString pics = "img.alicdn.com/imgextra/i%1/2206585418/%2";
        // Schemes given, the JavaScript wrapper and the webp suffix gone, https turned into http.
        const QString taobaoDescription = QStringLiteral(
            "<p><img src=\"http://img.alicdn.com/imgextra/i1/2206585418/TB2desc1.jpg\" align=\"absmiddle\">"
            "<img src=\"http://img.alicdn.com/imgextra/i2/2206585418/TB2desc2.jpg\" align=\"absmiddle\"></p>\n"
            "<div style=\"background:url(http://img.alicdn.com/imgextra/i3/2206585418/TB2descbg.png) "
            "no-repeat;height:300px\"><img src=\"http://img.alicdn.com/imgextra/i3/2206585418/TB2desc3.gif\" "
            "align=\"absmiddle\"> 纯棉面料，亲肤透气</div>");
        // Pictures are numbered _01, _02 and so on in description order, and each keeps its own
        // suffix. The background png in url() gets no file. In this row, the captions go from the
        // button's own caption straight to the counts.
        QTest::newRow("Taobao") << taobaoItem
                                << Files{{"淘宝描述页面520813250866.html", gbk(taobaoDescription)},
                                         {"淘宝详情描述520813250866_01.jpg", picture(pics.arg(1).arg("TB2desc1.jpg"))},
                                         {"淘宝详情描述520813250866_02.jpg", picture(pics.arg(2).arg("TB2desc2.jpg"))},
                                         {"淘宝详情描述520813250866_03.gif", picture(pics.arg(3).arg("TB2desc3.gif"))}}
                                << QStringList{ownCaption} + counting(3) + QStringList{done, ownCaption}
                                // The fetched description, before its addresses get their scheme.
                                << "var desc='<p><img src=\"//img.alicdn.com/imgextra/i1/2206585418/TB2desc1.jpg\"";

        // The lazy-load placeholder is gone, so it is not downloaded; every picture starts a new line.
        const QString tmallDescription = QStringLiteral(
            "<p><br><img src=\"\" data-ks-lazyload=\"//img.alicdn.com/imgextra/i1/2206585418/TB2lazy.jpg\">"
            "<br><img src=\"http://img.alicdn.com/imgextra/i2/2206585418/TB2tmdesc1.jpg\" alt=\"围巾细节\"></p>"
            "<p><br><img src=\"http://img.alicdn.com/imgextra/i3/2206585418/TB2tmdesc2.png\" alt=\"尺码\"></p>");
        // The two saved pictures are numbered _01 and _02, although they come from the i2 and i3
        // folders. The captions end on the done caption with no return to the button's own
        // caption.
        QTest::newRow("Tmall: the end caption stays")
            << tmallItem
            << Files{{"天猫描述页面536998740370.html", gbk(tmallDescription)},
                     {"天猫详情描述536998740370_01.jpg", picture(pics.arg(2).arg("TB2tmdesc1.jpg"))},
                     {"天猫详情描述536998740370_02.png", picture(pics.arg(3).arg("TB2tmdesc2.png"))}}
            << QStringList{ownCaption, working} + counting(2) + QStringList{done}
            // The page with its double quotes turned into apostrophes.
            << "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset='gbk' />";

        // %1 is the pair of folders and %2 the last two digits. For example, "733/824" and 15 give
        // .../2018/733/824/9071204115_1582311290.jpg.
        const QString ibank = "cbu01.alicdn.com/img/ibank/2018/%1/90712041%2_1582311290.jpg";
        const QString aliDescription = QStringLiteral(
            "<img src=\"http://cbu01.alicdn.com/img/ibank/2018/733/824/9071204115_1582311290.jpg\" alt=\"\" />"
            "<br class=\"img-brk\" /><img src=\"http://cbu01.alicdn.com/img/ibank/2018/944/035/"
            "9071204116_1582311290.jpg\" alt=\"\" /></p>';");
        // QString() as the clipboard start means this kind copies nothing to the clipboard.
        QTest::newRow("1688: id from the link")
            << aliItem
            << Files{{"阿里描述页面602341178912.html", gbk(aliDescription)},
                     {"阿里详情描述602341178912_01.jpg", picture(ibank.arg("733/824").arg(15))},
                     {"阿里详情描述602341178912_02.jpg", picture(ibank.arg("944/035").arg(16))}}
            << QStringList{ownCaption, working} + counting(2) + QStringList{done, ownCaption} << QString();
    }
    void downloadsEachKind()
    {
        QFETCH(QString, link);
        QFETCH(Files, files);
        QFETCH(QStringList, captions);
        QFETCH(QString, clipboardStart);

        QTemporaryDir folder;
        // The progress bar is dumped so that its visibility and its final count can be checked.
        const CliResult run = download(link, folder.path(), {"--dump", "下载进度条"});
        QCOMPARE(run.exitCode, 0);
        const Files written = FilesUnder(folder.path());
        QCOMPARE(written.keys(), files.keys());
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            // An empty expected value would mean a fixture failed to load; this guard stops such a
            // case from passing as an empty file.
            QVERIFY2(!file.value().isEmpty(), qPrintable(file.key()));
            QCOMPARE(written.value(file.key()), file.value());
        }
        QCOMPARE(run.watched(runButton), captions);
        QVERIFY(run.messageTexts().isEmpty());
        QCOMPARE(run.control("下载进度条").value("visible").toBool(), true);
        const QStringList clipboard = run.clipboardHistory();
        // When a start is given, there is exactly one clipboard entry. Only its prefix is
        // compared, and the first 200 characters are shown on failure.
        QCOMPARE(clipboard.size(), clipboardStart.isEmpty() ? 0 : 1);
        if (!clipboardStart.isEmpty())
            QVERIFY2(clipboard.first().startsWith(clipboardStart), qPrintable(clipboard.first().left(200)));
        // This subtracts the description file. For example, the first row has 4 files, so 3
        // pictures and "3/3".
        const int pictures = int(files.size()) - 1;
        QCOMPARE(run.control("下载进度条").value("text").toString(), QStringLiteral("%1/%1").arg(pictures));
    }

    // Each description file carries its item id, so a second item in the same folder keeps the first one's.
    void twoTaobaoItemsKeepTheirOwnDescriptions()
    {
        // Both runs share one folder. The second item's description holds one picture, so the
        // total is 4 files from the first item plus 2 from the second, which makes 6.
        QTemporaryDir folder;
        QCOMPARE(download(taobaoItem, folder.path()).exitCode, 0);
        QCOMPARE(download("http://item.taobao.com/failing.htm?id=520813250867", folder.path()).exitCode, 0);
        const Files written = FilesUnder(folder.path());
        QVERIFY(written.contains("淘宝描述页面520813250866.html"));
        QVERIFY(written.contains("淘宝描述页面520813250867.html"));
        QCOMPARE(
            written.value("淘宝描述页面520813250867.html"),
            gbk("<p><img src=\"http://img.alicdn.com/imgextra/i1/2206585418/TB2desc1.jpg\" align=\"absmiddle\"></p>"));
        QVERIFY(written.contains("淘宝详情描述520813250867_01.jpg"));
        QCOMPARE(written.size(), 6);
    }

    void aDescriptionThatCannotBeFetchedIsNotWritten_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("captions");
        // The two rows end with different caption sequences; in the first, the button never leaves
        // its own caption.
        QTest::newRow("Taobao page whose description is missing")
            << "http://item.taobao.com/hostile.htm?id=520813250868" << QStringList{ownCaption};
        QTest::newRow("Tmall page not there")
            << "http://detail.tmall.com/missing.htm?id=1" << QStringList{ownCaption, working, ownCaption};
    }
    void aDescriptionThatCannotBeFetchedIsNotWritten()
    {
        QFETCH(QString, link);
        QFETCH(QStringList, captions);
        QTemporaryDir folder;
        const CliResult run = download(link, folder.path());
        QCOMPARE(run.exitCode, 0);
        // Nothing is written, exactly one "nothing found" message appears, and nothing reaches the
        // clipboard.
        QVERIFY(FilesUnder(folder.path()).isEmpty());
        QCOMPARE(run.messageTexts(), QStringList{nothingFound});
        QCOMPARE(run.watched(runButton), captions);
        QVERIFY(run.clipboardHistory().isEmpty());
    }

    // The description text was saved: the download finished, though the description holds no picture.
    void aDescriptionWithoutPicturesIsStillSaved()
    {
        // This builds a variant of the failing item page with a new id and description name,
        // served at an address no other test uses.
        QByteArray page = MarketplaceServer::fixtureBytes("item.taobao.com/failing.htm");
        page.replace("520813250867", "520813250869");
        page.replace("TB1faildesc", "TB1textdesc");
        m_market.server().setRoute("http://item.taobao.com/textonly.htm?id=520813250869", {200, page});
        // The Taobao description address keeps the closing apostrophe and the blank after it.
        m_market.server().setRoute(
            "http://desc.alicdn.com/i6/520/810/520813250869/TB1textdesc.desc?var=desc&sign=2f6d1c'%20",
            {200, QStringLiteral("var desc='<p>纯棉面料，亲肤透气</p>';").toUtf8()});
        QTemporaryDir folder;
        const CliResult run = download("http://item.taobao.com/textonly.htm?id=520813250869", folder.path());
        QCOMPARE(run.exitCode, 0);
        // On failure, the message lists the addresses the server was asked for, which shows where
        // the fetch went.
        QVERIFY2(FilesUnder(folder.path()).keys() == QStringList{"淘宝描述页面520813250869.html"},
                 qPrintable(m_market.requestedAddresses().join('\n')));
        QCOMPARE(run.messageTexts(), QStringList{});
        QVERIFY2(run.watched(runButton).contains(done), qPrintable(run.watched(runButton).join('|')));
    }

    // A link that names two marketplaces is tried as both; the click ends with one word, not one per kind.
    void aLinkOfTwoKindsEndsWithOneMessage()
    {
        QTemporaryDir folder;
        // The link holds both a path of one marketplace and the host name of another.
        const CliResult run = download("http://detail.tmall.com/missing.htm?id=1&from=item.taobao.com", folder.path());
        QCOMPARE(run.exitCode, 0);
        // Exactly one message is expected for the whole click.
        QCOMPARE(run.messageTexts(), QStringList{nothingFound});
    }

    void failedPicturesAreCountedInTheEndCaption()
    {
        // The server is shared across tests, so this route is replaced with a 404 for this run and
        // restored at the end.
        m_market.server().setRoute("http://img.alicdn.com/imgextra/i2/2206585418/TB2tmdesc1.jpg", {404, "gone"});
        QTemporaryDir folder;
        const CliResult run = download(tmallItem, folder.path());
        // The last caption counts the one failure, and the first picture's _01 file is absent.
        QCOMPARE(run.watched(runButton).last(), QString("已下载完毕！（其中1张下载失败）"));
        QVERIFY(!FilesUnder(folder.path()).contains("天猫详情描述536998740370_01.jpg"));
        m_market.server().setRoute("http://img.alicdn.com/imgextra/i2/2206585418/TB2tmdesc1.jpg",
                                   {200, picture("img.alicdn.com/imgextra/i2/2206585418/TB2tmdesc1.jpg")});
    }

    void checksStopARunBeforeItStarts_data()
    {
        // Each row fails a different check. message is the single message box, folderAfter is the
        // folder box text afterwards, and focus is the control left focused.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("folderAfter");
        QTest::addColumn<QString>("focus");
        QTest::newRow("empty link") << ""
                                    << "/tmp"
                                    << "请输入宝贝地址"
                                    << "/tmp" << linkBox;
        QTest::newRow("empty folder") << taobaoItem << ""
                                      << "目录不能为空，请点击选择目录"
                                      << "/picked" << runButton;
        // A link of no accepted marketplace is rejected with its own message, and the focus goes
        // back to the link box.
        QTest::newRow("a link of no known marketplace") << "http://item.jd.com/100012345678.html"
                                                        << "/tmp"
                                                        << "请输入宝贝地址哦！"
                                                        << "/tmp" << linkBox;
        // A folder that does not exist stays in the box, and the focus moves to the folder box for
        // a new choice.
        QTest::newRow("a folder that does not exist") << taobaoItem << "/nonexistent/kelvane"
                                                      << "保存目录不存在，请重新选择目录！"
                                                      << "/nonexistent/kelvane" << folderBox;
    }
    void checksStopARunBeforeItStarts()
    {
        QFETCH(QString, link);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        QFETCH(QString, folderAfter);
        QFETCH(QString, focus);
        // Comparing the request count before and after shows that a rejected run sends nothing to
        // the server.
        const qsizetype requestsBefore = m_market.requestedAddresses().size();
        const CliResult run = RunCli(m_market.settingsArguments() +
                                     QStringList{"--folder", "/picked", tool, "--set", linkBox + "=" + link, "--set",
                                                 folderBox + "=" + folder, "--click", runButton, "--wait", "--dump",
                                                 folderBox, "--dump", linkBox});
        QCOMPARE(run.messageTexts(), QStringList{message});
        QCOMPARE(run.control(folderBox).value("text").toString(), folderAfter);
        QCOMPARE(run.control(linkBox).value("text").toString(), link);
        QCOMPARE(run.focus(), focus);
        QCOMPARE(m_market.requestedAddresses().size(), requestsBefore);
    }

    void aNewLinkPutsTheCaptionBack()
    {
        QTemporaryDir folder;
        // The second --set changes the link after the run. The run's captions end with done, so
        // the final return to the button's own caption comes from that change.
        const CliResult run = download(tmallItem, folder.path(), {"--set", linkBox + "=" + taobaoItem});
        QCOMPARE(run.watched(runButton).mid(run.watched(runButton).size() - 2), QStringList({done, ownCaption}));
    }

    void pickerAnswerReplacesTheFolder()
    {
        // --folder answers the folder picker; clicking the save-path button writes that answer
        // into the folder box.
        const CliResult run = RunCli({"--folder", "/chosen", tool, "--click", "保存描述路径按钮", "--dump", folderBox});
        QCOMPARE(run.control(folderBox).value("text").toString(), QString("/chosen"));
    }
};

KELVANE_TEST_GUILESS_MAIN(DescriptionImageDownloaderTest)
#include "DescriptionImageDownloaderTest.moc"
