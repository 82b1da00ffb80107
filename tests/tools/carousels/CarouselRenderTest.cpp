/*
 * Builds two copies of each generated carousel into one browser page and checks their layout and
 * how they turn. Each data row drives a carousel tool through command-line steps and clicks its
 * generate button twice. The two clipboard entries are wrapped in one page column between pageHead
 * and pageTail, and the preview runtime is spliced in before the tail script. The tail script's
 * kelvaneCarousels getter and kelvaneReport give the test the widgets and a JSON report of their
 * rectangles, settings and stacking. After the report is checked, a hover on the first carousel's
 * second trigger must turn only that carousel, which is confirmed by sampling colours in a painted
 * image.
 */
#include "support/TestMain.h"
#include "support/TemplateServerFixture.h"
#include "support/RenderedPage.h"
#include "core/PreviewPage.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>

using namespace kelvane::testing;

namespace {

// Indexed by slide number minus one, both for the picture files and for the colour probes after
// the hover, so a row can use at most five slides; the sidebar row uses all five.
const char *const slideColours[] = {"#3a7bd5", "#e67e22", "#27ae60", "#8e44ad", "#c0392b"};

// What the marketplace's page brings: its classes with a position of their own (and padding, border, size and
// place that the code must override, a stand-in of ours), and the preview's widget runtime (the marketplace's
// Carousel). The carousels are held still after they start, so that only the test's pointer turns them.
const char *const pageHead = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
body{margin:0;background:#eeeeee;}
.footer-more-trigger,.sn-simple-logo{position:absolute;left:7px;top:9px;width:88px;height:20px;padding:5px;
border:3px solid #00ff00;}
</style></head><body>)";

// The getter builds the carousel list on its first read, caches it and stops each carousel's own
// timer at that moment; it needs kelvaneWidgets to exist, so it is read only after the ready wait.
// The text "<script>\n// Read once" is the anchor the test replaces to insert the runtime ahead of
// this script, so it must stay exactly as written. In the report, classCounts counts matches
// across the whole document, painted is the children of the current panel's last element child,
// and topmost hit-tests an element's centre with elementFromPoint.
const char *const pageTail = R"(<script>
// Read once the runtime has started.
var kelvaneMade = null;
Object.defineProperty(window, 'kelvaneCarousels', { get: function () {
  return kelvaneMade || (kelvaneMade = kelvaneWidgets.widgets.filter(function (w) { return w.type === 'Carousel'; }).map(function (w) {
    var c = w.widget;
    if (c.stop) c.stop();
    return { widget: w.element, config: w.config, triggers: Array.from(c.triggers), panels: Array.from(c.panels),
             prev: c.prevBtn, next: c.nextBtn, get current() { return c.activeIndex; }, busy: function () { return !!c.anim; } };
  }));
} });
function kelvaneRect(element) {
  var r = element.getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height };
}
function kelvaneReport() {
  return JSON.stringify(window.kelvaneCarousels.map(function (c) {
    var count = function (cls) { return document.querySelectorAll('.' + cls).length; };
    var painted = c.panels[c.current].lastElementChild;
    var topmost = function (element) {
      var r = element.getBoundingClientRect();
      var hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
      return hit === element || element.contains(hit);
    };
    return {
      classCounts: [count(c.config.navCls), count(c.config.contentCls), count(c.config.prevBtnCls),
                    count(c.config.nextBtnCls)],
      effect: c.config.effect, interval: c.config.interval, duration: c.config.duration,
      widget: kelvaneRect(c.widget), panels: c.panels.length,
      triggers: c.triggers.map(kelvaneRect), painted: Array.from(painted.children).map(kelvaneRect),
      triggersOnTop: c.triggers.map(topmost),
      layer: c.widget.querySelector('.mallNav-others') ? kelvaneRect(c.widget.querySelector('.mallNav-others')) : null,
      layerOnTop: c.widget.querySelector('.mallNav-others') ? topmost(c.widget.querySelector('.mallNav-others')) : false,
      arrows: [c.prev, c.next].map(function (arrow) {
        var rect = kelvaneRect(arrow);
        rect.display = getComputedStyle(arrow).display;
        rect.onTop = topmost(arrow);
        return rect;
      })
    };
  }));
}
</script></body></html>)";

