#include "support/TestMain.h"
#include "support/PackSteps.h"
#include "support/TemplateServerFixture.h"
#include "tools/navigation/TestPictures.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <future>
#include <memory>

using namespace kelvane::testing;

namespace {

const QString unavailable = QStringLiteral("模板获取失败，请检查网络后重试！");
const QString builtInNote = QStringLiteral("（模板服务器暂时无法连接，已使用内置模板）");

// Every generation that fetches its template, with inputs that make code from the pack.
struct Generator {
    QString name;
    QString window;
    QStringList steps;  // ends with the click that generates
};

QStringList pictures(const QString &box, int count, const QString &other = {})
{
    QStringList steps;
    for (int i = 1; i <= count; ++i) {
        steps << Set(box.arg(i), QString("https://img.example/%1.jpg").arg(i));
        if (!other.isEmpty())
            steps << Set(other.arg(i), QString("https://shop.example/%1").arg(i));
    }
    return steps;
}

QList<Generator> Generators()
{
    const QStringList carouselSlides =
        Set("两屏单选框", "1") + pictures("图片地址编辑框%1", 2, "海报链接编辑框%1") + Click("点击生成轮播按钮1");
    const QStringList lightSwitch = pictures("开关图片地址编辑框%1", 6, "开关链接地址编辑框%1") + Click("点击生成开头灯按钮1");
    return {
        {"full screen", "FullScreenCodeTool",
         Set("宽度编辑框", "1920") + Set("高度编辑框", "500") + Set("全屏代码内容编辑框", "<p>好</p>") +
             Click("点击生成按钮1")},
        {"full screen footer", "FullScreenCodeTool",
         Set("页尾全屏选择框", "1") + Set("宽度编辑框", "1920") + Set("高度编辑框", "300") +
             Set("全屏代码内容编辑框", "<p>好</p>") + Click("点击生成按钮1")},
        {"transparent scroll", "TransparentScrollTool", Set("高度编辑框", "500") + Click("点击生成全屏滚动按钮")},
        {"pendant module", "FlashPendantPosterTool", Set("高度编辑框", "500") + Click("全屏飘雪代码生成按钮1")},
        {"floating", "FloatingCodeTool",
         Set("浮动高度编辑框", "300") + pictures("浮动图片地址编辑框%1", 5, "浮动链接地址编辑框%1") +
             Click("点击生成自动浮动按钮")},
        {"hover view", "HoverViewSwitchTool",
         Set("视图高度编辑框", "400") + pictures("角度图片地址编辑框%1", 7) + Click("点击生成鼠滑旋转视图按钮")},
        // A fixed end time: the countdown's digits would otherwise follow the clock from run to run.
        {"group buy", "GroupBuyModuleTool",
         Set("日期框1", "2030-01-01 08:00:00") + Set("图片地址编辑框", "https://img.example/g.jpg") +
             Set("宝贝链接编辑框", "https://item.example/1") + Click("点击生成代码按钮")},
        {"light switch Tmall 990", "LightSwitchTool", lightSwitch},
        {"light switch Tmall 790", "LightSwitchTool", Set("天猫店铺790单选框", "1") + lightSwitch},
        {"light switch Taobao", "LightSwitchTool", Set("淘宝店铺950单选框", "1") + lightSwitch},
        {"system navigation CSS", "SystemNavCssTool", Click("点击生成导航CSS按钮")},
        {"module gaps", "ModuleGapRemover",
         Set("宽度编辑框1", "950") + Set("高度编辑框2", "300") + Set("内容编辑框1", "<p>好</p>") + Click("点击生成按钮1")},
        {"general carousel", "GeneralCarouselTool",
         Set("轮播宽度编辑框", "950") + Set("轮播高度编辑框", "400") + carouselSlides},
        {"sidebar carousel", "SidebarCarouselTool", Set("轮播高度编辑框", "400") + carouselSlides},
        {"closable layer", "ClosableLayerTool", QStringList{"--wait"} + Click("按钮_点击生成可关闭代码")},
        {"video poster", "VideoPosterPositioner", QStringList{"--wait"} + Click("点击生成定位视频海报按钮")},
    };
}

// The ways a template server answers badly, one per generation in this order.
enum class BadAnswer { MaintenancePage, RandomBytes, CutShort, WrongCharset, Empty, NotFound, Stalled };
const QList<BadAnswer> badAnswers{BadAnswer::MaintenancePage, BadAnswer::RandomBytes, BadAnswer::CutShort,
                                  BadAnswer::WrongCharset,    BadAnswer::Empty,       BadAnswer::NotFound,
                                  BadAnswer::Stalled};

LoopbackServer::Response Spoilt(BadAnswer bad, LoopbackServer::Response usual)
{
    switch (bad) {
    case BadAnswer::MaintenancePage:
        return {200, QStringLiteral("<html><body><h1>系统维护中</h1>请稍后再试。</body></html>").toUtf8(),
                {{"Content-Type", "text/html; charset=utf-8"}}};
    case BadAnswer::RandomBytes: {
        QByteArray bytes(4096, '\0');
        QRandomGenerator random(7);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        return {200, bytes, {{"Content-Type", "text/plain"}}};
    }
    case BadAnswer::CutShort:
        // The connection ends early and no length was promised: nothing tells the cut from the whole.
        usual.body = usual.body.left(usual.body.size() / 3);
        usual.withoutLength = true;
        return usual;
    case BadAnswer::WrongCharset: {
        // UTF-8 text under a label that says GBK, whatever the pack file is stored as.
        QStringDecoder decode(QStringDecoder::Utf8);
        QString text = decode(usual.body);
        if (decode.hasError())
            text = QStringDecoder(QStringDecoder::System)(usual.body);
        if (decode.hasError()) {
            QStringDecoder gbk("GB18030");
            text = gbk(usual.body);
        }
        usual.body = text.toUtf8();
        usual.headers = {{"Content-Type", "text/plain; charset=gbk"}};
        return usual;
    }
    case BadAnswer::Empty:
        return {200, {}, {{"Content-Type", "text/plain"}}};
    case BadAnswer::NotFound:
        return {404, "not found", {{"Content-Type", "text/plain"}}};
    case BadAnswer::Stalled:
        return {200, {}, {}, true};
    }
    return usual;
}

// Random class names compared as one name.
QString Comparable(QString code)
{
    static const QRegularExpression random("_[a-z][A-Z][a-z][0-9]{3}");
    return code.replace(random, "_RANDOM");
}

struct Server {
    TemplateServerFixture fixture;
    Server()
    {
        fixture.putPack();
        fixture.putFile("pics/poster.png", PngPicture(1600, 400));
        fixture.putFile("pics/layer.png", PngPicture(300, 120));
        fixture.putFile("pics/close.png", PngPicture(30, 20, Qt::red));
        fixture.putFile("pics/expand.png", PngPicture(44, 24, Qt::green));
    }
    QString picture(const QString &name) const { return fixture.serverAddress() + "/pics/" + name; }
    // The positioners' sample pictures come from this server; a stalled fetch gives up after a second.
    QStringList settingsLines(const QStringList &settings) const
    {
        return QStringList{"TemplateServer=" + fixture.serverAddress(), "HttpTimeoutSeconds=1",
                           "ClosableLayerSamplePoster=" + picture("poster.png"),
                           "ClosableLayerSampleImage=" + picture("layer.png"),
                           "ClosableLayerSampleLink=https://shop.example/",
                           "ClosableLayerSampleCloseButton=" + picture("close.png"),
                           "ClosableLayerSampleExpandButton=" + picture("expand.png"),
                           "VideoPosterSamplePoster=" + picture("poster.png")} +
               settings;
    }
    CliResult run(const Generator &generator, const QStringList &steps,
                  const QStringList &settings = {"TemplateFallback=1"}) const
    {
        return runIn(fixture.dataFolder(), generator, steps, settings);
    }
    // With a folder of its own for settings and saved inputs, a run may go beside another.
    CliResult runIn(const QString &folder, const Generator &generator, const QStringList &steps,
                    const QStringList &settings = {"TemplateFallback=1"}) const
    {
        const QString settingsFile = WriteSettingsFile(folder, settingsLines(settings), "trust.conf");
        return RunCli(QStringList{"--settings", settingsFile, "--data-dir", folder, generator.window} + steps);
    }
    std::future<CliResult> runBeside(const QString &folder, const Generator &generator, const QStringList &steps) const
    {
        return std::async(std::launch::async, [=, this] { return runIn(folder, generator, steps); });
    }
    // What the generation makes when the server answers well, as Comparable() gives it, and how often it asks
    // for each template file. Learnt once per generation for all the test functions.
    struct Good {
        QString code;
        QString messages;
        QHash<QByteArray, int> requests;
    };
    Good good(const Generator &generator) const
    {
        static QHash<QString, Good> learnt;
        if (!learnt.contains(generator.name)) {
            const qsizetype before = fixture.requestedPaths().size();
            const CliResult run = this->run(generator, generator.steps + QStringList{"--wait"});
            Good good{comparable(run.clipboard()), run.messageTexts().join('\n'), {}};
            for (const QString &path : fixture.requestedPaths().mid(before)) {
                if (path.startsWith("/ruanjian/"))
                    ++good.requests[path.toUtf8()];
            }
            learnt.insert(generator.name, good);
        }
        return learnt.value(generator.name);
    }
    // The code with what differs from server to server and from run to run (its address, the random class
    // names) written alike.
    QString comparable(const QString &code) const { return Comparable(QString(code).replace(fixture.serverAddress(), "SERVER")); }

