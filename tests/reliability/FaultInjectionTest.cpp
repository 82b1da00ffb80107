/*
 * Drives the command-line program against loopback servers that misbehave on purpose and checks
 * how the tools react. Each test points the program at a LoopbackServer, a MarketplaceServer or a
 * closed port, runs one scripted session through RunCli, then reads the CliResult: message texts,
 * clipboard history, dumped control state and the files left on disk. The helpers in the anonymous
 * namespace build the step lists, the faulty responses and the damaged files. Each data-driven
 * test takes its rows from the _data slot of the same name, and m_scratch holds the settings files
 * written along the way.
 */
#include "support/TestMain.h"
#include "core/TextCodec.h"
#include "support/CliRun.h"
#include "support/LoopbackServer.h"
#include "support/MarketplaceServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

// Controls are found by their object names; unavailable is the exact text the template tests
// expect once for each of their two generate clicks.
const QString generateButton = QStringLiteral("点击生成轮播按钮1");
const QString widthBox = QStringLiteral("轮播宽度编辑框");
const QString unavailable = QStringLiteral("模板获取失败，请检查网络后重试！");

// The item link is also a route on the marketplace server, so pageFaultsFindNothing can replace
// the answer for this one page with a faulty one.
const QString itemLink = QStringLiteral("http://item.taobao.com/item.htm?id=520813250866");
const QString linkBox = QStringLiteral("主图宝贝地址编辑框");
const QString folderBox = QStringLiteral("保存路径编辑框");
const QString runButton = QStringLiteral("一键下载主图按钮");

// Builds one --set pair that joins onto a step list with +; set(widthBox, "950") gives {"--set",
// "轮播宽度编辑框=950"}.
QStringList set(const QString &name, const QString &value) { return {"--set", name + "=" + value}; }

// A general carousel of three slides, ready to generate.
QStringList threeSlides()
{
    // A width of 950 is what damagedSettingsFiles still expects after a load that finds nothing;
    // the loop gives slides 1 to 3 one picture and one link each.
    QStringList steps = set(widthBox, "950") + set("轮播高度编辑框", "400");
    for (int i = 1; i <= 3; ++i)
        steps << set(QString("图片地址编辑框%1").arg(i), QString("https://img.example/%1.jpg").arg(i))
              << set(QString("海报链接编辑框%1").arg(i), QString("https://shop.example/%1").arg(i));
    return steps;
}

