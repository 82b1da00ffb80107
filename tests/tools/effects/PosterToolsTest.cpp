/*
 * Checks the pendant poster and home video poster tools with scripted runs. The pendant tool runs
 * against a TemplateServerFixture. That fixture serves either a "|"-joined word list, so the
 * copied text lists the substituted values in the tool's order, or small HTML snippets that test
 * how a carousel slide is cut down to one link. Effect images come from PendantEffectUrlN settings
 * passed with each run. The video tool needs no template: videoCode rebuilds its expected HTML
 * from the eight values, and a settings file supplies the player address that appears in it.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"
#include "support/TemplateServerFixture.h"

#include <QJsonArray>
#include <QTest>

using namespace kelvane::testing;

namespace {

// The message, title and icon expected when a template cannot be fetched or, on the carousel path,
// holds no usable link.
const QString unavailable =
    Shown(QStringLiteral("模板获取失败，请检查网络后重试！"), QStringLiteral("提示！"), QStringLiteral("exclamation"));
const QString pendantButton = QStringLiteral("全屏飘雪代码生成按钮1");
// The success message for the module path; carouselSuccess is the one for a custom carousel slide.
const QString moduleSuccess = Shown(QStringLiteral("将代码粘贴到自定义模块吧！"), QStringLiteral("复制成功！"));
const QString carouselSuccess = Shown(QStringLiteral("将代码粘贴到自定义轮播功能吧！"), QStringLiteral("复制成功！"));

// The pendant poster's words in the tool's order.
const QString pendantWords = QStringLiteral("宽度|高度|海报图片地址|点击链接地址|上间距|下间距|偏移值|FLASH挂件");

// Sets the height, the first poster address and the first link, in that order.
QStringList pendant(const QString &height, const QString &poster, const QString &link)
{
    return Set("高度编辑框", height) + Set("海报图片地址编辑框1", poster) + Set("宝贝链接地址编辑框1", link);
}

const QString videoButton = QStringLiteral("生成视频代码按钮2");
// Ordered to match video's values and videoCode's %1 to %8. The same index picks the prompt in
// homeVideo_data.
const char *const videoBoxes[] = {"视频海报宽度编辑框", "视频海报高度编辑框", "视频宽度编辑框",     "视频高度编辑框",
                                  "视频顶部编辑框",     "视频左边编辑框",     "视频海报地址编辑框", "视频地址编辑框"};

// values.value(i) returns an empty string for an index past the end, so a short list leaves the
// remaining boxes empty.
QStringList video(const QStringList &values)
{
    QStringList steps;
    for (int i = 0; i < 8; ++i)
        steps << Set(QString::fromUtf8(videoBoxes[i]), values.value(i));
    return steps + Click(videoButton);
}

QString videoCode(const QStringList &v)
{
    // The markers take the values in box order: %5, the top box, goes into margin-top; %6, the
    // left box, into margin-left; %7, the poster address, becomes the background; and %8 becomes
    // src. The pluginspage address must equal the FlashPlayerDownloadUrl that homeVideo writes.
    return QString("<div data-title=\"Kelvane海报视频代码生成器 QQ908172635\" style=\"height:%2px;\">\r\n"
                   "   <div class=\"footer-more-trigger sn-simple-logo\" style=\"width:%1px;height:%2px;left:50%;"
                   "top:auto;border:none;padding:0;\">\r\n"
                   "      <div class=\"footer-more-trigger sn-simple-logo\" style=\"width:%1px;height:%2px;"
                   "left:-960px;top:auto;border:none;padding:0;background:url(%7);\">\r\n"
                   "         <div style=\"width:%3px;height:%4px;margin-left:%6px;margin-top:%5px;\">\r\n"
                   "            <embed allowscriptaccess=\"never\" flashvars=\"scene=taobao_shop\" width=\"%3\" "
                   "height=\"%4\" pluginspage=\"https://player.example/get\" quality=\"high\" src=\"%8\" "
                   "type=\"application/x-shockwave-flash\" wmode=\"transparent\">\r\n"
                   "            </embed>\r\n"
                   "         </div>\r\n"
                   "      </div>\r\n"
                   "   </div>\r\n"
                   "</div>\r\n")
        .arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

}  // namespace

class PosterToolsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pendantPoster_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("code");
        // Basic edition with spacing 10 gives a lower figure of 500 - 10 = 490 and an offset of
        // 1060. With no effect radio chosen, the first effect's URL is the last field.
        QTest::newRow("basic edition 1920 × 500, spacing 10: 490 and 1060, effect 1")
            << Set("旺铺版本组合框", "基础版") + pendant("500", "poster.jpg", "https://shop.example/")
            << QStringList{"PendantEffectUrl1=data:image/svg+xml,snow"}
            << "1920|500|poster.jpg|https://shop.example/|10|490|1060|data:image/svg+xml,snow";
        // An empty width is accepted and copied as empty, and the offset then comes out as 0; the
        // lower figure is 300 - 10 = 290. This radio reads PendantEffectUrl10.
        QTest::newRow("the width is not required; the tenth effect")
            << Set("宽度编辑框", "") + Set("荧火光单选框1", "1") + pendant("300", "p", "l")
            << QStringList{"PendantEffectUrl10=fireflies.svg"} << "|300|p|l|10|290|0|fireflies.svg";
        // The second petals radio reads PendantEffectUrl4. Tmall with spacing 20 gives 400 - 20 =
        // 380 and an offset of 960.
        QTest::newRow("Tmall, spacing 20, the second petals")
            << Set("旺铺版本组合框", "天猫版") + Set("消除间距组合框", "20") + Set("花瓣单选框2", "1") +
                   pendant("400", "p", "l")
            << QStringList{"PendantEffectUrl4=petals2.svg"} << "1920|400|p|l|20|380|960|petals2.svg";
    }
    void pendantPoster()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, settings);
        QFETCH(QString, code);
        TemplateServerFixture fixture;
        fixture.putTemplate("quanping_flash.txt", pendantWords);
        const CliResult run = fixture.run("FlashPendantPosterTool", steps + ClickAndWait(pendantButton), settings);
        QCOMPARE(ShownMessages(run), QStringList{moduleSuccess});
        QCOMPARE(run.clipboard(), code);
    }

    // For a carousel slide only the first whole link is copied, whatever the case of its tags.
    void pendantCarouselCut_data()
    {
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<QStringList>("clipboard");
        QTest::addColumn<QString>("message");
        // The cut runs from <A to its closing </A>, fills the placeholder and copies the tags as
        // lower-case a; the later <a>2</a> is dropped.
        QTest::newRow("the link") << "<div><A href=\"点击链接地址\"><span>FLASH挂件</span></A><a>2</a></div>"
                                  << QStringList{"<a href=\"l\"><span>fx</span></a>"} << carouselSuccess;
        // Without an opening tag followed by a closing one, no cut can be made, so the failure
        // message is shown and nothing is copied.
        QTest::newRow("no link at all") << "<div>海报图片地址</div>" << QStringList{} << unavailable;
        QTest::newRow("a link never closed") << "<div><a href=\"点击链接地址\"></div>" << QStringList{} << unavailable;
        QTest::newRow("a closing tag before the only opening")
            << "<div></a><a href=\"点击链接地址\"></div>" << QStringList{} << unavailable;
    }
    void pendantCarouselCut()
    {
        QFETCH(QString, templateText);
        QFETCH(QStringList, clipboard);
        QFETCH(QString, message);
        TemplateServerFixture fixture;
        fixture.putTemplate("quanping_flash.txt", templateText);
        const CliResult run = fixture.run(
            "FlashPendantPosterTool", Set("选择框_自定义轮播", "1") + pendant("500", "p", "l") + ClickAndWait(pendantButton),
            {"PendantEffectUrl1=fx"});
        QCOMPARE(ShownMessages(run), QStringList{message});
        // The test checks clipboardHistory rather than clipboard, so a row that expects nothing
        // also proves no copy was made at any point.
        QCOMPARE(run.clipboardHistory(), clipboard);
    }

    void pendantChecksAndClear_data()
    {
        AddToolRunColumns();
        QTest::newRow("height") << ClickAndWait(pendantButton) << QStringList{} << QStringList{Shown("请输入高度")}
                                << "高度编辑框" << QStringList{};
        QTest::newRow("poster") << pendant("5", "", "l") + ClickAndWait(pendantButton) << QStringList{}
                                << QStringList{Shown("请输入图片地址")} << "海报图片地址编辑框1" << QStringList{};
        QTest::newRow("link") << pendant("5", "p", "") + ClickAndWait(pendantButton) << QStringList{}
                              << QStringList{Shown("请输入链接地址")} << "宝贝链接地址编辑框1" << QStringList{};
        // Clear empties the height, poster and link and focuses the height box, but the width
        // stays at 1920.
        QTest::newRow("clear keeps the width")
            << pendant("5", "p", "l") + Click("清空代码按钮") +
                   Dump({"高度编辑框", "海报图片地址编辑框1", "宝贝链接地址编辑框1", "宽度编辑框"})
            << QStringList{} << QStringList{} << "高度编辑框"
            << QStringList{"高度编辑框=", "海报图片地址编辑框1=", "宝贝链接地址编辑框1=", "宽度编辑框=1920"};
        // Changing the edition keeps the width at 1920 and leaves the focus on the edition box.
        QTest::newRow("the width stays on an edition change")
            << Set("旺铺版本组合框", "基础版") + Dump({"宽度编辑框"}) << QStringList{} << QStringList{}
            << "旺铺版本组合框" << QStringList{"宽度编辑框=1920"};
    }
    void pendantChecksAndClear() { CompareToolRun("FlashPendantPosterTool"); }

    // Both the module path and the carousel path must fail the same way when no template is
    // served.
    void pendantTemplateMissing_data()
    {
        QTest::addColumn<QString>("carousel");
        QTest::newRow("module") << "0";
        QTest::newRow("carousel") << "1";
    }
    void pendantTemplateMissing()
    {
        QFETCH(QString, carousel);
        TemplateServerFixture fixture;
        const CliResult run =
            fixture.run("FlashPendantPosterTool",
                        Set("选择框_自定义轮播", carousel) + pendant("500", "p", "l") + ClickAndWait(pendantButton));
        QCOMPARE(ShownMessages(run), QStringList{unavailable});
        QVERIFY(run.report.value("clipboard").isNull());
    }

    void homeVideo_data()
    {
        AddToolRunColumns();
        const QString success = Shown("生成并复制成功！快CTRL+V粘贴到店铺吧！");
        const QStringList values{"1920", "600", "480", "270", "50", "700", "poster.jpg", "https://v.example/a.swf"};
        const QStringList other{"990", "400", "320", "240", "10", "20", "p2.jpg", "b.swf?x=1"};
        // The second run gives the code for the second values, so each click fills a fresh
        // template.
        QTest::newRow("main path, then a second generation from the untouched template")
            << video(values) + video(other) << QStringList{videoCode(values), videoCode(other)}
            << QStringList{success, success} << videoButton << QStringList{};
        // The .swf check is case-sensitive: movie.SWF is refused with an error icon, and the
        // address box is emptied and focused.
        QTest::newRow("SWF in capitals is refused")
            << video({"1", "2", "3", "4", "5", "6", "p", "movie.SWF"}) + Dump({"视频地址编辑框"}) << QStringList{}
            << QStringList{Shown("您的视频地址不是SWF后缀链接哦！", "警告！", "error")} << "视频地址编辑框"
            << QStringList{"视频地址编辑框="};
        const QString names[] = {"请输入海报宽度",     "请输入海报高度",   "请输入视频宽度", "请输入视频高度",
                                 "请输入视频顶部距离", "请输入视频左距离", "请输入海报地址", "请输入视频地址"};
        // One row per box: its value is cleared, the row is named after the expected prompt, and
        // the focus must land on that box.
        for (int i = 0; i < 8; ++i) {
            QStringList missing = values;
            missing[i].clear();
            QTest::newRow(qPrintable(names[i])) << video(missing) << QStringList{} << QStringList{Shown(names[i])}
                                                << QString::fromUtf8(videoBoxes[i]) << QStringList{};
        }
        // A single click into the video address box empties what was typed there.
        QTest::newRow("a click into the video box empties it")
            << Set("视频地址编辑框", "a.swf") + Click("视频地址编辑框") + Dump({"视频地址编辑框"}) << QStringList{}
            << QStringList{} << "视频地址编辑框" << QStringList{"视频地址编辑框="};
        QTest::newRow("clear empties all eight and focuses the poster width")
            << Set("视频海报宽度编辑框", "1") + Set("视频海报地址编辑框", "p") + Click("清除视频代码按钮1") +
                   Dump({"视频海报宽度编辑框", "视频海报地址编辑框"})
            << QStringList{} << QStringList{} << "视频海报宽度编辑框"
            << QStringList{"视频海报宽度编辑框=", "视频海报地址编辑框="};
    }
    void homeVideo()
    {
        TemplateServerFixture fixture;
        // The settings file sits in the fixture's data folder and supplies the player address that
        // videoCode expects.
        const QString settings =
            WriteSettingsFile(fixture.dataFolder(), {"FlashPlayerDownloadUrl=https://player.example/get"});
        CompareToolRun("HomeVideoPosterTool", {"--settings", settings});
    }

    void uploadSiteNotSetIsSaid()
    {
        // No settings are given, so the upload address is unset. The plain message text is
        // checked, and the opened list must stay empty.
        const CliResult run = RunCli({"HomeVideoPosterTool", "--click", "点击上传视频按钮2"});
        QCOMPARE(run.messageTexts(), QStringList{"该网址尚未设置"});
        QVERIFY(run.report.value("opened").toArray().isEmpty());
    }
};

KELVANE_TEST_GUILESS_MAIN(PosterToolsTest)
#include "PosterToolsTest.moc"
