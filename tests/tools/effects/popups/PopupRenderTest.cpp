/*
 * Checks that the code two effect tools copy to the clipboard works once rendered. Each tool runs
 * through RunCli, and its clipboard text is wrapped in a test page with the preview's widget
 * runtime and loaded in a RenderedPage. The page's helper script moves a simulated pointer with
 * kelvanePoint and reads the widgets' state back as JSON through kelvaneReport, which report
 * parses. Every picture the code shows is a local SVG of one flat colour, so probing a pixel with
 * painted tells which picture lies on top at a point.
 */
#include "support/TestMain.h"
#include "PopupRuns.h"
#include "core/TextCodec.h"
#include "support/LoopbackServer.h"
#include "support/RenderedPage.h"
#include "core/PreviewPage.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

// One colour per angle or item, indexed by its number minus one; the seven differ, so a probed
// pixel names exactly one picture.
const char *const colours[] = {"#3a7bd5", "#e67e22", "#27ae60", "#8e44ad", "#c0392b", "#16a085", "#f1c40f"};

// What the marketplace's page brings: its classes with a position of their own (and padding, border, size and
// place that the code must override, a stand-in of ours), and the preview's widget runtime (the marketplace's
// Tabs and Popup).
const char *const pageHead = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
body{margin:0;background:#eeeeee;}
.footer-more-trigger,.sn-simple-logo{position:absolute;left:7px;top:9px;width:88px;height:20px;padding:5px;
border:3px solid #00ff00;}
</style></head><body><div style="position:relative;width:990px;margin:0 auto;">)";

// Closes only the centred wrapper; the runtime and pageScripts follow it, and pageScripts closes
// body and html.
const char *const pageTail = R"(</div>)";

// kelvanePoint returns 'ok' and kelvaneReport a JSON string, so page.run always has a result to
// hand back; both rely on kelvaneWidgets from the runtime, which load waits for before the first
// report.
const char *const pageScripts = R"(<script>
// The pointer moves onto the point: what lies on top there gets mouseover, what it left mouseout, each naming
// the other, as a browser sends them (the library makes its mouseenter and mouseleave of these).
var kelvaneUnder = null;
function kelvanePoint(x, y) {
  var hit = document.elementFromPoint(x, y);
  if (hit !== kelvaneUnder) {
    if (kelvaneUnder) kelvaneUnder.dispatchEvent(new MouseEvent('mouseout', { bubbles: true, relatedTarget: hit }));
    if (hit) hit.dispatchEvent(new MouseEvent('mouseover', { bubbles: true, relatedTarget: kelvaneUnder }));
  }
  kelvaneUnder = hit;
  return 'ok';
}
function kelvaneRect(element) {
  var r = element.getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height };
}
function kelvaneReport() {
  var of = function (type) { return kelvaneWidgets.widgets.filter(function (w) { return w.type === type; }); };
  return JSON.stringify({
    errors: kelvaneWidgets.errors,
    tabs: of('Tabs').map(function (t) {
      return { current: t.widget.activeIndex, triggers: Array.from(t.widget.triggers).map(kelvaneRect) };
    }),
    popups: of('Popup').map(function (p) {
      var style = getComputedStyle(p.element);
      return { shown: style.display !== 'none' && style.visibility !== 'hidden', rect: kelvaneRect(p.element),
               triggers: Array.from(p.widget.get('trigger')).map(kelvaneRect),
               qr: p.element.querySelector('img').getAttribute('src') };
    })
  });
}
</script></body></html>)";

// Writes a width by height SVG filled with colour as name.svg in dir and returns its file URL,
// e.g. angle1 at 950 by 300 in the first colour; if the file cannot be opened nothing is written
// but the URL is still returned.
QString pictureFile(const QDir &dir, const QString &name, int width, int height, const char *colour)
{
    QFile file(dir.filePath(name + ".svg"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'><rect width='%1' "
                           "height='%2' fill='%3'/></svg>")
                       .arg(width)
                       .arg(height)
                       .arg(QString::fromLatin1(colour))
                       .toUtf8());
    }
    return QUrl::fromLocalFile(file.fileName()).toString();
}

}  // namespace

class PopupRenderTest final : public QObject {
    Q_OBJECT

private:
    // Holds the pictures and the saved test pages for the whole test case.
    QTemporaryDir m_dir;
    // Serves the item pages the QR tool fetches to find each item's id.
    LoopbackServer m_server;