// Writes an SVG of the given size, filled with the slide's colour and showing its number in white,
// and returns it as a file URL. For slide 2 at 950 by 400 the file is slide2_950x400.svg, filled
// #e67e22, with text 133 pixels high (400 / 3 in integers). When the file cannot be opened nothing
// is written, but the URL is still returned.
QString pictureFile(const QDir &dir, int slide, int width, int height)
{
    const QString name = QString("slide%1_%2x%3.svg").arg(slide).arg(width).arg(height);
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(
            QString(
                "<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %1 %2'><rect width='%1' "
                "height='%2' fill='%3'/><text x='50%' y='60%' font-size='%4' text-anchor='middle' "
                "fill='white'>%5</text></svg>")
                .arg(width)
                .arg(height)
                .arg(slideColours[slide - 1])
                .arg(height / 3)
                .arg(slide)
                .toUtf8());
    }
    return QUrl::fromLocalFile(file.fileName()).toString();
}

}  // namespace

class CarouselRenderTest final : public QObject {
    Q_OBJECT

private:
    // Holds the pictures written in the data slot and the page files, and lives as long as the
    // test object, so the pictures still exist when each row runs.
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Each row gives the tool, its steps, the slide count, the column width the code is placed in,
    // the view width, whether the indicators are thumbnails, the expected indicator colours and
    // the side the layer should lie on.
    void generatedCarouselsWorkOnAPage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("slides");
        QTest::addColumn<int>("column");  // the page column the module stands in
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<bool>("thumbnails");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("layerSide");  // 0: no layer; -1: left of the centre line; 1: right of it