    // Template requests are answered badly in turn: every request of the n-th generation gets the n-th bad
    // answer. How often a generation asks for each file is learnt from a good generation; the pictures come as
    // they are.
    void spoilTemplates(const Generator &generator)
    {
        auto perGeneration = std::make_shared<QHash<QByteArray, int>>(good(generator).requests);
        auto asked = std::make_shared<QHash<QByteArray, int>>();
        auto mutex = std::make_shared<QMutex>();
        fixture.server().setTransform([asked, perGeneration, mutex](const LoopbackServer::Request &request,
                                                                    LoopbackServer::Response usual) {
            if (!request.target.startsWith("/ruanjian/"))
                return usual;
            QMutexLocker lock(mutex.get());
            const int generation = (*asked)[request.target]++ / std::max(1, perGeneration->value(request.target));
            return Spoilt(badAnswers.value(generation % badAnswers.size()), std::move(usual));
        });
    }
};

QStringList Repeated(const QStringList &steps, qsizetype times)
{
    QStringList all;
    for (qsizetype i = 0; i < times; ++i)
        all << steps << "--wait";
    return all;
}

}  // namespace

// What comes from a template server is used only when it is the template: a server that answers badly never
// puts broken code on the clipboard with a success message, and the pack built into the program stands in.
class TemplateTrustTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void badAnswersGiveTheBuiltInCode_data() { generators(); }
    void badAnswersGiveTheBuiltInCode()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        const Generator generator{QTest::currentDataTag(), window, steps};
        Server server;
        const Server::Good good = server.good(generator);
        const QString expected = good.code;
        QVERIFY2(!expected.isEmpty(), qPrintable(good.messages));
        QVERIFY2(!good.messages.contains(builtInNote), "the server's own file was good");

        server.spoilTemplates(generator);
        const CliResult bad = server.run(generator, Repeated(steps, badAnswers.size()));
        const QStringList copies = bad.clipboardHistory();
        QCOMPARE(copies.size(), badAnswers.size());
        for (qsizetype i = 0; i < copies.size(); ++i)
            QVERIFY2(server.comparable(copies[i]) == expected, qPrintable(QString("bad answer %1").arg(i)));
        // The generations' messages are the last ones (an option may say something when it is set). Text under
        // a wrong label is read as what its bytes are when they are not in the named charset: then it is the
        // server's own template, rightly used without the note.
        const QStringList messages = bad.messageTexts().mid(bad.messageTexts().size() - badAnswers.size());
        QCOMPARE(messages.size(), badAnswers.size());
        for (qsizetype i = 0; i < messages.size(); ++i) {
            if (badAnswers[i] != BadAnswer::WrongCharset)
                QVERIFY2(messages[i].endsWith(builtInNote),
                         qPrintable(QString("bad answer %1: %2").arg(i).arg(messages[i])));
        }
    }

    // Without the fallback (a seller's own template server), a bad answer is a failed fetch: nothing copied.
    void withoutFallbackBadAnswersCopyNothing_data() { generators(); }
    void withoutFallbackBadAnswersCopyNothing()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        const Generator generator{QTest::currentDataTag(), window, steps};
        Server server;
        const QString expected = server.good(generator).code;
        QVERIFY(!expected.isEmpty());
        server.spoilTemplates(generator);
        const CliResult run = server.run(generator, Repeated(steps, badAnswers.size()), {"TemplateFallback=0"});
        // Only text under a wrong label may still be the template (read as what its bytes are); then it is
        // the exact code.
        const QStringList copies = run.clipboardHistory();
        QVERIFY(copies.size() <= 1);
        for (const QString &copy : copies)
            QCOMPARE(server.comparable(copy), expected);
        const QStringList messages = run.messageTexts().mid(run.messageTexts().size() - badAnswers.size());
        QCOMPARE(messages.size(), badAnswers.size());
        for (qsizetype i = 0; i < messages.size(); ++i) {
            const bool readByItsBytes = badAnswers[i] == BadAnswer::WrongCharset && !copies.isEmpty();
            QCOMPARE(messages[i] == unavailable, !readByItsBytes);
        }
    }

    // A server that is not there at all.
    void aServerThatIsDownGivesTheBuiltInCode()
    {
        Server server;
        const Generator generator = Generators().first();
        const QString expected = server.good(generator).code;
        QTemporaryDir scratch;
        const QString settings =
            WriteSettingsFile(scratch.path(), {"TemplateServer=http://127.0.0.1:9", "TemplateFallback=1"});
        const CliResult down = RunCli(QStringList{"--settings", settings, "--data-dir", server.fixture.dataFolder(),
                                                  generator.window} +
                                      generator.steps + QStringList{"--wait"});
        QCOMPARE(server.comparable(down.clipboard()), expected);
        QVERIFY2(down.messageTexts().value(0).endsWith(builtInNote), qPrintable(down.messageTexts().join('\n')));
    }

    // A slow server: the window shows that it waits, refuses a second click, never stalls, and the code comes
    // when the template does; a window closed first copies nothing.
    void aSlowServerKeepsTheWindowAnswering_data() { generators(); }
    void aSlowServerKeepsTheWindowAnswering()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        const Generator generator{QTest::currentDataTag(), window, steps};
        Server server;
        const QString trigger = steps.last();
        const QString expected = server.good(generator).code;
        server.fixture.server().setTransform([](const LoopbackServer::Request &request, LoopbackServer::Response usual) {
            if (request.target.startsWith("/ruanjian/"))
                usual.delayMs = 2000;
            return usual;
        });

        // A window closed while it waits copies nothing, also after the template came. That run waits out the
        // server's delay beside the watched one, with a folder of its own.
        QTemporaryDir closedFolder;
        std::future<CliResult> closing =
            server.runBeside(closedFolder.path(), generator, steps + QStringList{"--close", "--pause", "2500"});
        // The trigger's caption over the run, the window and the trigger while it waits, the trigger after it.
        const CliResult waited = server.run(generator, QStringList{"--watch", trigger} + steps +
                                                           Dump({trigger, window}) + QStringList{"--wait"});
        const CliResult closed = closing.get();
        QCOMPARE(server.comparable(waited.clipboard()), expected);
        QCOMPARE(waited.clipboardHistory().size(), 1);
        const QString caption = waited.watched(trigger).value(0);
        QCOMPARE(waited.watched(trigger), QStringList({caption, "正在获取模板…", caption}));
        QCOMPARE(waited.control(trigger).value("enabled").toBool(), false);
        QCOMPARE(waited.control(window).value("busy").toBool(), true);
        QCOMPARE(waited.control(window).value("waitCursor").toBool(), true);
        // A fetch on the window's thread would hold it for the server's whole delay; the benchmark measures the
        // stalls left against their 100 ms goal, which a shared test machine cannot time fairly.
        QVERIFY2(waited.report.value("longestStallMs").toInt() < 1000,
                 qPrintable(QString("longest stall %1 ms").arg(waited.report.value("longestStallMs").toInt())));

        QCOMPARE(closed.clipboardHistory(), QStringList());
        // What the steps said before the click (an option's note), and nothing of the generation.
        QCOMPARE(closed.messageTexts(), waited.messageTexts().mid(0, waited.messageTexts().size() - 1));
    }

    // The success window a generation opens comes when the template does: the driver's steps on its buttons wait
    // for it, as its user would, instead of failing on a button that is not there yet.
    void stepsOnTheSuccessWindowWaitForIt()
    {
        Server server;
        server.fixture.server().setTransform([](const LoopbackServer::Request &request, LoopbackServer::Response usual) {
            if (request.target.startsWith("/ruanjian/"))
                usual.delayMs = 1000;
            return usual;
        });
        const CliResult run = server.run({"drop-down", "DropdownNavTool", {}}, dropdownNav("专业版", false));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.clipboardHistory().size(), 2);
    }

private:
    static void generators()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        for (const Generator &generator : Generators())
            QTest::newRow(qPrintable(generator.name)) << generator.window << generator.steps;
    }
};

KELVANE_TEST_GUILESS_MAIN(TemplateTrustTest)
#include "TemplateTrustTest.moc"