    // The code in the test page, loaded in a browser box.
    bool load(RenderedPage &page, const QString &code, const QString &name)
    {
        // Head, tool code, tail, runtime and scripts are joined in that order, so the tool's
        // markup sits inside the 990px wrapper before the scripts run. The && chain stops at the
        // first failure: the report is read only once the runtime says it is ready, and any error
        // it recorded fails the load.
        return page.load(QString::fromUtf8(pageHead) + code + QString::fromUtf8(pageTail) + PreviewRuntime() +
                             QString::fromUtf8(pageScripts),
                         m_dir.filePath(name + ".html")) &&
               page.waitFor("!!(window.kelvaneWidgets && kelvaneWidgets.ready)") &&
               report(page)["errors"].toArray().isEmpty();
    }

    QJsonObject report(RenderedPage &page)
    {
        // A reply that is not JSON gives an empty object, so the lookups that follow yield empty
        // arrays and the size checks fail.
        return QJsonDocument::fromJson(page.run("kelvaneReport()").toUtf8()).object();
    }

    bool painted(RenderedPage &page, QPoint probe, const char *colour)
    {
        // True when paintedWhen gives a non-null result for the colour at the probe point.
        return !page.paintedWhen(probe, QString::fromLatin1(colour)).isNull();
    }

private Q_SLOTS:
    // The pointer sliding across the view shows each angle in turn, under the stripe it is over.
    void hoverViewTurnsWithThePointer()
    {
        const QDir dir(m_dir.path());
        // The view is 950 by 300, the size every angle picture is drawn at below.
        QStringList steps{"--set", "视图宽度组合框=950", "--set", "视图高度编辑框=300"};
        // Angle n gets colours[n - 1], e.g. angle 4 the fourth colour, which the probe on the
        // stripe at index 3 expects.
        for (int n = 1; n <= 7; ++n)
            steps << "--set"
                  << QStringLiteral("角度图片地址编辑框%1=").arg(n) +
                         pictureFile(dir, QStringLiteral("angle%1").arg(n), 950, 300, colours[n - 1]);
        const CliResult run =
            RunCli(QStringList{"HoverViewSwitchTool"} + steps + QStringList{"--click", "点击生成鼠滑旋转视图按钮", "--wait"});
        // One generate click must copy exactly once.
        QCOMPARE(run.clipboardHistory().size(), 1);

        // 1100px wide, wider than the 990px wrapper.
        RenderedPage page(QSize(1100, 900));
        QVERIFY(load(page, run.clipboard(), "hover"));
        // The first Tabs widget's triggers are the stripes laid over the view.
        const QJsonArray stripes = report(page)["tabs"].toArray()[0].toObject()["triggers"].toArray();
        QCOMPARE(stripes.size(), 7);
        for (int k = 0; k < 7; ++k) {
            const QJsonObject stripe = stripes[k].toObject();
            // 135 is 950 / 7 ≈ 135.7 with the fraction dropped, so the seven stripes span 945px.
            QCOMPARE(stripe["width"].toDouble(), 135.0);
            QCOMPARE(stripe["height"].toDouble(), 300.0);
            // Each stripe starts where the one before ends, so they sit edge to edge with no gap
            // or overlap.
            if (k > 0)
                QCOMPARE(stripe["x"].toDouble(), stripes[k - 1].toObject()["x"].toDouble() + 135);
        }
        // Stripes 3, 6 and then 0: no step lands on the stripe of the step before, so each needs a
        // switch, and ending on 0 shows the view goes back to the first angle.
        for (int k : {3, 6, 0}) {
            const QPoint point = Centre(stripes[k].toObject());
            // Moving onto the stripe's centre sends the mouseout and mouseover pair; the active
            // index and the painted colour are then both checked against k.
            page.run(QStringLiteral("kelvanePoint(%1, %2)").arg(point.x()).arg(point.y()));
            // The library switches after its delay.
            QTRY_COMPARE_WITH_TIMEOUT(report(page)["tabs"].toArray()[0].toObject()["current"].toInt(), k, 30000);
            // The stripes are transparent: the angle's picture shows through them.
            QVERIFY2(painted(page, point, colours[k]), qPrintable(QString::number(k)));
        }
    }

