/*
 * Runs MainImageDownloader through the command-line runner behind RunCli against a
 * MarketplaceServer that serves item pages and picture fixtures. settingsArguments routes the
 * tool's HTTP settings to that server. Each call lists actions in order: --set fills a control by
 * object name, --click presses a button, --wait lets the run finish, --dump records a control's
 * state and --watch records every text a control takes. The resulting CliResult carries the exit
 * code, a JSON report of messages, focus and dumped controls, the watched texts and the clipboard
 * history. Tests compare files written into a temporary folder with the server's fixture bytes,
 * and these messages and control states with the expected ones.
 */
#include "support/TestMain.h"
#include "support/CliRun.h"
#include "support/MarketplaceServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

// Object names of the window's controls, which the runner addresses in --set, --click, --dump and
// --watch.
const QString tool = QStringLiteral("MainImageDownloader");
const QString linkBox = QStringLiteral("主图宝贝地址编辑框");
const QString folderBox = QStringLiteral("保存路径编辑框");
const QString runButton = QStringLiteral("一键下载主图按钮");
const QString status = QStringLiteral("主图透明标签");
const QString progress = QStringLiteral("下载进度条");
// On partial failure the tool appends "（其中N张下载失败）" to this text, as the Yihaodian row and
// failedPicturesLeaveExistingFilesAsTheyWere expect.
const QString saved = QStringLiteral("已保存到指定目录！快去看看吧！");
const QString nothingFound = QStringLiteral("没有找到可下载的图片，请检查宝贝地址！");
const QString seller = QStringLiteral("2206585418");

using Files = QMap<QString, QString>;  // file name in the folder -> fixture it must hold

// For example, counting(2) gives "正在下载宝贝主图(1/2)" and "正在下载宝贝主图(2/2)"; main and colour pictures are
// counted as separate groups, each from 1.
QStringList counting(int count)
{
    QStringList texts;
    for (int n = 1; n <= count; ++n)
        texts.append(QStringLiteral("正在下载宝贝主图(%1/%2)").arg(n).arg(count));
    return texts;
}

// The watched status starts empty, shows the working text, steps through the counts and ends on
// the done text; statusFor({}) is for sites that show no counts.
QStringList statusFor(const QStringList &counts)
{
    return QStringList{QString(), QStringLiteral("正在下载中...")} + counts + QStringList{QStringLiteral("下载完毕！")};
}

// QJsonArray::at gives an undefined value past the end, so a run that showed no message yields an
// empty title rather than a crash.
QString messageTitle(const CliResult &run, int index)
{
    return run.report.value("messages").toArray().at(index).toObject().value("title").toString();
}

}  // namespace

class MainImageDownloaderTest final : public QObject {
    Q_OBJECT

    MarketplaceServer m_market;

