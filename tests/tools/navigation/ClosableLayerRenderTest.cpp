/*
 * Renders a page holding the tool's two outputs, a whole layer and a carousel fragment, and checks
 * where their parts land and that pressing the carousel arrows closes and reopens the layer. The
 * tool is run twice through TemplateServerFixture with the same box values. Its clipboards are
 * pasted between pageHead, the preview runtime and pageTail, and the page is loaded into a
 * RenderedPage. pageTail's script reads each .J_TWidget's carousel record and element rectangles
 * into JSON, which report() parses. The widgets must report ready before the first reading, and
 * each arrow press must settle before the next reading.
 */
#include "support/TestMain.h"
#include "support/PackFiles.h"
#include "support/RenderedPage.h"
#include "core/PreviewPage.h"
#include "support/TemplateServerFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

// The marketplace's borrowed classes as its page gives them (a stand-in of ours), and the preview's widget
// runtime: the marketplace's Carousel, whose next and previous arrows close and open the layer.
const char *const pageHead = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
body{margin:0;background:#eeeeee;}
.footer-more-trigger,.sn-simple-logo{position:absolute;left:7px;top:9px;width:88px;height:20px;padding:5px;
border:3px solid #00ff00;}
</style></head><body>)";

// kelvaneCarousel looks up the runtime's record for a widget element, so this script needs the
// preview runtime loaded before it, and busy is true while an animation is held; kelvaneReport
// gives one entry per .J_TWidget in document order: the widget, its parent, the first descendant
// whose class contains _box, and the next and previous arrows reported as close and expand.
const char *const pageTail = R"(<script>
function kelvaneCarousel(widget) {
  var made = kelvaneWidgets.widgets.filter(function (w) { return w.element === widget; })[0].widget;
  return { current: made.activeIndex, next: made.nextBtn, prev: made.prevBtn, busy: !!made.anim };
}
// An arrow pressed as a mouse presses it: the library switches on mousedown.
function kelvanePress(index, arrow) {
  var c = kelvaneCarousel(document.querySelectorAll('.J_TWidget')[index]);
  c[arrow].dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
  c[arrow].dispatchEvent(new MouseEvent('mouseup', { bubbles: true }));
  c[arrow].dispatchEvent(new MouseEvent('click', { bubbles: true }));
  return 'ok';
}
function kelvaneRect(element) {
  var r = element.getBoundingClientRect();
  // Shown: painted on top at its own centre (a panel scrolled out of the carousel's view is not).
  var hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
  return { x: r.x, y: r.y, width: r.width, height: r.height,
           shown: !!hit && (hit === element || element.contains(hit)) };
}
function kelvaneReport() {
  return JSON.stringify(Array.from(document.querySelectorAll('.J_TWidget')).map(function (widget) {
    var c = kelvaneCarousel(widget);
    return { root: kelvaneRect(widget), holder: kelvaneRect(widget.parentElement), current: c.current,
             layer: kelvaneRect(widget.querySelector('[class*="_box"]')), close: kelvaneRect(c.next),
             expand: kelvaneRect(c.prev) };
  }));
}
</script></body></html>)";

// The pack's real template is served to the tool, so the markup rendered here is the one users
// get.
QString packTemplate() { return PackText("ruanjian/2.2/guanbiceng_daima.txt"); }

}  // namespace

// The closable layer pasted into a page: it stands where its boxes say, closes and comes back; the fragment
// fills a carousel's fixed layer.
class ClosableLayerRenderTest final : public QObject {
    Q_OBJECT