// An address where nothing listens: a port that was just free.
QString closedPortAddress()
{
    // listen without a port lets the system choose a free one; closing the probe releases it, so
    // the address returned has no listener behind it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// A server answering every template of the general carousel with one response.
void answerEveryTemplate(LoopbackServer &server, const LoopbackServer::Response &response)
{
    // Registers eight routes, counts 2 to 5 in both the fangxing and suoluetu styles, so whichever
    // template the carousel asks for gets the same answer.
    for (int count = 2; count <= 5; ++count) {
        for (const char *style : {"fangxing", "suoluetu"})
            server.setRoute(QStringLiteral("/ruanjian/2.2/lunbo%1_%2.txt").arg(count).arg(style).toUtf8(), response);
    }
}

// Any fault name not matched below leaves a default-constructed Response. The "empty" row relies
// on that. For "down" this answer is never reached, because the base URL points at a closed port.
LoopbackServer::Response faulty(const QString &fault)
{
    LoopbackServer::Response response;
    if (fault == "404") {
        response.status = 404;
        response.body = "<html>Not Found</html>";
    } else if (fault == "short") {
        // The body is far shorter than the declared 4096 bytes, so the connection ends before the
        // promised length arrives.
        response.body = "宽度|高度|图片1";
        response.headers = {{"Content-Length", "4096"}};
    } else if (fault == "stall") {
        // The answer is held back so that the one-second HttpTimeoutSeconds of its row runs out
        // first.
        response.stall = true;
    } else if (fault == "huge") {
        // 65 bytes is one past the TemplateMaxBodyBytes=64 of its row, so the cap is crossed by a
        // single byte.
        response.body = QByteArray(65, 'x');
    } else if (fault == "huge-streamed") {
        // A 1 MiB stream is sixteen times the 65536-byte cap of its row, so the cap has to stop
        // the read while data is still coming.
        response.streamBytes = 1024 * 1024;
    }
    return response;
}

// Writes UTF-16 little-endian after the FF FE byte-order mark, low byte first for each code unit;
// '[' (0x005B) becomes 5B 00.
QByteArray utf16WithMark(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders such as 数据保存 are made first. QVERIFY in a void helper only returns
    // from the helper, so a failed open is recorded but the caller carries on.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// What the program does when the world outside goes wrong: each fault ends in the tool's own message, the user's
// clipboard and files stay as they were, and the window takes the next click.
class FaultInjectionTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;

private Q_SLOTS:
    // Each row pairs a fault name for faulty() with extra settings; the timeout and cap rows lower
    // the limits so the fault trips within a second or a few bytes.
    void templateFaultsGiveTheToolsMessage_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("template server down") << "down" << QStringList{};
        QTest::newRow("404") << "404" << QStringList{};
        QTest::newRow("200 with an empty body") << "empty" << QStringList{};
        QTest::newRow("body stops before its Content-Length") << "short" << QStringList{};
        QTest::newRow("stall past the timeout") << "stall" << QStringList{"HttpTimeoutSeconds=1"};
        QTest::newRow("body over the template cap") << "huge" << QStringList{"TemplateMaxBodyBytes=64"};
        QTest::newRow("streamed body over the template cap")
            << "huge-streamed" << QStringList{"TemplateMaxBodyBytes=65536"};
    }
    void templateFaultsGiveTheToolsMessage()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, settings);
        LoopbackServer server;
        answerEveryTemplate(server, faulty(fault));
        const QString base = fault == "down" ? closedPortAddress() : server.baseUrl();
        // With TemplateFallback=0 in the file, each fault has to end in the unavailable message
        // rather than a generated carousel.
        const QString settingsFile =
            WriteSettingsFile(m_scratch.path(), settings + QStringList{"TemplateServer=" + base, "TemplateFallback=0"});
        QTemporaryDir data;

        // Generate, change the width to 990, generate again. Two attempts give two messages, and
        // the width dump shows the window still took input after a failure.
        const CliResult run =
            RunCli(QStringList{"--settings", settingsFile, "--data-dir", data.path(), "GeneralCarouselTool"} +
                   threeSlides() + QStringList{"--click", generateButton, "--wait"} + set(widthBox, "990") +
                   QStringList{"--click", generateButton, "--wait", "--dump", generateButton, "--dump", widthBox});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messageTexts(), QStringList({unavailable, unavailable}));
        // A null clipboard entry and an empty history together show that neither attempt copied
        // anything.
        QVERIFY(run.report.value("clipboard").isNull());
        QVERIFY(run.clipboardHistory().isEmpty());
        QCOMPARE(run.control(generateButton).value("enabled").toBool(), true);
        QCOMPARE(run.control(widthBox).value("text").toString(), QString("990"));
    }

    // A server that names UTF-8 for a GBK template: the Chinese text still comes through as it was written.
    void charsetThatLiesStillReadsTheTemplate()
    {
        // The body is GBK bytes while the header claims UTF-8. The clipboard can end in the
        // Chinese suffix only if the bytes were read as GBK despite the header.
        LoopbackServer server;
        // Every placeholder the carousel needs, then the Chinese text to read.
        answerEveryTemplate(server, {200,
                                     EncodeGbk("kelvane_lunbo 宽度 高度 正常颜色 激活颜色 scrollx 是否显示 固定层内容 "
                                               "上一页图片 下一页图片 时间 速度 偏移值 缩略图高度 链接3|中文模板"),
                                     {{"Content-Type", "text/plain; charset=utf-8"}}});
        const QString settingsFile =
            WriteSettingsFile(m_scratch.path(), {"TemplateServer=" + server.baseUrl()}, "lying.conf");
        QTemporaryDir data;
        const CliResult run =
            RunCli(QStringList{"--settings", settingsFile, "--data-dir", data.path(), "GeneralCarouselTool"} +
                   threeSlides() + QStringList{"--click", generateButton, "--wait"});
        QVERIFY2(run.clipboard().endsWith("|中文模板"), qPrintable(run.clipboard()));
        // A second check beside the clipboard suffix: no message may mention 内置模板.
        QVERIFY2(!run.messageTexts().join('\n').contains("内置模板"), "the server's template was read");
    }

    // There is no "down" row, since the marketplace server must be up. "none" keeps the real page
    // route and lets the 100-byte PageMaxBodyBytes cap cause the failure.
    void pageFaultsFindNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("404") << "404" << QStringList{};
        QTest::newRow("200 with an empty body") << "empty" << QStringList{};
        QTest::newRow("body stops before its Content-Length") << "short" << QStringList{};
        QTest::newRow("stall past the timeout") << "stall" << QStringList{"HttpTimeoutSeconds=1"};
        QTest::newRow("page over the page cap") << "none" << QStringList{"PageMaxBodyBytes=100"};
    }
    void pageFaultsFindNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, settings);
        MarketplaceServer market;
        // Only the item page route is replaced; the marketplace server's other routes answer as
        // usual.
        if (fault != "none")
            market.server().setRoute(itemLink.toUtf8(), faulty(fault));
        QTemporaryDir folder;
        const CliResult run =
            RunCli(market.settingsArguments(settings) +
                   QStringList{"MainImageDownloader", "--set", linkBox + "=" + itemLink, "--set",
                               folderBox + "=" + folder.path(), "--click", runButton, "--wait", "--dump", runButton});
        QCOMPARE(run.exitCode, 0);
        // A page that could not be had is said to be so, never reported as a finished download of nothing.
        QCOMPARE(run.messageTexts(), QStringList{QStringLiteral("获取宝贝页面失败，请检查网络！")});
        // An empty tree under the chosen folder means not even a partial picture was written.
        QVERIFY(FilesUnder(folder.path()).isEmpty());
        QVERIFY(run.clipboardHistory().isEmpty());
        QCOMPARE(run.control(runButton).value("enabled").toBool(), true);
    }

    // Pictures that cannot be had or cannot be written are counted as failed; nothing lands anywhere else and
    // nothing already there changes.
    void pictureFaultsAreCountedAsFailed_data()
    {
        // One row puts a plain file at the save path. The other makes a real folder but caps each
        // picture at 10 bytes, so every download fails.
        QTest::addColumn<bool>("fileAsFolder");
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("a file where the folder should be") << true << QStringList{};
        QTest::newRow("pictures over the picture cap") << false << QStringList{"PictureMaxBodyBytes=10"};
    }
    void pictureFaultsAreCountedAsFailed()
    {
        QFETCH(bool, fileAsFolder);
        QFETCH(QStringList, settings);
        MarketplaceServer market;
        QTemporaryDir root;
        const QString folder = root.filePath("图片");
        if (fileAsFolder)
            writeFile(folder, "a file the user keeps");
        else
            QVERIFY(QDir().mkpath(folder));

        const CliResult run =
            RunCli(market.settingsArguments(settings) +
                   QStringList{"MainImageDownloader", "--set", linkBox + "=" + itemLink, "--set",
                               folderBox + "=" + folder, "--click", runButton, "--wait", "--dump", runButton});
        QCOMPARE(run.exitCode, 0);
        // Exactly one message in either case: the refusal, or a summary whose ending 张下载失败） is
        // checked below.
        QCOMPARE(run.messageTexts().size(), 1);
        // A file standing where the folder should be is no folder: the run is refused before it starts.
        if (fileAsFolder)
            QCOMPARE(run.messageTexts().first(), QString("保存目录不存在，请重新选择目录！"));
        else
            QVERIFY2(run.messageTexts().first().endsWith("张下载失败）"), qPrintable(run.messageTexts().first()));
        // Expected contents of root: the user's own file unchanged, or nothing at all.
        QMap<QString, QByteArray> expected;
        if (fileAsFolder)
            expected.insert("图片", "a file the user keeps");
        QCOMPARE(FilesUnder(root.path()), expected);
        QCOMPARE(run.control(runButton).value("enabled").toBool(), true);
    }

    // Damaged settings files: the program's own falls back to the defaults (the built-in templates), a
    // carousel's saved inputs load what they hold or say there is nothing to load.
    void damagedSettingsFiles_data()
    {
        // 2048 bytes from a fixed formula, so the file is the same on every run, with a section
        // header and TemplateServer line spliced in at offset 100.
        QByteArray garbage;
        for (int i = 0; i < 2048; ++i)
            garbage.append(char((i * 131 + 7) % 256));
        garbage.insert(100, "\n[General\nTemplateServer=\xFF\xFE\x00\n=\n[");
        // Both UTF-16 inputs carry a byte-order mark and CRLF line endings.
        const QString settingsText = QStringLiteral("[General]\r\nHttpTimeoutSeconds=5\r\n");

        QTest::addColumn<QByteArray>("programSettings");
        QTest::addColumn<QByteArray>("carouselFile");
        QTest::addColumn<QString>("loadCaption");
        QTest::addColumn<QString>("widthAfterLoad");
        // The garbage names a template server that cannot be read: the tool says so and copies nothing.
        QTest::newRow("garbage") << garbage << garbage << "没有保存的数据"
                                 << "950";
        // The carousel file holds 宽度=990, so a good load moves the width from 950 to 990 and sets
        // the button text to 载入成功.
        QTest::newRow("UTF-16") << utf16WithMark(settingsText)
                                << utf16WithMark(QStringLiteral("[全屏轮播]\r\n宽度=990\r\n高度=400\r\n")) << "载入成功"
                                << "990";
    }
    void damagedSettingsFiles()
    {
        QFETCH(QByteArray, programSettings);
        QFETCH(QByteArray, carouselFile);
        QFETCH(QString, loadCaption);
        QFETCH(QString, widthAfterLoad);
        QTemporaryDir data;
        const QString settingsFile = m_scratch.filePath("damaged.conf");
        writeFile(settingsFile, programSettings);
        writeFile(data.filePath("数据保存/lunbo1.ini"), carouselFile);

        const CliResult run = RunCli(
            QStringList{"--settings", settingsFile, "--data-dir", data.path(), "GeneralCarouselTool"} + threeSlides() +
            QStringList{"--click", generateButton, "--wait", "--click", "轮播载入数据按钮", "--dump", "轮播载入数据按钮",
                        "--dump", widthBox});
        QCOMPARE(run.exitCode, 0);
        // In the garbage row generation fails with the tool's message. In the UTF-16 row it
        // succeeds, and the clipboard must hold the third slide's picture address.
        if (QTest::currentDataTag() == QByteArrayLiteral("garbage")) {
            QCOMPARE(run.messageTexts().value(0), QString("模板获取失败，请检查网络后重试！"));
            QVERIFY(run.report.value("clipboard").isNull());
        } else {
            QVERIFY2(run.clipboard().contains("https://img.example/3.jpg"), qPrintable(run.messageTexts().join('\n')));
        }
        QCOMPARE(run.control("轮播载入数据按钮").value("text").toString(), loadCaption);
        QCOMPARE(run.control(widthBox).value("text").toString(), widthAfterLoad);
    }
};

// The moc include supplies the Q_OBJECT code for a class defined inside this .cpp file.
KELVANE_TEST_GUILESS_MAIN(FaultInjectionTest)
#include "FaultInjectionTest.moc"