    // --watch comes before --click so every status change during the run is captured, and the
    // dumps come after --wait so they show the finished state.
    CliResult download(const QString &link, const QString &folder, const QStringList &settings = {})
    {
        return RunCli(m_market.settingsArguments(settings) +
                      QStringList{tool, "--watch", status, "--set", linkBox + "=" + link, "--set",
                                  folderBox + "=" + folder, "--click", runButton, "--wait", "--dump", progress,
                                  "--dump", runButton});
    }

private Q_SLOTS:
    // No marketplace settings are passed here; the own data directory makes the default folder
    // predictable as that directory plus "/desktop".
    void windowOpensWithTheDesktopFolder()
    {
        QTemporaryDir data;
        // "主图透明标签2" is a second label, dumped only for its fixed hint text.
        const CliResult run = RunCli({"--data-dir", data.path(), tool, "--dump", folderBox, "--dump", "主图透明标签2",
                                      "--dump", runButton, "--dump", progress});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("一键下载宝贝主图和颜色主图"));
        QCOMPARE(run.focus(), linkBox);
        QCOMPARE(run.control(folderBox).value("text").toString(), data.path() + "/desktop");
        QCOMPARE(run.control("主图透明标签2").value("text").toString(), QString("（阿里天猫淘宝京东当当一号店通用）"));
        QCOMPARE(run.control(runButton).value("text").toString(), QString("一键下载主图"));
        // An idle bar would look like a box to type into.
        QCOMPARE(run.control(progress).value("visible").toBool(), false);
    }

    // Each Files value names a fixture path on the server, and its key is the file name the tool
    // must write for it.
    void downloadsEachMarketplace_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("statusTexts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("found");  // pictures found, saved or not

        // The same number fills both %1 places, so arg(2) gives "gd2.alicdn.com/imgextra/i2/…".
        const QString taobaoPics = "gd%1.alicdn.com/imgextra/i%1/" + seller + "/%2";
        const Files taobao{
            {"淘宝主图520813250866_01.jpg", taobaoPics.arg(2).arg("TB2main1.jpg")},
            {"淘宝主图520813250866_02.jpg", taobaoPics.arg(3).arg("TB2main2.jpg")},
            {"淘宝主图520813250866_03.png", taobaoPics.arg(4).arg("TB2main3.png")},
            {"淘宝主图520813250866_04.jpg", taobaoPics.arg(1).arg("TB2main4.jpg")},
            // Taobao's colour addresses are fetched as the page gives them, thumbnail suffix and all.
            {"黑色主图_01.jpg", taobaoPics.arg(1).arg("TB2black.jpg_30x30.jpg")},
            {"白色主图_02.jpg", taobaoPics.arg(2).arg("TB2white.jpg_30x30.jpg")},
        };
        // found counts all six pictures, four main and two colour.
        QTest::newRow("Taobao: four main pictures, two colours")
            << "http://item.taobao.com/item.htm?id=520813250866" << taobao << statusFor(counting(4) + counting(2))
            << saved << "淘宝主图保存成功！" << QString() << 6;

        const QString tmallPics = "img.alicdn.com/bao/uploaded/i%1/" + seller + "/%2";
        const Files tmall{
            {"天猫主图536998740370_01.jpg", tmallPics.arg(1).arg("TB1scarf1.jpg")},
            {"天猫主图536998740370_02.jpg", tmallPics.arg(2).arg("TB1scarf2.jpg")},
            {"天猫主图536998740370_03.png", tmallPics.arg(3).arg("TB1scarf3.png")},
            {"天猫主图536998740370_04.jpg", tmallPics.arg(4).arg("TB1scarf4.jpg")},
            {"天猫主图536998740370_05.jpg", tmallPics.arg(1).arg("TB1scarf5.jpg")},
            {"酒红色主图_01.jpg", tmallPics.arg(2).arg("TB1wine.jpg")},
            {"深灰色主图_02.jpg", tmallPics.arg(3).arg("TB1grey.jpg")},
        };
        // Tmall's colour fixtures carry no thumbnail suffix in their paths, unlike Taobao's, which
        // are fetched as given.
        QTest::newRow("Tmall: thumbnail suffixes removed, CR LF page")
            << "http://detail.tmall.com/item.htm?id=536998740370" << tmall << statusFor(counting(5) + counting(2))
            << saved << "天猫主图保存成功！" << QString() << 7;
        // With both hosts in the text, Tmall wins, and the same seven files are written as for the
        // plain Tmall link.
        QTest::newRow("a link holding the Tmall and the Taobao host is Tmall")
            << "http://detail.tmall.com/item.htm?id=536998740370&from=item.taobao.com" << tmall
            << statusFor(counting(5) + counting(2)) << saved << "天猫主图保存成功！" << QString() << 7;

        // The ten main pictures come from the img14 host; the two colours below come from img10
        // under their s40x40 paths.
        Files jd;
        for (int n = 1; n <= 10; ++n) {
            // The tenth picture is "_0" followed by 10.
            jd.insert(QStringLiteral("京东主图100012345678_0%1.jpg").arg(n),
                      QStringLiteral("img14.360buyimg.com/n12/jfs/t1/%1/1/pic%2.jpg").arg(11000 + n).arg(n));
        }
        jd.insert("曜石黑主图_01.jpg", "img10.360buyimg.com/n12/s40x40_jfs/t1/21001/2/black.jpg");
        jd.insert("珍珠白主图_02.png", "img10.360buyimg.com/n12/s40x40_jfs/t1/21002/2/white.png");
        // Spaces and a tab around the link are trimmed, so this row expects exactly the plain
        // Taobao result.
        QTest::newRow("blanks around a pasted link")
            << " \thttp://item.taobao.com/item.htm?id=520813250866  " << taobao << statusFor(counting(4) + counting(2))
            << saved << "淘宝主图保存成功！" << QString() << 6;

        QTest::newRow("JD: ten main pictures at the large size, two colours")
            << "http://item.jd.com/100012345678.html" << jd << statusFor(counting(10) + counting(2)) << saved
            << "京东主图保存成功！" << QString() << 12;
        // Without an item id the names fall back to "京东主图_NN", and only two main pictures are
        // served for this address.
        QTest::newRow("JD link without .htm: no item id in the names")
            << "http://item.jd.com/100012345678"
            << Files{{"京东主图_01.jpg", "img14.360buyimg.com/n12/jfs/t1/11001/1/pic1.jpg"},
                     {"京东主图_02.jpg", "img14.360buyimg.com/n12/jfs/t1/11002/1/pic2.jpg"}}
            << statusFor(counting(2)) << saved << "京东主图保存成功！" << QString() << 2;

        // The colour addresses lie between a quote and the size attributes; only the first of them is whole,
        // the second starts at the quote that ends the first, so it cannot be fetched and is counted.
        QTest::newRow("Yihaodian: colour block on the clipboard")
            << "http://item.yhd.com/item/58317924"
            << Files{{"一号店主图58317924_01.jpg", "d6.yihaodianimg.com/N05/M0A/5B/11/CgQIzVa1.jpg"},
                     {"一号店主图58317924_02.jpg", "d6.yihaodianimg.com/N05/M0A/5B/12/CgQIzVb2.jpg"},
                     {"一号店颜色主图58317924_01.jpg", "d9.yihaodianimg.com/N06/M03/7C/21/CgQIz1c3.jpg"}}
            << statusFor({}) << saved + "（其中1张下载失败）"
            << "一号店主图保存成功！"
            << QStringLiteral(" src=\"http://d9.yihaodianimg.com/N06/M03/7C/21/CgQIz1c3.jpg\" width=\"30\" "
                              "height=\"30\"><img class=colorTag src=\"http://d9.yihaodianimg.com/N06/M03/7C/22/"
                              "CgQIz1c4.jpg\" width=\"30\" height=\"30\"></dd>\n<dd id=\"")
            << 4;

        // The files show "_u_" between number and index, the large size the row's title refers to.
        const QString dangdangPics = "img3m3.ddimg.cn/32/35/%1";
        // Dangdang shows no per-picture counts, so the status goes straight from the working text
        // to the done text.
        QTest::newRow("Dangdang: size letters switched to the large picture")
            << "http://product.dangdang.com/29164823.html"
            << Files{{"当当主图29164823_01.jpg", dangdangPics.arg("29164823-1_u_1.jpg")},
                     {"当当主图29164823_02.jpg", dangdangPics.arg("29164823-2_u_2.jpg")},
                     {"当当主图29164823_03.jpg", dangdangPics.arg("29164823-3_u_3.jpg")},
                     {"当当颜色主图29164823_01.jpg", dangdangPics.arg("29164824-1_u_1.jpg")},
                     {"当当颜色主图29164823_02.jpg", dangdangPics.arg("29164825-1_u_1.jpg")}}
            << statusFor({}) << saved << "当当主图保存成功！" << QString() << 5;

        // The first placeholder is the folder pair and the second the number before "_1582311290".
        const QString aliPics = "cbu01.alicdn.com/img/ibank/2018/%1/90712041%2_1582311290.jpg";
        // The keys keep %1 for the item id, so both 1688 rows below share the same two colour
        // fixtures under different names.
        const Files aliColours{{"阿里颜色主图%1_01.jpg", aliPics.arg("522/613").arg(14)},
                               {"阿里颜色主图%1_02.jpg", aliPics.arg("522/613").arg(19)}};
        Files ali;
        // The 602341178913 page has an empty first preview, so this map receives the colours and
        // no main pictures.
        Files aliEmptyPreview;
        for (auto colour = aliColours.cbegin(); colour != aliColours.cend(); ++colour) {
            ali.insert(colour.key().arg("602341178912"), colour.value());
            aliEmptyPreview.insert(colour.key().arg("602341178913"), colour.value());
        }
        // Three main pictures plus two colours make this row's count of five.
        ali.insert("阿里主图602341178912_01.jpg", aliPics.arg("311/402").arg(13));
        ali.insert("阿里主图602341178912_02.jpg", aliPics.arg("311/402").arg(17));
        ali.insert("阿里主图602341178912_03.jpg", aliPics.arg("311/402").arg(18));
        QTest::newRow("1688: preview sizes removed")
            << "http://detail.1688.com/offer/602341178912.html" << ali << statusFor({}) << saved << "阿里主图保存成功！"
            << QString() << 5;
        QTest::newRow("1688 with an empty first preview: no main pictures at all")
            << "http://detail.1688.com/offer/602341178913.html" << aliEmptyPreview << statusFor({}) << saved
            << "阿里主图保存成功！" << QString() << 2;
    }
    // Each row runs once in a fresh folder and compares every file name and its content, the
    // messages, the clipboard and the final controls.
    void downloadsEachMarketplace()
    {
        QFETCH(QString, link);
        QFETCH(Files, files);
        QFETCH(QStringList, statusTexts);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, clipboard);
        QFETCH(int, found);

        QTemporaryDir folder;
        const CliResult run = download(link, folder.path());
        QCOMPARE(run.exitCode, 0);

        const QMap<QString, QByteArray> written = FilesUnder(folder.path());
        // QMap keys come sorted, so this comparison ignores download order but not extra or
        // missing files.
        QCOMPARE(written.keys(), files.keys());
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            const QByteArray expected = MarketplaceServer::fixtureBytes(file.value());
            // An empty fixture would compare equal to an empty file, so each fixture's presence on
            // the server is checked first.
            QVERIFY2(!expected.isEmpty(), qPrintable(file.value()));
            QVERIFY2(written.value(file.key()) == expected, qPrintable(file.key()));
        }
        QCOMPARE(run.watched(status), statusTexts);
        QCOMPARE(run.messageTexts(), QStringList{message});
        QCOMPARE(messageTitle(run, 0), title);
        // Only the Yihaodian row fills the clipboard; every other row expects its history to be
        // empty.
        QCOMPARE(run.clipboardHistory(), clipboard.isEmpty() ? QStringList() : QStringList{clipboard});
        // The bar shows found out of found even when some failed, for example "4/4" for Yihaodian
        // with one picture unsaved.
        QCOMPARE(run.control(progress).value("text").toString(), QStringLiteral("%1/%1").arg(found));
        QCOMPARE(run.control(progress).value("visible").toBool(), true);
        // The run button is enabled again once the run has ended.
        QCOMPARE(run.control(runButton).value("enabled").toBool(), true);
    }

    // Each row must be stopped by a check: a message, the boxes left as expected, focus moved and
    // no request sent.
    void checksStopARunBeforeItStarts_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("linkAfter");
        QTest::addColumn<QString>("folderAfter");
        QTest::addColumn<QString>("focus");

        const QString item = "http://item.taobao.com/item.htm?id=520813250866";
        // An empty link is refused with focus sent to the link box.
        QTest::newRow("empty link") << ""
                                    << "/tmp"
                                    << "请输入宝贝地址"
                                    << "信息："
                                    << ""
                                    << "/tmp" << linkBox;
        // The picker opens as from its button; its answer replaces the box.
        QTest::newRow("empty folder: the picker's folder is taken, nothing downloaded")
            << item << ""
            << "目录不能为空，请点击选择目录"
            << "信息：" << item << "/picked/folder" << runButton;
        // Host matching is case-sensitive; an unrecognised link gets the "哦！" message and the box
        // is emptied.
        QTest::newRow("host in capitals is not recognised") << "http://ITEM.TAOBAO.COM/item.htm?id=520813250866"
                                                            << "/tmp"
                                                            << "请输入宝贝地址哦！"
                                                            << "信息："
                                                            << ""
                                                            << "/tmp" << linkBox;
        QTest::newRow("a shop of no supported marketplace") << "http://www.example.com/item.htm"
                                                            << "/tmp"
                                                            << "请输入宝贝地址哦！"
                                                            << "信息："
                                                            << ""
                                                            << "/tmp" << linkBox;
        // Blanks only count as an empty link, so the text stays as typed instead of being cleared
        // like an unrecognised link.
        QTest::newRow("a link of blanks only") << "  \t "
                                               << "/tmp"
                                               << "请输入宝贝地址"
                                               << "信息："
                                               << "  \t "
                                               << "/tmp" << linkBox;
        // Checked first: otherwise every picture fails to be written under a success title.
        QTest::newRow("a folder that does not exist") << item << "/nonexistent/kelvane/folder"
                                                      << "保存目录不存在，请重新选择目录！"
                                                      << "提示！" << item << "/nonexistent/kelvane/folder" << folderBox;
    }
    // --folder sets the picker's answer for this run, which only the empty-folder row uses.
    void checksStopARunBeforeItStarts()
    {
        QFETCH(QString, link);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, linkAfter);
        QFETCH(QString, folderAfter);
        QFETCH(QString, focus);

        // The server is shared across rows, so the check is that its request count did not grow
        // during this row.
        const qsizetype requestsBefore = m_market.requestedAddresses().size();
        const CliResult run = RunCli(m_market.settingsArguments() +
                                     QStringList{"--folder", "/picked/folder", tool, "--set", linkBox + "=" + link,
                                                 "--set", folderBox + "=" + folder, "--click", runButton, "--wait",
                                                 "--dump", linkBox, "--dump", folderBox});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messageTexts(), QStringList{message});
        QCOMPARE(messageTitle(run, 0), title);
        QCOMPARE(run.control(linkBox).value("text").toString(), linkAfter);
        QCOMPARE(run.control(folderBox).value("text").toString(), folderAfter);
        QCOMPARE(run.focus(), focus);
        QCOMPARE(m_market.requestedAddresses().size(), requestsBefore);
    }

    // An empty --folder answer acts as a cancelled picker: the box is emptied, and the next click
    // meets the empty-folder check.
    void cancellingThePickerEmptiesTheFolderAndTheNextRunAsksAgain()
    {
        const CliResult run = RunCli(
            m_market.settingsArguments() +
            QStringList{"--folder", "", tool, "--click", "保存主图路径按钮", "--dump", folderBox, "--set",
                        linkBox + "=http://item.taobao.com/item.htm?id=520813250866", "--click", runButton, "--wait"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control(folderBox).value("text").toString(), QString());
        QCOMPARE(run.messageTexts(), QStringList{"目录不能为空，请点击选择目录"});
    }

    // The picker's answer is trimmed before it goes into the box.
    void pickerAnswerReplacesTheFolder()
    {
        const CliResult run =
            RunCli({"--folder", "  /chosen/folder  ", tool, "--click", "保存主图路径按钮", "--dump", folderBox});
        QCOMPARE(run.control(folderBox).value("text").toString(), QString("/chosen/folder"));
    }

    // A picture that fails (missing, or an empty answer) is not written, so a good file of that name stays.
    void failedPicturesLeaveExistingFilesAsTheyWere()
    {
        // A 200 answer with an empty body counts as a failed picture.
        m_market.server().setRoute("http://gd2.alicdn.com/imgextra/i2/2206585418/TB2empty.jpg", {200, QByteArray()});
        QTemporaryDir folder;
        // Earlier files already hold the names of the second and third pictures, the two that fail
        // on this page.
        for (const QString name : {"淘宝主图520813250867_02.jpg", "淘宝主图520813250867_03.jpg"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an earlier good picture");
        }

        const CliResult run = download("http://item.taobao.com/failing.htm?id=520813250867", folder.path());
        QCOMPARE(run.exitCode, 0);
        const QMap<QString, QByteArray> written = FilesUnder(folder.path());
        QCOMPARE(written.keys(), QStringList({"淘宝主图520813250867_01.jpg", "淘宝主图520813250867_02.jpg",
                                              "淘宝主图520813250867_03.jpg"}));
        QCOMPARE(written.value("淘宝主图520813250867_01.jpg"),
                 MarketplaceServer::fixtureBytes("gd2.alicdn.com/imgextra/i2/2206585418/TB2main1.jpg"));
        QCOMPARE(written.value("淘宝主图520813250867_02.jpg"), QByteArray("an earlier good picture"));
        QCOMPARE(written.value("淘宝主图520813250867_03.jpg"), QByteArray("an earlier good picture"));
        // The message carries the two failures, and the status still counts all three pictures.
        QCOMPARE(run.messageTexts(), QStringList{saved + "（其中2张下载失败）"});
        QCOMPARE(run.watched(status), statusFor(counting(3)));
    }

    // Every picture found but none written (a folder per file name stands in the way): no success title.
    void aRunThatSavesNothingIsNoSuccess()
    {
        QTemporaryDir folder;
        // Folders named like each expected file make every write fail.
        for (const QString name :
             {"淘宝主图520813250867_01.jpg", "淘宝主图520813250867_02.jpg", "淘宝主图520813250867_03.jpg"})
            QVERIFY(QDir(folder.path()).mkpath(name));
        const CliResult run = download("http://item.taobao.com/failing.htm?id=520813250867", folder.path());
        QCOMPARE(run.exitCode, 0);
        // With all three pictures failed, the failure text, a warning title and an exclamation
        // icon replace the success message.
        QCOMPARE(run.messageTexts(), QStringList{"图片下载失败，请检查网络和保存目录！（其中3张下载失败）"});
        QCOMPARE(messageTitle(run, 0), QString("提示！"));
        QCOMPARE(run.report.value("messages").toArray().at(0).toObject().value("icon").toString(),
                 QString("exclamation"));
    }

    // A page without pictures is a finished download that found nothing; a page that could not be had is a
    // failed fetch, and says so instead of "下载完毕！".
    void aRunThatFindsNothingSaysSo_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("count");
        const QString fetchFailed = QStringLiteral("获取宝贝页面失败，请检查网络！");
        // An empty count means the progress text is not checked for that row.
        QTest::newRow("page not there") << "http://item.taobao.com/missing.htm?id=1" << fetchFailed << "提示！"
                                        << fetchFailed << "";
        // The page loads but holds no pictures: an informational title, the done text and "0/0" on
        // the bar.
        QTest::newRow("a login wall instead of the item")
            << "http://item.taobao.com/login.htm?id=1" << nothingFound << "信息："
            << "下载完毕！"
            << "0/0";
        QTest::newRow("Yihaodian page not there")
            << "http://item.yhd.com/item/1" << fetchFailed << "提示！" << fetchFailed << "";
    }
    void aRunThatFindsNothingSaysSo()
    {
        QFETCH(QString, link);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QFETCH(QString, count);
        QTemporaryDir folder;
        const CliResult run = download(link, folder.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(FilesUnder(folder.path()).isEmpty());
        QCOMPARE(run.messageTexts(), QStringList{message});
        QCOMPARE(messageTitle(run, 0), title);
        QCOMPARE(run.watched(status).last(), shown);
        // "下载完毕！" may appear in the status only in the row where it is also the final text.
        QVERIFY(!run.watched(status).contains(QStringLiteral("下载完毕！")) || shown == QStringLiteral("下载完毕！"));
        if (!count.isEmpty())
            QCOMPARE(run.control(progress).value("text").toString(), count);
        // A failed fetch leaves the user's clipboard alone, also for Yihaodian's colour block.
        QVERIFY(run.clipboardHistory().isEmpty());
    }

    // Item ids and colour names come from the page: none of them may lead a file out of the chosen folder.
    void hostilePagesWriteNothingOutsideTheFolder()
    {
        // Two extra folder levels sit inside root, so a name climbing one or two levels up would
        // still show in FilesUnder(root).
        QTemporaryDir root;
        const QString folder = root.filePath("outer/inner/folder");
        QVERIFY(QDir().mkpath(folder));
        // With this folder in place the Dangdang id "/../../x" would otherwise climb two levels up.
        QVERIFY(QDir().mkpath(folder + "/当当主图"));

        const CliResult taobao = download("http://item.taobao.com/hostile.htm?id=520813250868", folder);
        const CliResult dangdang = download("http://product.dangdang.com/hostile.html", folder);
        QCOMPARE(taobao.exitCode, 0);
        QCOMPARE(dangdang.exitCode, 0);

        // Every file lands directly in the folder; characters in ids and colour names that could
        // lead elsewhere come out as underscores.
        QStringList expected{
            "outer/inner/folder/_tmp_kelvane绝对路径主图_02.jpg",
            "outer/inner/folder/____反斜杠_控制主图_03.jpg",
            "outer/inner/folder/____逃逸主图_01.jpg",
            "outer/inner/folder/当当主图_____当当逃逸_01.jpg",
            "outer/inner/folder/当当主图_____当当逃逸_02.jpg",
            "outer/inner/folder/当当主图_____当当逃逸_03.jpg",
            "outer/inner/folder/当当颜色主图_____当当逃逸_01.jpg",
            "outer/inner/folder/当当颜色主图_____当当逃逸_02.jpg",
            "outer/inner/folder/淘宝主图520813250868_01.jpg",
        };
        // Sorted because FilesUnder's keys come sorted.
        expected.sort();
        QCOMPARE(FilesUnder(root.path()).keys(), expected);
        QCOMPARE(taobao.messageTexts(), QStringList{saved});
        QCOMPARE(dangdang.messageTexts(), QStringList{saved});
    }

    // A short two-second timeout lets the stalled page fail quickly.
    void aSecondClickIsRefusedWhileARunIsUnderWay()
    {
        LoopbackServer::Response stalled;
        stalled.stall = true;
        m_market.server().setRoute("http://item.taobao.com/stalled.htm?id=1", stalled);
        QTemporaryDir folder;
        // --dump comes before --wait, so the button is recorded while the run is still waiting on
        // the page.
        const CliResult run = RunCli(m_market.settingsArguments({"HttpTimeoutSeconds=2"}) +
                                     QStringList{tool, "--set", linkBox + "=http://item.taobao.com/stalled.htm?id=1",
                                                 "--set", folderBox + "=" + folder.path(), "--click", runButton,
                                                 "--dump", runButton, "--wait"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control(runButton).value("enabled").toBool(), false);
        // The page was requested only once.
        QCOMPARE(m_market.requestedAddresses().count("http://item.taobao.com/stalled.htm?id=1"), 1);
        // The page never came: the run says so when the transfer times out.
        QCOMPARE(run.messageTexts(), QStringList{QStringLiteral("获取宝贝页面失败，请检查网络！")});

        // The button stays disabled while the run is under way: the second click cannot be made at all.
        const CliResult twice = RunCli(m_market.settingsArguments({"HttpTimeoutSeconds=2"}) +
                                       QStringList{tool, "--set", linkBox + "=http://item.taobao.com/stalled.htm?id=1",
                                                   "--set", folderBox + "=" + folder.path(), "--click", runButton,
                                                   "--click", runButton});
        // The runner fails with exit code 2 and reports the disabled button instead of clicking
        // it.
        QCOMPARE(twice.exitCode, 2);
        QVERIFY2(twice.errorOutput.contains("is disabled"), qPrintable(twice.errorOutput));
    }

    // TaobaoItemHost replaces the text a Taobao link must contain: the usual link is now refused,
    // and one containing "taobao.example" is accepted.
    void hostFragmentsAreSettings()
    {
        QTemporaryDir folder;
        const QStringList settings{"TaobaoItemHost=taobao.example"};
        const CliResult refused = download("http://item.taobao.com/item.htm?id=520813250866", folder.path(), settings);
        QCOMPARE(refused.messageTexts(), QStringList{"请输入宝贝地址哦！"});
        const CliResult taken =
            download("http://item.taobao.com/item.htm?id=520813250866&via=taobao.example", folder.path(), settings);
        QCOMPARE(taken.messageTexts(), QStringList{saved});
        // The accepted link writes the six files of the Taobao row.
        QCOMPARE(FilesUnder(folder.path()).size(), 6);
    }

    // After a finished run, the clear button empties the link, status and bar, hides the bar and
    // puts focus back on the link box.
    void clearEmptiesTheLinkAndTheStatus()
    {
        QTemporaryDir folder;
        const CliResult run =
            RunCli(m_market.settingsArguments() +
                   QStringList{tool, "--set", linkBox + "=http://item.taobao.com/item.htm?id=520813250866", "--set",
                               folderBox + "=" + folder.path(), "--click", runButton, "--wait", "--click",
                               "清除一键下载主图按钮1", "--dump", linkBox, "--dump", status, "--dump", progress});
        QCOMPARE(run.control(linkBox).value("text").toString(), QString());
        QCOMPARE(run.control(status).value("text").toString(), QString());
        QCOMPARE(run.control(progress).value("text").toString(), QString());
        QCOMPARE(run.control(progress).value("visible").toBool(), false);
        QCOMPARE(run.focus(), linkBox);
    }
};

KELVANE_TEST_GUILESS_MAIN(MainImageDownloaderTest)
#include "MainImageDownloaderTest.moc"