        const QDir dir(m_dir.path());
        // Sets each slide's picture box and link box; each picture is written at the carousel's
        // own size, so slide i paints slideColours[i - 1].
        auto pictures = [&](int count, int width, int height) {
            QStringList steps;
            for (int i = 1; i <= count; ++i)
                steps << Set(QString("图片地址编辑框%1").arg(i), pictureFile(dir, i, width, height))
                      << Set(QString("海报链接编辑框%1").arg(i), QString("https://shop.example/%1").arg(i));
            return steps;
        };
        // Switches the layer on, picks the side radio, and sets width 120 and distance 300; the
        // layer checks expect exactly these two numbers.
        auto layer = [](const char *side) {
            return Set("固定层选择框1", "1") + Set(side, "1") + Set("固定层宽度编辑框", "120") +
                   Set("固定层距离中间编辑框", "300") +
                   Set("固定层内容编辑框", "<div style=\"height:100%;background:#222222;\"></div>");
        };
        QTest::newRow("general, dots, 950 wide")
            << "GeneralCarouselTool"
            << Set("圆点轮播单选框", "1") + Set("轮播宽度编辑框", "950") + Set("轮播高度编辑框", "400") +
                   pictures(3, 950, 400) + layer("固定层居左单选框")
            << 3 << 950 << 1200 << false << "#ffffff"
            << "#ff0000" << -1;
        // The carousel is 1920 wide in a 990 column on a 1400 view, so it spills past the screen;
        // this row exercises the clamp in probeOf and the on-screen checks on the arrows. Its
        // normal colour is set, so the expected normal colour is the one set here.
        QTest::newRow("general, thumbnails, full width on a narrow screen")
            << "GeneralCarouselTool"
            << Set("四屏单选框", "1") + Set("旺铺版本组合框", "天猫版") + Set("轮播宽度编辑框", "1920") +
                   Set("轮播高度编辑框", "500") + Set("正常颜色编辑框1", "#dddddd") + pictures(4, 1920, 500) +
                   layer("固定层居右单选框")
            << 4 << 990 << 1400 << true << "#dddddd"
            << "#ff0000" << 1;
        // Two slides of custom HTML, each 300 pixels tall in its slide's colour and holding a map
        // element named m1 or m2; only the active colour is set.
        QStringList custom = Set("两屏单选框", "1") + Set("方块轮播单选框", "1") + Set("轮播宽度编辑框", "790") +
                             Set("轮播高度编辑框", "300") + Set("激活颜色编辑框1", "#ffcc00");
        for (int i = 1; i <= 2; ++i) {
            custom << Set(QString("自定义轮播内容编辑框%1").arg(i),
                          QString("<div style=\"height:300px;background:%1;\"><map name=\"m%2\"></map></div>")
                              .arg(slideColours[i - 1])
                              .arg(i));
        }
        QTest::newRow("custom, squares") << "CustomCarouselTool" << custom << 2 << 790 << 1000 << false << "#ffffff"
                                         << "#ffcc00" << 0;
        // No colours and no width are set, so the expected colours are the ones the sidebar tool
        // starts with.
        QTest::newRow("sidebar, dots") << "SidebarCarouselTool"
                                       << Set("五屏单选框", "1") + Set("轮播高度编辑框", "300") + pictures(5, 190, 300)
                                       << 5 << 190 << 400 << false << "#484848"
                                       << "#686868" << 0;
    }
    void generatedCarouselsWorkOnAPage()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(int, slides);
        QFETCH(int, column);
        QFETCH(int, viewWidth);
        QFETCH(bool, thumbnails);
        QFETCH(QString, normal);
        QFETCH(QString, active);
        QFETCH(int, layerSide);

        TemplateServerFixture fixture;
        // Clicking generate twice with the same settings yields two codes in the clipboard
        // history, and there must be exactly two.
        const CliResult run =
            fixture.runWithBundledPack(window, steps + ClickAndWait("点击生成轮播按钮1") + ClickAndWait("点击生成轮播按钮1"));
        const QStringList codes = run.clipboardHistory();
        QCOMPARE(codes.size(), 2);

        // Two carousels of the same settings in one page column, one below the other.
        QString page = QString::fromUtf8(pageHead);
        // Each code gets its own relatively positioned div of the column width, centred, with 40
        // pixels below it, so both copies share one page and every generated class name must stay
        // unique across them.
        for (const QString &code : codes)
            page += QString("<div style=\"position:relative;width:%1px;margin:0 auto 40px;\">%2</div>")
                        .arg(column)
                        .arg(code);
        page += QString::fromUtf8(pageTail);
        // The page file name comes from the row tag, with spaces turned into underscores and
        // commas dropped: "general, dots, 950 wide" becomes general_dots_950_wide.html. The
        // screenshot at the end reuses this base name.
        const QString pagePath =
            m_dir.filePath(QString(QTest::currentDataTag()).replace(' ', '_').remove(',') + ".html");
        // The view is the row's width by 1150 pixels; that width also bounds the arrow checks
        // below.
        RenderedPage rendered(QSize(viewWidth, 1150));
        // The runtime goes in just before the tail script, so kelvaneWidgets exists by the time
        // the getter and the report use it.
        page.replace("<script>\n// Read once", kelvane::PreviewRuntime() + "<script>\n// Read once");
        QVERIFY(rendered.load(page, pagePath));
        // Waits for the runtime to report ready, then requires an empty error list.
        QVERIFY(rendered.waitFor("!!(window.kelvaneWidgets && kelvaneWidgets.ready)"));
        QCOMPARE(rendered.run("JSON.stringify(kelvaneWidgets.errors)"), QString("[]"));
        // This is the first read of kelvaneCarousels: it caches the list and stops both carousels,
        // so from here on only the test's hover turns them.
        QCOMPARE(rendered.run("String(kelvaneCarousels.length)"), QString("2"));

        // The report is taken once, before the hover, and its rectangles are reused below to place
        // the pixel probes.
        const QJsonArray carousels = QJsonDocument::fromJson(rendered.run("kelvaneReport()").toUtf8()).array();
        QCOMPARE(carousels.size(), 2);
        for (const QJsonValue &value : carousels) {
            const QJsonObject carousel = value.toObject();
            // Each carousel's parts are found once in the whole page: the other one never takes them.
            QCOMPARE(carousel["classCounts"].toArray(), (QJsonArray{1, 1, 1, 1}));
            // Both codes must carry these settings: the scrolling effect, an interval of 5 and a
            // duration of 0.5, none of which any row sets.
            QCOMPARE(carousel["effect"].toString(), QString("scrollx"));
            QCOMPARE(carousel["interval"].toInt(), 5);
            QCOMPARE(carousel["duration"].toDouble(), 0.5);
            QCOMPARE(carousel["panels"].toInt(), slides);
            const QJsonArray triggers = carousel["triggers"].toArray();
            const QJsonArray painted = carousel["painted"].toArray();
            QCOMPARE(triggers.size(), slides);
            QCOMPARE(painted.size(), slides);
            // The widget's triggers lie exactly over the indicator row each slide paints, and on top of it.
            for (int k = 0; k < slides; ++k) {
                for (const char *side : {"x", "y", "width", "height"})
                    QCOMPARE(triggers[k].toObject()[side].toDouble(), painted[k].toObject()[side].toDouble());
                QVERIFY(carousel["triggersOnTop"].toArray()[k].toBool());
            }
            const QJsonObject widget = carousel["widget"].toObject();
            // The first trigger must end above the widget's bottom edge and start less than 80
            // pixels above it. For a widget from y 0 to 400, the trigger's top must be over 320
            // and its bottom under 400.
            const double bottom = widget["y"].toDouble() + widget["height"].toDouble();
            QVERIFY(triggers[0].toObject()["y"].toDouble() + triggers[0].toObject()["height"].toDouble() < bottom);
            QVERIFY(triggers[0].toObject()["y"].toDouble() > bottom - 80);
            if (layerSide == 0) {
                QVERIFY(carousel["layer"].isNull());
            } else {
                // The layer lies over the carousel, as tall as it, the given distance beside the centre line.
                const QJsonObject layer = carousel["layer"].toObject();
                // A left layer is measured by its right edge and a right layer by its left edge.
                // With a widget at x 225 and width 950, the centre line is 700, so a left layer
                // must end at 400 and a right one must start at 1000.
                const double centreLine = widget["x"].toDouble() + widget["width"].toDouble() / 2;
                const double edge =
                    layerSide < 0 ? layer["x"].toDouble() + layer["width"].toDouble() : layer["x"].toDouble();
                QCOMPARE(edge, centreLine + layerSide * 300);
                QCOMPARE(layer["width"].toDouble(), 120.0);
                QCOMPARE(layer["y"].toDouble(), widget["y"].toDouble());
                QCOMPARE(layer["height"].toDouble(), widget["height"].toDouble());
                QVERIFY(carousel["layerOnTop"].toBool());
            }
            for (const QJsonValue &arrowValue : carousel["arrows"].toArray()) {
                const QJsonObject arrow = arrowValue.toObject();
                // Each arrow must be displayed as a block and be the topmost element at its
                // centre.
                QCOMPARE(arrow["display"].toString(), QString("block"));
                QVERIFY(arrow["onTop"].toBool());
                // Inside the screen even when the carousel is wider than it, and halfway down the slide.
                QVERIFY(arrow["x"].toDouble() >= 0);
                QVERIFY(arrow["x"].toDouble() + arrow["width"].toDouble() <= viewWidth);
                QVERIFY(qAbs(Centre(arrow).y() - (widget["y"].toDouble() + widget["height"].toDouble() / 2)) <= 1);
            }
        }

        // The mouse over the second trigger of the first carousel shows its second slide; the other stays.
        rendered.run("kelvaneCarousels[0].triggers[1].dispatchEvent(new MouseEvent('mouseover', "
                     "{bubbles: true, relatedTarget: document.body})); 'ok'");
        // The library turns after its delay and scrolls for its duration.
        QVERIFY(rendered.waitFor("kelvaneCarousels[0].current === 1 && !kelvaneCarousels[0].busy()"));
        // These are the reports from before the hover; they give the probe points and the
        // indicator rectangles.
        const QJsonObject first = carousels[0].toObject();
        const QJsonObject second = carousels[1].toObject();
        // Probes 12 pixels inside each widget's top-left corner, with x clamped to 0 first, so a
        // carousel that starts left of the screen is still probed on screen.
        auto probeOf = [](const QJsonObject &carousel) {
            const QJsonObject widget = carousel["widget"].toObject();
            return QPoint(int(qMax(widget["x"].toDouble(), 0.0)) + 12, int(widget["y"].toDouble()) + 12);
        };
        // The image must not be null, and the first carousel must show slide 2's colour at its
        // probe; the second carousel, untouched, must still show slide 1.
        const QImage image = rendered.paintedWhen(probeOf(first), slideColours[1]);
        QVERIFY(!image.isNull());
        QVERIFY(SameColour(image.pixelColor(probeOf(second)), slideColours[0]));
        // Reads an indicator's colour from the same painted image, using the trigger rectangles
        // from the report.
        auto indicatorColour = [&](const QJsonObject &carousel, int k) {
            const QJsonObject rect = carousel["triggers"].toArray()[k].toObject();
            // A thumbnail shows its state in the frame around the picture; a dot or square in its middle.
            const QPoint point = thumbnails ? QPoint(int(rect["x"].toDouble()) + 1, Centre(rect).y()) : Centre(rect);
            return image.pixelColor(point);
        };
        // In the first carousel only index 1 is active now; in the second, index 0 still is. The
        // index is attached to any failure.
        for (int k = 0; k < slides; ++k) {
            QVERIFY2(SameColour(indicatorColour(first, k), k == 1 ? active : normal), qPrintable(QString::number(k)));
            QVERIFY2(SameColour(indicatorColour(second, k), k == 0 ? active : normal), qPrintable(QString::number(k)));
        }

        // When KELVANE_SCREENSHOT_DIR is set, the painted image is saved there, for example as
        // general_dots_950_wide.png.
        const QString shots = qEnvironmentVariable("KELVANE_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            image.save(QDir(shots).filePath(QFileInfo(pagePath).completeBaseName() + ".png"));
    }
};

KELVANE_TEST_MAIN(CarouselRenderTest)
#include "CarouselRenderTest.moc"
