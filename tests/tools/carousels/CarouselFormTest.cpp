/*
 * Tests the general, custom and sidebar carousel windows. Most tests drive a window through
 * TemplateServerFixture::run with a script built from Set, Click and Dump steps, then read the
 * resulting CliResult: the dumped controls' visible, enabled, checked, text and currentIndex
 * values, the focused control, the message texts shown, the clipboard and the addresses opened. A
 * few tests instead create the window in this process with CreateTool to look at pixmaps, visible
 * line counts, the tab open at the moment a message is shown, and double clicks. Only controls
 * named in a Dump step can be read back from a run.
 */
#include "support/TestMain.h"
#include "support/TemplateServerFixture.h"
#include "platform/AppHooks.h"
#include "platform/doubles/RecordingServices.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

// Both guard texts are compared exactly against messageTexts, so a changed wording in the window
// breaks these tests.
const QString imageGuard = QStringLiteral("亲，请输入图片地址哦！不是图片代码！");
const QString contentGuard = QStringLiteral("亲，这里放代码形式内容哦！！");

// Each helper reads one key from the named control's dumped state; a control that the run did not
// dump cannot give the value these tests expect.
bool visible(const CliResult &run, const QString &name) { return run.control(name).value("visible").toBool(); }
bool enabled(const CliResult &run, const QString &name) { return run.control(name).value("enabled").toBool(); }
bool checked(const CliResult &run, const QString &name) { return run.control(name).value("checked").toBool(); }
QString text(const CliResult &run, const QString &name) { return run.control(name).value("text").toString(); }

}  // namespace