    // The pointer on an item pops up that item's QR code over it, and only that one.
    void qrModulePopsUpTheItemUnderThePointer()
    {
        // Item pages are sent GBK-encoded with a header saying so.
        const QList<QPair<QByteArray, QByteArray>> gbk{{"Content-Type", "text/html; charset=gbk"}};
        const QDir dir(m_dir.path());
        QStringList steps;
        for (int n = 1; n <= 3; ++n) {
            const QByteArray path = "/item/" + QByteArray::number(n) + ".htm";
            // Each page carries only the script with the item's id, 52000000000n for item n.
            m_server.setRoute(
                path,
                {200,
                 EncodeGbk(QStringLiteral("<script>var g={itemId:\"52000000000%1\",sellerId:\"1\"};</script>").arg(n)),
                 gbk});
            // Each item gets a 320 by 480 picture in its own colour, its link on the loopback
            // server and a price.
            steps << "--set"
                  << QStringLiteral("宝贝图片编辑框%1=").arg(n) +
                         pictureFile(dir, QStringLiteral("item%1").arg(n), 320, 480, colours[n - 1])
                  << "--set" << QStringLiteral("宝贝地址编辑框%1=").arg(n) + m_server.url(QString::fromLatin1(path))
                  << "--set" << QStringLiteral("宝贝价格编辑框%1=%19.9").arg(n);
        }
        const CliResult run =
            RunCli(QStringList{"QrPopupModuleTool"} + steps + QStringList{"--click", "鼠滑弹出二维码生成按钮", "--wait"});
        // One generate click, one copy.
        QCOMPARE(run.clipboardHistory().size(), 1);
        // The page never reaches the marketplace: the QR pictures are drawn locally, one colour for all.
        QString code = run.clipboard();
        // Every https address that contains item_id= before the next quote becomes the one black
        // 180 by 180 SVG, so the probe at a pop-up's centre looks for black.
        code.replace(QRegularExpression("https://[^\"]*item_id=[^\"]*"), pictureFile(dir, "qr", 180, 180, "#000000"));

        RenderedPage page(QSize(1100, 900));
        QVERIFY(load(page, code, "qr"));
        // One Popup widget per item.
        QJsonArray popups = report(page)["popups"].toArray();
        QCOMPARE(popups.size(), 3);
        for (int n = 1; n <= 3; ++n) {
            const QJsonObject trigger = popups[n - 1].toObject()["triggers"].toArray()[0].toObject();
            // Each pop-up has one trigger of the item picture's 320 by 480 size, and none is shown
            // before the pointer moves.
            QCOMPARE(popups[n - 1].toObject()["triggers"].toArray().size(), 1);
            QCOMPARE(trigger["width"].toDouble(), 320.0);
            QCOMPARE(trigger["height"].toDouble(), 480.0);
            QVERIFY(!popups[n - 1].toObject()["shown"].toBool());
        }
        // Items in the order 2, 1, 3, so each move leaves a pop-up shown for another item, and
        // onlyShown also proves that one closed.
        for (int n : {2, 1, 3}) {
            const QJsonObject trigger = popups[n - 1].toObject()["triggers"].toArray()[0].toObject();
            // Towards the top of the picture, away from the price bar and the centred pop-up.
            const QPoint point(Centre(trigger).x(), int(trigger["y"].toDouble()) + 20);
            // The probe point, 20px below the picture's top, must show the item's own colour
            // before the pointer moves there, so the hover lands on that item's picture.
            QVERIFY2(painted(page, point, colours[n - 1]), qPrintable(QString::number(n)));
            page.run(QStringLiteral("kelvanePoint(%1, %2)").arg(point.x()).arg(point.y()));
            // The library opens and closes after its mouseDelay.
            auto onlyShown = [&] {
                // Refreshes the captured popups on every try, so once the wait succeeds the array
                // holds the report in which only item n is shown, and the rect read next comes
                // from it.
                popups = report(page)["popups"].toArray();
                for (int m = 1; m <= 3; ++m) {
                    if (popups[m - 1].toObject()["shown"].toBool() != (m == n))
                        return false;
                }
                return true;
            };
            QTRY_VERIFY_WITH_TIMEOUT(onlyShown(), 30000);
            // The pop-up lies over its own item, its QR code painted there.
            const QJsonObject shown = popups[n - 1].toObject()["rect"].toObject();
            // The pop-up's centre is within 1px of its trigger's centre horizontally, and the
            // black QR picture is painted at that centre.
            QVERIFY(qAbs(Centre(shown).x() - Centre(trigger).x()) <= 1);
            QVERIFY2(painted(page, Centre(shown), "#000000"), qPrintable(QString::number(n)));
        }
    }
};

KELVANE_TEST_MAIN(PopupRenderTest)
#include "PopupRenderTest.moc"
