/*
 * Drives the VideoPosterPositioner window against a template server that also serves test
 * pictures, and checks that the generated code takes its values from the boxes and the measured
 * poster. Server puts the template and pictures when it is built and passes the sample poster's
 * address as a setting. Each run therefore first loads that 1600 by 400 picture, and the steps
 * start with a wait so the load ends before anything is set or clicked. Rows cover box
 * corrections, required-field messages, the autoplay and style rewrites of the video address, and
 * posters that load or fail. Further tests check that quick address changes fetch only the last
 * one and that an empty template is reported.
 */
#include "support/TestMain.h"
#include "TestPictures.h"
#include "support/TemplateServerFixture.h"

#include <QDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("VideoPosterPositioner");
const QString generate = QStringLiteral("点击生成定位视频海报按钮");
// Used as a step before and after the others, so loads and clicks have finished before the run is
// read.
const QStringList wait{"--wait"};

// Each placeholder in its own slot, so that the order and the values show.
const QString shape = "a=视频海报宽度;b=视频海报高度;c=视频宽度;d=视频高度;e=视频海报地址;f=视频地址;g=视频左边距;"
                      "h=视频上边距;i=偏移值";

// A template server that also serves the pictures, the sample poster pointing at one of them.
struct Server {
    TemplateServerFixture fixture;
    Server()
    {
        // The template sits in the path the tool fetches; unusableTemplateIsReported overwrites it
        // with empty bytes.
        fixture.putFile("ruanjian/1.9/haibao_shipin.txt", shape.toUtf8());
        // Its size gives the expected a=1600 and b=400, and i=800 is half of that width.
        fixture.putFile("pics/poster.png", PngPicture(1600, 400));
        fixture.putFile("pics/wide.png", PngPicture(2400, 700));
        fixture.putFile("pics/small.png", PngPicture(800, 300));
        // HTML bytes under a ".png" name, so the fetch succeeds but holds no picture.
        fixture.putFile("pics/not-a-picture.png", "<html>nothing to see</html>");
        // About four bytes a pixel, so roughly 640,000 bytes, well over the 100,000-byte body cap
        // one row sets.
        fixture.putFile("pics/noisy.png", NoisyPngPicture(400, 400));
    }
    // Builds the full address of a served picture, which the tests type into the poster box or
    // compare with the clipboard.
    QString picture(const QString &name) const { return fixture.serverAddress() + "/pics/" + name; }
    CliResult run(const QStringList &steps, const QStringList &settings = {}) const
    {
        // The sample-poster setting comes first, and a row's own settings, such as the body cap,
        // are added after it.
        return fixture.run(tool, steps, QStringList{"VideoPosterSamplePoster=" + picture("poster.png")} + settings);
    }
};

}  // namespace

class VideoPosterPositionerTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codeFollowsTheBoxes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("code");
        // Only the initial wait runs, so every value is the window's default or the measured
        // poster.
        QTest::newRow("as the window opens: the poster measured")
            << wait
            << "a=1600;b=400;c=350;d=300;e=POSTER;f=https://player.example.com/play/u/1/p/2/e/6/t/7/1.swf;g=460;"
               "h=50;i=800";
        // Width 1921 gives an offset of 960.5. The video address contains the g placeholder's
        // text, yet it is not replaced when g is filled later.
        QTest::newRow("odd width gives a half; a later word inside the video address stays as typed")
            << wait + Set("定位海报宽度编辑框", "1921") + Set("视频地址编辑框", "https://v.example/视频左边距.swf") +
                   Set("视频距离海报左边编辑框", "12") + Set("视频距离海报顶边编辑框", "34")
            << "a=1921;b=400;c=350;d=300;e=POSTER;f=https://v.example/视频左边距.swf;g=12;h=34;i=960.5";
        // 1920 gives 960 with no fraction, and "400px" is passed through with its unit.
        QTest::newRow("960 for 1920, sizes typed with units")
            << wait + Set("定位海报宽度编辑框", "1920") + Set("定位视频宽度编辑框", "400px") +
                   Set("定位视频高度编辑框", "200")
            << "a=1920;b=400;c=400px;d=200;e=POSTER;f=https://player.example.com/play/u/1/p/2/e/6/t/7/1.swf;"
               "g=460;h=50;i=960";
    }
    void codeFollowsTheBoxes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, code);
        Server server;
        // The window measures its sample poster first; a click before it has would be refused.
        const CliResult run = server.run(wait + steps + Click(generate) + wait);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        // The template's POSTER slot holds the served sample poster's address.
        QCOMPARE(run.clipboardHistory(), QStringList{QString(code).replace("POSTER", server.picture("poster.png"))});
        QCOMPARE(ShownMessages(run), QStringList{Shown("生成并复制成功！")});
    }

    void boxesAndMessages_data()
    {
        AddToolRunColumns();
        const QString outside = Shown("视频不能超过海报范围哦！");
        // Emptying the left box shows the out-of-range message and writes 100 back.
        QTest::newRow("an emptied left puts 100 back")
            << wait + Set("视频距离海报左边编辑框", "") + Dump({"视频距离海报左边编辑框"}) << QStringList()
            << QStringList{outside} << "视频距离海报左边编辑框" << QStringList{"视频距离海报左边编辑框=100"};
        // A negative top shows the same message and writes 50 back.
        QTest::newRow("a negative top puts 50 back")
            << wait + Set("视频距离海报顶边编辑框", "-5") + Dump({"视频距离海报顶边编辑框"}) << QStringList()
            << QStringList{outside} << "视频距离海报顶边编辑框" << QStringList{"视频距离海报顶边编辑框=50"};
        // " 7" counts as outside too, so it is reset to 100 like an empty box.
        QTest::newRow("a leading blank is before the edge too")
            << wait + Set("视频距离海报左边编辑框", " 7") + Dump({"视频距离海报左边编辑框"}) << QStringList()
            << QStringList{outside} << "视频距离海报左边编辑框" << QStringList{"视频距离海报左边编辑框=100"};
        // A large left value is kept and shows no message.
        QTest::newRow("no upper bound") << wait + Set("视频距离海报左边编辑框", "99999") +
                                               Dump({"视频距离海报左边编辑框"})
                                        << QStringList() << QStringList() << "视频距离海报左边编辑框"
                                        << QStringList{"视频距离海报左边编辑框=99999"};
        // Both the address and the height are emptied, yet the message names the height and focus
        // lands on its box, so the height is checked before the address.
        QTest::newRow("required: the first empty box in order")
            << wait + Set("视频地址编辑框", "") + Set("定位视频高度编辑框", "") + Click(generate) << QStringList()
            << QStringList{Shown("请输入视频高度")} << "定位视频高度编辑框" << QStringList();
        QTest::newRow("required: poster width")
            << wait + Set("定位海报宽度编辑框", "") + Click(generate) << QStringList()
            << QStringList{Shown("请输入海报宽度")} << "定位海报宽度编辑框" << QStringList();
        // Switching autoplay on turns the default address's "p/2" into "p/1". The dump is taken
        // before the style change, which leaves focus on the style box.
        QTest::newRow("autoplay on and off, styles")
            << wait + Set("自动播放视频选择框", "1") + Dump({"视频地址编辑框"}) + Set("视频样式组合框", "样式二")
            << QStringList() << QStringList() << "视频样式组合框"
            << QStringList{"视频地址编辑框=https://player.example.com/play/u/1/p/1/e/6/t/7/1.swf"};
        // Both "t/7" and "t/5" end as "t/1", and "p/3/e" survives turning autoplay on and off.
        QTest::newRow("style one turns t/7 into t/1, autoplay off without p/1/e changes nothing")
            << wait + Set("视频地址编辑框", "x/p/3/e/t/7/t/5") + Set("视频样式组合框", "样式一") +
                   Set("自动播放视频选择框", "1") + Set("自动播放视频选择框", "0") + Dump({"视频地址编辑框"})
            << QStringList() << QStringList() << "视频样式组合框" << QStringList{"视频地址编辑框=x/p/3/e/t/1/t/1"};
        // "x/t/1/t/8" becomes "x/t/7/t/7": each "t/" segment takes 7.
        QTest::newRow("style two turns t/1 into t/7")
            << wait + Set("视频地址编辑框", "x/t/1/t/8") + Set("视频样式组合框", "样式二") + Dump({"视频地址编辑框"})
            << QStringList() << QStringList() << "视频样式组合框" << QStringList{"视频地址编辑框=x/t/7/t/7"};
    }
    void boxesAndMessages()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, clipboardHistory);
        QFETCH(QStringList, messages);
        QFETCH(QString, focus);
        QFETCH(QStringList, dumped);
        Server server;
        const CliResult run = server.run(steps);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.clipboardHistory(), clipboardHistory);
        QCOMPARE(ShownMessages(run), messages);
        QCOMPARE(run.focus(), focus);
        // Only the texts named by Dump steps are compared, as "name=text" pairs.
        QCOMPARE(DumpedTexts(steps, run), dumped);
    }

    // A poster that loads sets the size boxes and the bars; one that fails leaves the last poster and the boxes.
    void posterLoads_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("acrossEnabled");
        QTest::addColumn<bool>("downEnabled");
        const QStringList none;
        // Bigger than the view both ways, so both scroll bars turn on.
        QTest::newRow("wider and taller than the view") << "wide.png" << none << "2400"
                                                        << "700" << true << true;
        QTest::newRow("inside the view: both bars off") << "small.png" << none << "800"
                                                        << "300" << false << false;
        // A failed fetch keeps the sample poster's sizes and its bar states: across on, down off.
        QTest::newRow("missing: boxes kept") << "missing.png" << none << "1600"
                                             << "400" << true << false;
        QTest::newRow("no picture in the bytes") << "not-a-picture.png" << none << "1600"
                                                 << "400" << true << false;
        // The noisy picture exceeds this cap, so it fails like a missing one.
        QTest::newRow("over the body cap") << "noisy.png" << QStringList{"HttpMaxBodyBytes=100000"} << "1600"
                                           << "400" << true << false;
        QTest::newRow("empty address") << "" << none << "1600"
                                       << "400" << true << false;
    }
    void posterLoads()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, settings);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(bool, acrossEnabled);
        QFETCH(bool, downEnabled);
        Server server;
        // The second wait lets the load finish before the boxes and bars are dumped.
        const QStringList steps = wait + Set("海报地址编辑框", address.isEmpty() ? "" : server.picture(address)) +
                                  wait +
                                  Dump({"定位海报宽度编辑框", "定位海报高度编辑框", "横向滚动条1", "纵向滚动条2"});
        const CliResult run = server.run(steps, settings);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.control("定位海报宽度编辑框")["text"].toString(), width);
        QCOMPARE(run.control("定位海报高度编辑框")["text"].toString(), height);
        QCOMPARE(run.control("横向滚动条1")["enabled"].toBool(), acrossEnabled);
        QCOMPARE(run.control("纵向滚动条2")["enabled"].toBool(), downEnabled);
        // No row, including a failed load, is expected to show a message.
        QCOMPARE(run.messageTexts(), QStringList());
        // The data folder must stay empty, so no downloaded file is left behind.
        QVERIFY(QDir(server.fixture.dataFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // Addresses typed one after another load only the last; the window was busy until it had.
    void quickChangesFetchTheLastAddress()
    {
        Server server;
        // The three addresses are set with no wait between them.
        const CliResult run =
            server.run(wait + Set("海报地址编辑框", server.picture("small.png")) +
                       Set("海报地址编辑框", server.picture("missing.png")) +
                       Set("海报地址编辑框", server.picture("wide.png")) + wait + Dump({"定位海报宽度编辑框"}));
        QCOMPARE(run.control("定位海报宽度编辑框")["text"].toString(), QString("2400"));
        // Only the sample poster and the last address are requested; small.png and missing.png are
        // never fetched.
        QCOMPARE(server.fixture.requestedPaths(), (QStringList{"/pics/poster.png", "/pics/wide.png"}));
    }

    void unusableTemplateIsReported()
    {
        Server server;
        // An empty template counts as unusable, the same as one that cannot be fetched.
        server.fixture.putFile("ruanjian/1.9/haibao_shipin.txt", "");
        const CliResult run = server.run(wait + Click(generate) + wait);
        QCOMPARE(ShownMessages(run), QStringList{Shown("模板获取失败，请检查网络后重试！", "提示！", "exclamation")});
        QCOMPARE(run.clipboardHistory(), QStringList());
    }
};

KELVANE_TEST_MAIN(VideoPosterPositionerTest)
#include "VideoPosterPositionerTest.moc"