    QJsonArray report(RenderedPage &page, const QString &script = {})
    {
        // The optional script runs first and the report runs last, so the page's answer is the
        // report's JSON, parsed as an array with one object per widget.
        return QJsonDocument::fromJson(page.run(script + ";kelvaneReport()").toUtf8()).array();
    }

private Q_SLOTS:
    void layerClosesAndComesBack()
    {
        // Serves the template under guanbiceng_daima.txt, the name the tool fetches.
        TemplateServerFixture fixture;
        fixture.putTemplate("guanbiceng_daima.txt", packTemplate());
        // Both runs pass these same four settings, so the two outputs differ only by the fragment
        // box.
        const QStringList settings{"ClosableLayerSamplePoster=", "ClosableLayerSampleImage=",
                                   "ClosableLayerSampleCloseButton=", "ClosableLayerSampleExpandButton="};
        // Shared box values: the four picture addresses, the button option, and the close and
        // expand offsets that the layout checks below depend on.
        const QStringList common = Set("编辑框_关闭层图片", "https://img.example/layer.jpg") +
                                   Set("编辑框_关闭按钮图片", "https://img.example/close.png") +
                                   Set("编辑框_展开按钮图片", "https://img.example/open.png") +
                                   Set("背景海报地址编辑框", "https://img.example/poster.jpg") +
                                   Set("组合框_按钮", "分开按钮") + Set("编辑框_关闭按钮距海报左", "574") +
                                   Set("编辑框_关闭按钮距海报顶", "0") + Set("编辑框_展开按钮距海报左", "10") +
                                   Set("编辑框_展开按钮距海报顶", "20");
        // Whole layer: boxes set, a wait, the generate click and another wait, leaving the code on
        // the clipboard.
        const CliResult whole = fixture.run(
            "ClosableLayerTool", common + QStringList{"--wait"} + Click("按钮_点击生成可关闭代码") + QStringList{"--wait"}, settings);
        // Fragment: the same steps with 轮播专用选择框1 ticked, which yields the code for a carousel's
        // fixed layer.
        const CliResult fragment = fixture.run(
            "ClosableLayerTool",
            common + Set("轮播专用选择框1", "1") + QStringList{"--wait"} + Click("按钮_点击生成可关闭代码") +
                QStringList{"--wait"},
            settings);
        // Both runs must have copied code before it is pasted.
        QVERIFY(!whole.clipboard().isEmpty());
        QVERIFY(!fragment.clipboard().isEmpty());

        QString page = QString::fromUtf8(pageHead);
        // The whole layer sits in a 950 px centred box, so the poster reaching x 0 below shows
        // that the code spreads to full width. The fixed layer's inline style zeroes the border
        // and padding that pageHead gives these classes and sets the size to 300 × 200, so a
        // fragment that fills it measures exactly that.
        page += "<div style=\"position:relative;width:950px;margin:0 auto 10px;\">" + whole.clipboard() + "</div>";
        // A carousel's fixed layer, as the carousels write it.
        page += "<div style=\"position:relative;width:950px;height:400px;margin:0 auto;\">"
                "<div class=\"footer-more-trigger mallNav-others sn-simple-logo\" style=\"width:300px;height:200px;"
                "border:0;padding:0;right:auto;z-index:99;top:30px;left:100px;\">" +
                fragment.clipboard() + "</div></div>";
        // The runtime goes before pageTail, whose helpers read its kelvaneWidgets records.
        page += kelvane::PreviewRuntime() + QString::fromUtf8(pageTail);
        QTemporaryDir dir;
        // A 1920 px wide view matches the poster width, so a full-width poster begins at the
        // window's left edge.
        RenderedPage rendered(QSize(1920, 1200));
        // The page is written into the temporary folder and loaded from there; dir is declared
        // first, so it is destroyed after rendered.
        QVERIFY(rendered.load(page, dir.filePath("page.html")));
        // Reading before the runtime is ready would find no widget records for kelvaneCarousel.
        QVERIFY(rendered.waitFor("!!(window.kelvaneWidgets && kelvaneWidgets.ready)"));
        // An empty error list means every widget was built without a recorded failure.
        QCOMPARE(rendered.run("JSON.stringify(kelvaneWidgets.errors)"), QString("[]"));

        QJsonArray layers = report(rendered);
        // One widget from each pasted output, in page order, with the whole layer first.
        QCOMPARE(layers.size(), 2);
        // The whole layer: 612 × 220 at 460, 50 of the full-width poster, which starts at the window's left; the
        // widget spans the poster, so that buttons placed outside the layer still show.
        QJsonObject layer = layers[0].toObject();
        // Here root names the layer box, not the widget; the widget's own rectangle is
        // layer["root"].
        const QJsonObject root = layer["layer"].toObject();
        const QJsonObject poster = layer["holder"].toObject();
        QCOMPARE(poster["x"].toDouble(), 0.0);
        QCOMPARE(poster["width"].toDouble(), 1920.0);
        QCOMPARE(layer["root"].toObject()["width"].toDouble(), 1920.0);
        QCOMPARE(layer["root"].toObject()["height"].toDouble(), 600.0);
        // The layer box lands at the layer offsets the tool wrote: 460 across from the poster's
        // left edge and 50 down from its top.
        QCOMPARE(root["x"].toDouble(), 460.0);
        QCOMPARE(root["y"].toDouble(), poster["y"].toDouble() + 50);
        QCOMPARE(root["width"].toDouble(), 612.0);
        QCOMPARE(root["height"].toDouble(), 220.0);
        // The close offsets were set to 574 and 0, so the close button lands at 460 + 574 = 1034
        // on the layer's top edge, 38 px wide.
        QCOMPARE(layer["close"].toObject()["x"].toDouble(), 460.0 + 574);
        QCOMPARE(layer["close"].toObject()["y"].toDouble(), root["y"].toDouble());
        QCOMPARE(layer["close"].toObject()["width"].toDouble(), 38.0);
        // Open state: the close arrow is hit at its centre and the expand arrow is not.
        QVERIFY(layer["close"].toObject()["shown"].toBool());
        QVERIFY(!layer["expand"].toObject()["shown"].toBool());

        // Closed: the expand button shows at its own offset; expanded again: the layer is back.
        rendered.run("kelvanePress(0, 'next')");
        // Pressing next moves the carousel to panel 1; the wait holds until the index has changed
        // and no animation runs, so the rectangles are read after the slide ends.
        QVERIFY(rendered.waitFor("kelvaneCarousel(document.querySelectorAll('.J_TWidget')[0]).current === 1 && "
                                 "!kelvaneCarousel(document.querySelectorAll('.J_TWidget')[0]).busy"));
        layer = report(rendered)[0].toObject();
        QCOMPARE(layer["current"].toInt(), 1);
        QVERIFY(!layer["close"].toObject()["shown"].toBool());
        QVERIFY(layer["expand"].toObject()["shown"].toBool());
        // The expand offsets of 10 and 20 place the button at 470 across and 20 below the open
        // layer's top; root still holds the rectangle read before closing.
        QCOMPARE(layer["expand"].toObject()["x"].toDouble(), 460.0 + 10);
        QCOMPARE(layer["expand"].toObject()["y"].toDouble(), root["y"].toDouble() + 20);
        // Pressing prev returns to panel 0, and the close arrow shows again.
        rendered.run("kelvanePress(0, 'prev')");
        QVERIFY(rendered.waitFor("kelvaneCarousel(document.querySelectorAll('.J_TWidget')[0]).current === 0 && "
                                 "!kelvaneCarousel(document.querySelectorAll('.J_TWidget')[0]).busy"));
        layer = report(rendered)[0].toObject();
        QCOMPARE(layer["current"].toInt(), 0);
        QVERIFY(layer["close"].toObject()["shown"].toBool());

        // The fragment fills the fixed layer it is pasted into.
        const QJsonObject inFixed = layers[1].toObject();
        // The fragment's widget takes its fixed layer's corner and its 300 × 200 size, and its
        // close button keeps the 574 offset from that corner; these values come from the first
        // report, which no press touched.
        QCOMPARE(inFixed["root"].toObject()["x"].toDouble(), inFixed["holder"].toObject()["x"].toDouble());
        QCOMPARE(inFixed["root"].toObject()["y"].toDouble(), inFixed["holder"].toObject()["y"].toDouble());
        QCOMPARE(inFixed["root"].toObject()["width"].toDouble(), 300.0);
        QCOMPARE(inFixed["root"].toObject()["height"].toDouble(), 200.0);
        QCOMPARE(inFixed["close"].toObject()["x"].toDouble(), inFixed["root"].toObject()["x"].toDouble() + 574);
    }
};

// Supplies main for the test class; the .moc include follows because Q_OBJECT is declared in this
// source file.
KELVANE_TEST_MAIN(ClosableLayerRenderTest)
#include "ClosableLayerRenderTest.moc"