class CarouselFormTest final : public QObject {
    Q_OBJECT

private:
    RecordingMessages *m_messages = nullptr;

private Q_SLOTS:
    // One row per window with its expected opening state: an empty width means the width box
    // starts empty and editable, an empty focus means focus is not checked, and arrowSize is the
    // suffix inserted into the arrow picture names.
    void windowsOpenWithTheirDefaults_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("arrowSize");  // the pack's arrow pictures: "" or "-small"
        // The general carousel starts with the thumbnail radio as its indicator; the other two
        // windows start with the dot radio.
        QTest::newRow("general") << "GeneralCarouselTool"
                                 << "天猫淘宝通用轮播代码"
                                 << "缩略图轮播单选框"
                                 << "#ffffff"
                                 << "#ff0000"
                                 << ""
                                 << "轮播宽度编辑框"
                                 << "";
        QTest::newRow("custom") << "CustomCarouselTool"
                                << "天猫淘宝自定义轮播代码生成（切片、热点、嵌套）"
                                << "圆点轮播单选框"
                                << "#ffffff"
                                << "#ff0000"
                                << ""
                                << "轮播宽度编辑框"
                                << "";
        // The sidebar window starts with a fixed width of 190, grey colours, the smaller arrow
        // pictures and no focus to check.
        QTest::newRow("sidebar") << "SidebarCarouselTool"
                                 << "天猫淘宝侧边栏190轮播"
                                 << "圆点轮播单选框"
                                 << "#484848"
                                 << "#686868"
                                 << "190"
                                 << ""
                                 << "-small";
    }
    void windowsOpenWithTheirDefaults()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, indicator);
        QFETCH(QString, normal);
        QFETCH(QString, active);
        QFETCH(QString, width);
        QFETCH(QString, focus);
        QFETCH(QString, arrowSize);
        TemplateServerFixture fixture;
        // The dump names each control read below; the indicator column decides which radio is
        // dumped, since each window starts with a different one checked.
        const CliResult run = fixture.run(
            window, Dump({indicator, "三屏单选框", "左右轮播单选框", "箭头显示单选框", "正常颜色编辑框1",
                          "激活颜色编辑框1", "轮播宽度编辑框", "轮播时间编辑框", "轮播速度编辑框", "左箭头编辑框",
                          "右箭头编辑框", "固定层选择框1", "固定层居左单选框", "固定层宽度编辑框", "固定层高度编辑框",
                          "固定层距离中间编辑框", "固定层内容编辑框", "高级选择夹1", "缩略图宽度编辑框"}));
        // Exit code 0 marks a run whose script ran through; compare the code 2 in
        // sidebarHasNoEditionOrThumbnails.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), caption);
        for (const QString &radio : {indicator, QString("三屏单选框"), QString("左右轮播单选框"),
                                     QString("箭头显示单选框"), QString("固定层居左单选框")})
            QVERIFY2(checked(run, radio), qPrintable(radio));
        QCOMPARE(text(run, "正常颜色编辑框1"), normal);
        QCOMPARE(text(run, "激活颜色编辑框1"), active);
        QCOMPARE(text(run, "轮播宽度编辑框"), width);
        // The width box is editable exactly when it starts empty, so the sidebar's 190 cannot be
        // typed over, while the other two windows leave it open.
        QCOMPARE(enabled(run, "轮播宽度编辑框"), width.isEmpty());
        QCOMPARE(text(run, "轮播时间编辑框"), QString("5"));
        QCOMPARE(text(run, "轮播速度编辑框"), QString("0.5"));
        // With the pack served online the arrows start as its pictures there: short addresses the marketplace
        // keeps.
        const QString pictures = fixture.serverAddress() + "/ruanjian/2.2/img/";
        QCOMPARE(text(run, "左箭头编辑框"), pictures + "arrow-left" + arrowSize + ".png");
        QCOMPARE(text(run, "右箭头编辑框"), pictures + "arrow-right" + arrowSize + ".png");
        QCOMPARE(text(run, "缩略图宽度编辑框"), QString("130"));
        // The thumbnail width already holds 130 at start but stays hidden until the thumbnail
        // style is chosen.
        QVERIFY(!visible(run, "缩略图宽度编辑框"));
        // With the layer switched off at start, its width, height and content boxes are disabled
        // while the distance box stays enabled.
        QCOMPARE(text(run, "固定层选择框1"), QString("固定层已关闭"));
        QVERIFY(!checked(run, "固定层选择框1"));
        QVERIFY(!enabled(run, "固定层宽度编辑框"));
        QVERIFY(!enabled(run, "固定层高度编辑框"));
        QVERIFY(!enabled(run, "固定层内容编辑框"));
        QVERIFY(enabled(run, "固定层距离中间编辑框"));
        // Both windows open on the first tab of the advanced tab widget.
        QCOMPARE(run.control("高级选择夹1").value("currentIndex").toInt(), 0);
        if (!focus.isEmpty())
            QCOMPARE(run.focus(), focus);
    }

    // Without an online pack (the one built in) the arrows start as the built-in pictures, unless the settings
    // name the seller's own.
    void arrowsWithoutAnOnlinePack()
    {
        TemplateServerFixture fixture;
        // runWithBundledPack serves no pack online, so both arrows start as built-in data: SVG
        // pictures, and left and right must differ.
        const CliResult builtIn =
            fixture.runWithBundledPack("GeneralCarouselTool", Dump({"左箭头编辑框", "右箭头编辑框"}));
        QVERIFY(text(builtIn, "左箭头编辑框").startsWith("data:image/svg+xml,"));
        QVERIFY(text(builtIn, "右箭头编辑框") != text(builtIn, "左箭头编辑框"));
        // The third argument passes settings as key=value; CarouselLeftArrowUrl wins over the
        // online pack's picture.
        const CliResult own = fixture.run("GeneralCarouselTool", Dump({"左箭头编辑框"}),
                                          {"CarouselLeftArrowUrl=https://img.example/own-left.png"});
        QCOMPARE(text(own, "左箭头编辑框"), QString("https://img.example/own-left.png"));
    }

    // Each arrow box shows its picture: the built-in data: picture and the pack's own.
    void arrowBoxesShowTheirPictures()
    {
        // The window is not shown here; its preview label already holds the built-in arrow's
        // pixmap right after creation.
        std::unique_ptr<ToolWindow> window(CreateTool("GeneralCarouselTool"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        auto *preview = window->findChild<QLabel *>("左箭头预览");
        QVERIFY(preview);
        QVERIFY(!preview->pixmap().isNull());
        auto *box = window->findChild<QLineEdit *>("左箭头编辑框");
        box->setText("http://127.0.0.1:1/ruanjian/2.2/img/arrow-right.png");
        QCOMPARE(preview->pixmap().size(), QSize(14, 22));  // the arrow kept upright inside its 18x24 frame
        // Text that is not a picture leaves the preview with no pixmap instead of keeping the
        // previous one.
        box->setText("not a picture");
        QVERIFY(preview->pixmap().isNull());
    }

    void sidebarHasNoEditionOrThumbnails()
    {
        TemplateServerFixture fixture;
        // Dumping a control the window does not have ends the run with exit code 2, so these two
        // runs show that the sidebar window has neither the edition combo box nor the thumbnail
        // radio.
        QCOMPARE(fixture.run("SidebarCarouselTool", Dump({"旺铺版本组合框"})).exitCode, 2);
        QCOMPARE(fixture.run("SidebarCarouselTool", Dump({"缩略图轮播单选框"})).exitCode, 2);
    }

    void pictureAddressesRefuseCode_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("general") << "GeneralCarouselTool";
        QTest::newRow("sidebar") << "SidebarCarouselTool";
    }
    void pictureAddressesRefuseCode()
    {
        QFETCH(QString, window);
        TemplateServerFixture fixture;
        // An img tag typed into picture box 2 must bring the image guard exactly once and empty
        // that box, while a plain address in box 3 stays as typed.
        const CliResult run = fixture.run(window, Set("图片地址编辑框2", "<img src=\"https://img.example/a.jpg\">") +
                                                      Set("图片地址编辑框3", "https://img.example/b.jpg") +
                                                      Dump({"图片地址编辑框2", "图片地址编辑框3"}));
        QCOMPARE(run.messageTexts(), QStringList{imageGuard});
        QCOMPARE(text(run, "图片地址编辑框2"), QString());
        QCOMPARE(text(run, "图片地址编辑框3"), QString("https://img.example/b.jpg"));
        // Focus ends on box 3, the last box set, even though box 2 was the one refused.
        QCOMPARE(run.focus(), QString("图片地址编辑框3"));
        // Only focus is checked for this run; whether "a<b" raises the guard is not asserted.
        const CliResult last = fixture.run(window, Set("图片地址编辑框4", "a<b"));
        QCOMPARE(last.focus(), QString("图片地址编辑框4"));
    }

    // Any text in the custom slide box that is not markup is refused with the content guard and
    // the box is emptied, down to one letter or a lone line break; a map element is kept with no
    // message.
    void customContentMustBeCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("a first letter") << "a"
                                        << "" << QStringList{contentGuard};
        QTest::newRow("plain text") << "第一屏"
                                    << "" << QStringList{contentGuard};
        QTest::newRow("code") << "<map name=\"m\"></map>"
                              << "<map name=\"m\"></map>" << QStringList{};
        QTest::newRow("a line break is content too") << "\n"
                                                     << "" << QStringList{contentGuard};
    }
    void customContentMustBeCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QStringList, messages);
        TemplateServerFixture fixture;
        const CliResult run =
            fixture.run("CustomCarouselTool", Set("自定义轮播内容编辑框1", typed) + Dump({"自定义轮播内容编辑框1"}));
        QCOMPARE(run.messageTexts(), messages);
        QCOMPARE(text(run, "自定义轮播内容编辑框1"), kept);
        // Focus stays in the slide box whether its text was kept or refused.
        QCOMPARE(run.focus(), QString("自定义轮播内容编辑框1"));
    }

    void fixedLayerSwitch()
    {
        TemplateServerFixture fixture;
        const QStringList layerBoxes{"固定层宽度编辑框", "固定层高度编辑框", "固定层距离中间编辑框", "固定层内容编辑框",
                                     "固定层选择框1"};
        // The carousel height is set before the layer is switched on, so switching on copies 400
        // into the layer height box.
        const CliResult on = fixture.run("GeneralCarouselTool",
                                         Set("轮播高度编辑框", "400") + Set("固定层选择框1", "1") + Dump(layerBoxes));
        QCOMPARE(text(on, "固定层选择框1"), QString("固定层已开启"));
        QVERIFY(enabled(on, "固定层宽度编辑框"));
        QVERIFY(enabled(on, "固定层距离中间编辑框"));
        QVERIFY(enabled(on, "固定层内容编辑框"));
        // While on, the layer height box is disabled because it follows the carousel height, and
        // focus moves to the layer width box.
        QVERIFY(!enabled(on, "固定层高度编辑框"));
        QCOMPARE(text(on, "固定层高度编辑框"), QString("400"));
        QCOMPARE(on.focus(), QString("固定层宽度编辑框"));

        // While on, the layer follows the carousel's height; switched off, its boxes keep their text.
        const CliResult off =
            fixture.run("GeneralCarouselTool", Set("固定层选择框1", "1") + Set("固定层宽度编辑框", "200") +
                                                   Set("轮播高度编辑框", "450") + Set("固定层选择框1", "0") +
                                                   Set("轮播高度编辑框", "500") + Dump(layerBoxes));
        // Trace: the layer is on when the height becomes 450, so the layer height shows 450; after
        // switching off, the height change to 500 does not reach it, and the width keeps 200.
        QCOMPARE(text(off, "固定层选择框1"), QString("固定层已关闭"));
        QCOMPARE(text(off, "固定层高度编辑框"), QString("450"));
        QCOMPARE(text(off, "固定层宽度编辑框"), QString("200"));
        // The first four entries are the layer boxes without the switch; switched off, all four
        // are disabled, including the distance box that was enabled when the window opened.
        for (const QString &box : layerBoxes.mid(0, 4))
            QVERIFY2(!enabled(off, box), qPrintable(box));
    }

    // Each row lists the boxes the clear button must empty, boxes it must leave filled, and the
    // control that must have focus afterwards.
    void clearButtons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("focus");
        // Picture and poster link boxes for slides 1 and 5 stand for the first and last rows of
        // the slide table.
        const QStringList rows{"图片地址编辑框1", "图片地址编辑框5", "海报链接编辑框1", "海报链接编辑框5"};
        QTest::newRow("general")
            << "GeneralCarouselTool"
            << QStringList{"轮播宽度编辑框", "轮播高度编辑框", "正常颜色编辑框1", "激活颜色编辑框1"} + rows
            << QStringList{"左箭头编辑框", "轮播时间编辑框", "轮播速度编辑框", "固定层距离中间编辑框"}
            << "轮播宽度编辑框";
        QTest::newRow("custom") << "CustomCarouselTool"
                                << QStringList{"轮播宽度编辑框", "轮播高度编辑框", "自定义轮播内容编辑框1",
                                               "自定义轮播内容编辑框5"}
                                << QStringList{"正常颜色编辑框1", "右箭头编辑框", "轮播时间编辑框", "缩略图地址编辑框2",
                                               "固定层距离中间编辑框"}
                                << "轮播宽度编辑框";
        QTest::newRow("sidebar") << "SidebarCarouselTool"
                                 << QStringList{"轮播高度编辑框", "正常颜色编辑框1", "激活颜色编辑框1"} + rows
                                 << QStringList{"左箭头编辑框", "轮播速度编辑框"} << "轮播高度编辑框";
    }
    void clearButtons()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, emptied);
        QFETCH(QStringList, kept);
        QFETCH(QString, focus);
        TemplateServerFixture fixture;
        const bool custom = window == "CustomCarouselTool";
        // The custom carousel's thumbnail boxes can be typed in once thumbnails are chosen.
        QStringList steps = custom ? Set("缩略图轮播单选框", "1") : QStringList{};
        for (const QString &box : emptied + kept)
            steps << Set(box, box.contains("内容") ? "<p>x</p>" : "x");
        // Slide 3 is chosen after filling, so the clear click also has to bring the slide list
        // back.
        if (custom)
            steps << Set("自定义轮播列表框1", "第三屏");
        const CliResult run = fixture.run(window, steps + Click("清空轮播代码按钮") +
                                                      Dump(emptied + kept + QStringList{"轮播宽度编辑框"}));
        for (const QString &box : emptied)
            QVERIFY2(text(run, box).isEmpty(), qPrintable(box));
        for (const QString &box : kept)
            QVERIFY2(!text(run, box).isEmpty(), qPrintable(box));
        // The sidebar width returns to its fixed 190 after clearing instead of staying empty.
        if (window == "SidebarCarouselTool")
            QCOMPARE(text(run, "轮播宽度编辑框"), QString("190"));
        QCOMPARE(run.focus(), focus);
        // Clearing puts nothing on the clipboard; the report's clipboard value stays null.
        QVERIFY(run.report.value("clipboard").isNull());
        if (custom) {
            // After choosing slide 3, clearing sets both the slide list and the slide tab back to
            // index 0 and moves focus as in the first run.
            const CliResult again = fixture.run(window, Set("自定义轮播列表框1", "第三屏") + Click("清空轮播代码按钮") +
                                                            Dump({"自定义轮播列表框1", "高级选择夹2"}));
            QCOMPARE(again.control("自定义轮播列表框1").value("currentIndex").toInt(), 0);
            QCOMPARE(again.control("高级选择夹2").value("currentIndex").toInt(), 0);
            QCOMPARE(again.focus(), focus);
        }
    }

    void customSlideEditor()
    {
        TemplateServerFixture fixture;
        // Choosing slide 3 in the list turns the slide tab to index 2 and focuses that slide's
        // content box; the thumbnail box of that slide stays hidden without the thumbnail style.
        const CliResult chosen =
            fixture.run("CustomCarouselTool", Set("自定义轮播列表框1", "第三屏") +
                                                  Dump({"高级选择夹2", "自定义轮播列表框1", "缩略图地址编辑框3"}));
        QCOMPARE(chosen.control("高级选择夹2").value("currentIndex").toInt(), 2);
        QCOMPARE(chosen.control("自定义轮播列表框1").value("currentIndex").toInt(), 2);
        QCOMPARE(chosen.focus(), QString("自定义轮播内容编辑框3"));
        QVERIFY(!visible(chosen, "缩略图地址编辑框3"));

        // The thumbnail style opens slide 1 with its thumbnail box; other slides show theirs when chosen.
        const CliResult thumbnails = fixture.run(
            "CustomCarouselTool", Set("自定义轮播列表框1", "第三屏") + Set("缩略图轮播单选框", "1") +
                                      Dump({"高级选择夹2", "缩略图地址编辑框1", "缩略图地址标签1", "缩略图大小标签1"}) +
                                      Set("自定义轮播列表框1", "第四屏") + Dump({"缩略图地址编辑框4"}));
        // Choosing slide 4 after the thumbnail style shows its thumbnail box, and slide 1's labels
        // carry its number and the 130x50 size text.
        QCOMPARE(thumbnails.control("缩略图地址编辑框4").value("visible").toBool(), true);
        QCOMPARE(text(thumbnails, "缩略图地址标签1"), QString("缩略图地址1"));
        QCOMPARE(text(thumbnails, "缩略图大小标签1"), QString("（130x50）"));

        // Choosing the thumbnail style while slide 3 is open turns the slide tab back to index 0,
        // so slide 1's thumbnail box and size label are the ones shown.
        const CliResult first =
            fixture.run("CustomCarouselTool", Set("自定义轮播列表框1", "第三屏") + Set("缩略图轮播单选框", "1") +
                                                  Dump({"高级选择夹2", "缩略图地址编辑框1", "缩略图大小标签1"}));
        QCOMPARE(first.control("高级选择夹2").value("currentIndex").toInt(), 0);
        QVERIFY(visible(first, "缩略图地址编辑框1"));
        QVERIFY(visible(first, "缩略图大小标签1"));

        // Choosing the dot style after thumbnails hides the thumbnail box of slide 1 again.
        const CliResult dots =
            fixture.run("CustomCarouselTool",
                        Set("缩略图轮播单选框", "1") + Set("圆点轮播单选框", "1") + Dump({"缩略图地址编辑框1"}));
        QVERIFY(!visible(dots, "缩略图地址编辑框1"));
    }

    // The slide and layer editors show several lines of code, wrapped, in the window's given size; the thumbnail
    // row takes one line from the slide editor, not most of it.
    void customEditorsHaveRoomAndWrap()
    {
        // The window is shown and exposed because visible line counts depend on the laid-out
        // viewport height.
        std::unique_ptr<ToolWindow> window(CreateTool("CustomCarouselTool"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Lines shown is the viewport height divided by the line spacing in whole lines; for
        // example a 130-pixel viewport with 17-pixel spacing shows 7.
        const auto linesShown = [](QPlainTextEdit *box) {
            return box->viewport()->height() / box->fontMetrics().lineSpacing();
        };
        auto *slide = window->findChild<QPlainTextEdit *>("自定义轮播内容编辑框1");
        auto *layer = window->findChild<QPlainTextEdit *>("固定层内容编辑框");
        QVERIFY(slide && layer);
        QCOMPARE(slide->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(layer->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY2(linesShown(slide) >= 6, qPrintable(QString::number(linesShown(slide))));
        // Showing the thumbnail row must still leave at least 4 lines in the slide editor.
        window->findChild<QAbstractButton *>("缩略图轮播单选框")->click();
        QCoreApplication::processEvents();
        QVERIFY2(linesShown(slide) >= 4, qPrintable(QString::number(linesShown(slide))));
        // Index 1 of the first tab widget holds the layer editor, which must show at least 8 lines
        // once that tab is open.
        window->findChild<QTabWidget *>("高级选择夹1")->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY2(linesShown(layer) >= 8, qPrintable(QString::number(linesShown(layer))));
        // None of these changes may grow the window past its given size.
        QCOMPARE(window->size(), QSize(754, 462));
    }

    void linksOpenTheirAddresses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("setting");
        QTest::newRow("layer help") << "GeneralCarouselTool"
                                    << "添加悬浮固定层不会用标签"
                                    << "CarouselLayerHelpUrl";
        QTest::newRow("sidebar preview") << "SidebarCarouselTool"
                                         << "查看预览效果标签"
                                         << "SidebarPreviewUrl";
    }
    void linksOpenTheirAddresses()
    {
        QFETCH(QString, window);
        QFETCH(QString, link);
        QFETCH(QString, setting);
        TemplateServerFixture fixture;
        // Without the setting, clicking the link shows a message that no address is set.
        const CliResult unset = fixture.run(window, Click(link));
        QCOMPARE(unset.messageTexts(), QStringList{"该网址尚未设置"});
        // With the setting passed in, the first address opened is exactly the setting's value.
        const CliResult set = fixture.run(window, Click(link), {setting + "=https://help.example/carousel"});
        QCOMPARE(set.report.value("opened").toArray().first().toString(), QString("https://help.example/carousel"));
    }

    // In-process: what a message box sees of the window at the moment it is shown.
    void tabOpensBeforeOrAfterTheMessage_data()
    {
        // Each row empties one layer input and gives the message expected, the tab index seen when
        // the message is shown, and the tab index afterwards.
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("tabWhenShown");
        QTest::addColumn<int>("tabAfter");
        // For layer width and distance the message is shown while the first tab is still open and
        // the layer tab opens after it; for layer content the tab opens first.
        QTest::newRow("layer width: message, then tab") << "固定层宽度编辑框"
                                                        << "请输入固定层宽度" << 0 << 1;
        QTest::newRow("layer distance: message, then tab") << "固定层距离中间编辑框"
                                                           << "请输入固定层距离中间" << 0 << 1;
        QTest::newRow("layer content: tab, then message") << "固定层内容编辑框"
                                                          << "请输入固定层内容" << 1 << 1;
    }
    void tabOpensBeforeOrAfterTheMessage()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        QFETCH(int, tabWhenShown);
        QFETCH(int, tabAfter);
        // The recorder is installed before CreateTool, and a raw pointer to it is kept after
        // ownership moves into Services.
        auto messages = std::make_unique<RecordingMessages>();
        RecordingMessages *recorder = messages.get();
        Services::install(std::move(messages));

        std::unique_ptr<ToolWindow> window(CreateTool("GeneralCarouselTool"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        auto *tabs = window->findChild<QTabWidget *>("高级选择夹1");
        int tabWhenMessage = -1;
        // The callback captures the current tab index at the moment each message is shown, not
        // after generation returns.
        recorder->onShow = [&](const Message &) { tabWhenMessage = tabs->currentIndex(); };
        window->findChild<QLineEdit *>("轮播宽度编辑框")->setText("950");
        window->findChild<QLineEdit *>("轮播高度编辑框")->setText("400");
        // Width and height are filled before the layer is switched on, so generation gets as far
        // as the layer inputs.
        window->findChild<QAbstractButton *>("固定层选择框1")->click();
        window->findChild<QLineEdit *>("固定层宽度编辑框")->setText("200");
        window->findChild<QLineEdit *>("固定层距离中间编辑框")->setText("10");
        window->findChild<QPlainTextEdit *>("固定层内容编辑框")->setPlainText("<i/>");
        QWidget *box = window->findChild<QWidget *>(emptied);
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->clear();
        else
            qobject_cast<QPlainTextEdit *>(box)->clear();
        // The first tab is open before generating, so each row begins from the same tab.
        tabs->setCurrentIndex(0);

        window->findChild<QPushButton *>("点击生成轮播按钮1")->click();
        // Exactly one message is shown, naming the single emptied layer input.
        QCOMPARE(recorder->shown().size(), 1);
        QCOMPARE(recorder->shown().first().text, message);
        QCOMPARE(tabWhenMessage, tabWhenShown);
        QCOMPARE(tabs->currentIndex(), tabAfter);

        // Asked for a first-tab input while the layer tab is open, the user is taken back to it.
        window->findChild<QLineEdit *>("轮播时间编辑框")->clear();
        // The layer tab is still open from the previous click, so the message is seen with tab 1
        // and the window then turns back to tab 0, where the emptied input is.
        window->findChild<QPushButton *>("点击生成轮播按钮1")->click();
        QCOMPARE(recorder->shown().last().text, QString("请轮播时间"));
        QCOMPARE(tabWhenMessage, 1);
        QCOMPARE(tabs->currentIndex(), 0);
    }

    void doubleClickEmptiesCustomContent()
    {
        // The recorder is installed in place of the message service before the window is created.
        Services::install(std::make_unique<RecordingMessages>());
        std::unique_ptr<ToolWindow> window(CreateTool("CustomCarouselTool"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *content = window->findChild<QPlainTextEdit *>("自定义轮播内容编辑框1");
        content->setPlainText("<p>slide</p>");
        // A double click in the viewport empties the slide box, and the box's tooltip carries the
        // hint text.
        QTest::mouseDClick(content->viewport(), Qt::LeftButton);
        QCOMPARE(content->toPlainText(), QString());
        QCOMPARE(content->toolTip(), QString("双击清空！"));
    }
};

KELVANE_TEST_MAIN(CarouselFormTest)
#include "CarouselFormTest.moc"
