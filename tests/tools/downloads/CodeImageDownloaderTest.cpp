/*
 * Drives the code-picture download tool through RunCli against a MarketplaceServer. It checks what
 * the window shows, which files land in a temporary folder and which addresses the server was
 * asked for. Most tests write or pick an HTML code file, load it into the code box, set the save
 * folder, click the run button and wait. They then read back the dumped controls, the watched
 * caption sequences and any message boxes from the CliResult. The data-driven check test shows
 * that empty inputs stop a run before it starts, with one message and the focus moved to a given
 * control.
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

// Object names and captions of the tool's window; controls are found and captions compared by
// these exact strings.
const QString tool = QStringLiteral("CodeImageDownloader");
const QString codeBox = QStringLiteral("代码源码编辑框");
const QString folderBox = QStringLiteral("保存路径编辑框");
const QString runButton = QStringLiteral("下载图片按钮");
const QString ownCaption = QStringLiteral("一键下载图片");
const QString windowCaption = QStringLiteral("一键下载代码中图片（将代码中的图片下载到电脑本地）");
const QString working = QStringLiteral("正在下载中...");
// Spliced into the fixture picture addresses and file names below, so the expected texts are built
// around it.
const QString seller = QStringLiteral("2206585418");

// Builds one batch of per-picture progress captions. For example, a count of 3 gives "(1/3)",
// "(2/3)" and "(3/3)", and a count of 0 gives an empty list.
QStringList counting(int count)
{
    QStringList texts;
    for (int n = 1; n <= count; ++n)
        texts.append(QStringLiteral("正在下载中（%1/%2）").arg(n).arg(count));
    return texts;
}

}  // namespace

class CodeImageDownloaderTest final : public QObject {
    Q_OBJECT

    MarketplaceServer m_market;
    // Holds the files that codeFile writes; it lives as long as the test object, so their paths
    // stay valid for every RunCli call.
    QTemporaryDir m_scratch;

    // Writes code as UTF-8 to codeN.html. The static counter makes each name unique within the
    // process, so one test never overwrites another's file. The path is returned even if the write
    // failed.
    QString codeFile(const QString &code)
    {
        static int files = 0;
        const QString path = m_scratch.filePath(QStringLiteral("code%1.html").arg(++files));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(code.toUtf8());
        return path;
    }

    // Settings from the market server come first, then the tool. Both the window caption and the
    // button caption are watched so every change is recorded. The code box is loaded from the file
    // before the click, and both boxes are dumped after the run ends.
    CliResult download(const QString &codePath, const QString &folder)
    {
        return RunCli(m_market.settingsArguments() + QStringList{tool, "--watch", tool, "--watch", runButton,
                                                                 "--set-file", codeBox + "=" + codePath, "--set",
                                                                 folderBox + "=" + folder, "--click", runButton,
                                                                 "--wait", "--dump", codeBox, "--dump", "下载进度条"});
    }

private Q_SLOTS:
    void windowOpensWithTheDesktopFolderAndTheHint()
    {
        // --data-dir points the tool at a fresh data folder; the folder box is expected to default
        // to its desktop subfolder.
        QTemporaryDir data;
        const CliResult run =
            RunCli({"--data-dir", data.path(), tool, "--dump", folderBox, "--dump", "代码内容放这里透明标签"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), windowCaption);
        QCOMPARE(run.control(folderBox).value("text").toString(), data.path() + "/desktop");
        QCOMPARE(run.control("代码内容放这里透明标签").value("text").toString(), QString("请输入代码内容（双击清空）"));
        QCOMPARE(run.control("代码内容放这里透明标签").value("visible").toBool(), true);
    }

    void downloadsTheCdnPicturesOfTheCode()
    {
        QTemporaryDir folder;
        const CliResult run = download(MarketplaceServer::fixturePath("code/decoration.html"), folder.path());
        QCOMPARE(run.exitCode, 0);

        // Thumbnail suffixes gone, schemes added (also to links), every "https" now "http", even in the text.
        const QString normalised =
            "<div class=\"kelvane-module\" style=\"width:950px;\">\n"
            "<a href=\"http://shop" +
            seller +
            ".taobao.com/category.htm\" target=\"_blank\"><img src=\"http://img."
            "alicdn.com/imgextra/i1/" +
            seller + "/O1CN01AbCdEfGhIjKlMnOp_!!" + seller +
            ".jpg\" style=\"display:block;\"></a>\n"
            "<div style=\"height:400px;background:url(http://gd1.alicdn.com/imgextra/i3/" +
            seller + "/O1CN01ZyXwVuTsRqPoNmLk_!!" + seller +
            ".png) no-repeat;\"></div>\n"
            "<img src=\"http://img.alicdn.com/imgextra/i2/" +
            seller +
            "/TB2short.jpg\">\n"
            "<img src=\"http://img.alicdn.com/imgextra/i1/" +
            seller + "/O1CN01AbCdEfGhIjKlMnOp_!!" + seller +
            ".jpg\">\n"
            "<img src=\"http://cbu01.alicdn.com/img/ibank/2018/733/824/9071204115_1582311290.jpg\">\n"
            "<p>Secure pages use http too.</p>\n"
            "</div>\n";
        // The tool writes its rewritten code back into the code box, so the dump shows the
        // normalised text, not the fixture as written.
        QCOMPARE(run.control(codeBox).value("text").toString(), normalised);

        // A name part under 20 characters (TB2short) is not found; the picture given twice is saved twice over.
        const QMap<QString, QByteArray> written = FilesUnder(folder.path());
        // Maps each saved file name to the fixture it must equal. There are only three files for
        // five picture addresses: TB2short is skipped, and the repeated picture lands under the
        // same name.
        const QMap<QString, QString> expected{
            {"O1CN01AbCdEfGhIjKlMnOp_!!" + seller + ".jpg",
             "img.alicdn.com/imgextra/i1/" + seller + "/O1CN01AbCdEfGhIjKlMnOp_!!" + seller + ".jpg"},
            {"O1CN01ZyXwVuTsRqPoNmLk_!!" + seller + ".png",
             "gd1.alicdn.com/imgextra/i3/" + seller + "/O1CN01ZyXwVuTsRqPoNmLk_!!" + seller + ".png"},
            {"9071204115_1582311290.jpg", "cbu01.alicdn.com/img/ibank/2018/733/824/9071204115_1582311290.jpg"},
        };
        // QMap keys come out sorted, so the order in which pictures were saved does not matter; an
        // extra or missing file fails here.
        QCOMPARE(written.keys(), expected.keys());
        for (auto file = expected.cbegin(); file != expected.cend(); ++file)
            QCOMPARE(written.value(file.key()), MarketplaceServer::fixtureBytes(file.value()));
        // The repeated address is requested twice, so its second occurrence is downloaded again
        // rather than skipped.
        QCOMPARE(m_market.requestedAddresses().count("http://img.alicdn.com/imgextra/i1/" + seller +
                                                     "/O1CN01AbCdEfGhIjKlMnOp_!!" + seller + ".jpg"),
                 2);

        // The window caption runs through a batch of three counts and then a batch of one. That
        // makes four pictures in all, which matches the "4/4" on the progress bar below.
        const QStringList captions = QStringList{windowCaption, working} + counting(3) + counting(1) +
                                     QStringList{"下载完毕！（双击编辑框清空内容）"};
        QCOMPARE(run.watched(tool), captions);
        // The button shows the working caption only while the run lasts and returns to its own
        // caption afterwards.
        QCOMPARE(run.watched(runButton), QStringList({ownCaption, working, ownCaption}));
        QCOMPARE(run.control("下载进度条").value("text").toString(), QString("4/4"));
        QVERIFY(run.messageTexts().isEmpty());
    }

    void codeWithoutPicturesSaysSo()
    {
        QTemporaryDir folder;
        // The https-to-http rewrite still happens when no picture is found, and the caption
        // reports that none was found.
        const CliResult run = download(codeFile("<p>只有文字，https 也算</p>"), folder.path());
        QCOMPARE(run.report.value("caption").toString(), QString("没有找到可下载的图片！（双击编辑框清空内容）"));
        QCOMPARE(run.control(codeBox).value("text").toString(), QString("<p>只有文字，http 也算</p>"));
        QVERIFY(FilesUnder(folder.path()).isEmpty());
    }

    void failedPicturesAreCountedInTheCaption()
    {
        QTemporaryDir folder;
        // The market server does not serve this address, so the one picture fails; the caption
        // names the failure count.
        const CliResult run = download(
            codeFile("<img src=\"http://img.alicdn.com/imgextra/i9/" + seller + "/O1CN01NotOnTheServer_!!1.jpg\">"),
            folder.path());
        // Nothing was saved, so the caption is no success.
        QCOMPARE(run.report.value("caption").toString(),
                 QString("图片下载失败，请检查网络和保存目录！（其中1张下载失败）（双击编辑框清空内容）"));
        QVERIFY(FilesUnder(folder.path()).isEmpty());
    }

    // The name part comes from the pasted code and may not lead the file out of the folder.
    void aNameFromTheCodeStaysInTheFolder()
    {
        // The client resolves the dots before asking, so the server sees the shortened address.
        m_market.server().setRoute(
            "http://img.alicdn.com/imgextra/kelvane_code_escape_name.jpg",
            {200, MarketplaceServer::fixtureBytes("img.alicdn.com/imgextra/i1/" + seller + "/TB2desc1.jpg")});
        // FilesUnder(root) lists everything below root, so any file written above the target
        // folder would show up as an extra key.
        QTemporaryDir root;
        const QString folder = root.filePath("outer/inner/folder");
        QVERIFY(QDir().mkpath(folder));
        const CliResult run = download(
            codeFile("<img src=\"http://img.alicdn.com/imgextra/i1/12345678/../../kelvane_code_escape_name.jpg\">"),
            folder);
        QCOMPARE(run.exitCode, 0);
        // The only file sits inside the folder, under a name that starts with underscores rather
        // than with path steps.
        QCOMPARE(FilesUnder(root.path()).keys(), QStringList{"outer/inner/folder/____kelvane_code_escape_name.jpg"});
    }

    void checksStopARunBeforeItStarts_data()
    {
        // message and title describe the single message box; folderAfter is the folder box text
        // after the click; focus names the control that ends up focused.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("folderAfter");
        QTest::addColumn<QString>("focus");
        QTest::newRow("empty code") << ""
                                    << "/tmp"
                                    << "内容不能为空"
                                    << "警告！"
                                    << "/tmp" << codeBox;
        // With the folder empty, the "/picked" answer given to the folder picker fills the box and
        // the focus moves to the run button.
        QTest::newRow("empty folder") << "<img>"
                                      << ""
                                      << "目录不能为空，请点击选择目录"
                                      << "信息："
                                      << "/picked" << runButton;
    }
    void checksStopARunBeforeItStarts()
    {
        QFETCH(QString, code);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, folderAfter);
        QFETCH(QString, focus);
        const CliResult run =
            RunCli({"--folder", "/picked", tool, "--set-file", codeBox + "=" + codeFile(code), "--set",
                    folderBox + "=" + folder, "--click", runButton, "--wait", "--dump", folderBox, "--dump", codeBox});
        QCOMPARE(run.messageTexts(), QStringList{message});
        QCOMPARE(run.report.value("messages").toArray().at(0).toObject().value("title").toString(), title);
        QCOMPARE(run.control(folderBox).value("text").toString(), folderAfter);
        QCOMPARE(run.control(codeBox).value("text").toString(), code);
        QCOMPARE(run.report.value("caption").toString(), windowCaption);
        QCOMPARE(run.focus(), focus);
    }
};

KELVANE_TEST_GUILESS_MAIN(CodeImageDownloaderTest)
#include "CodeImageDownloaderTest.moc"
