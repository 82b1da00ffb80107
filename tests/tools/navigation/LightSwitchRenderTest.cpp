#include "support/TestMain.h"
#include "support/RenderedPage.h"
#include "support/ToolRun.h"
#include "core/PreviewPage.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

const char *const pictureColours[] = {"#3a7bd5", "#e67e22", "#27ae60", "#8e44ad", "#c0392b", "#16a085"};

// The page runs the preview's widget runtime (the marketplace's Popup). kelvanePoint(x, y) moves the pointer as a
// browser would: the element under the point (elements that let the pointer through are passed) gets mouseover,
// the one it left mouseout, each naming the other.
const char *const pageHead = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
body{margin:0;background:#ffffff;}
</style></head><body>)";

const char *const pageTail = R"(<script>
var kelvaneHit = null;
function kelvanePoint(x, y) {
  var hit = document.elementFromPoint(x, y);
  if (hit !== kelvaneHit) {
    if (kelvaneHit) kelvaneHit.dispatchEvent(new MouseEvent('mouseout', { bubbles: true, relatedTarget: hit }));
    if (hit) hit.dispatchEvent(new MouseEvent('mouseover', { bubbles: true, relatedTarget: kelvaneHit }));
  }
  kelvaneHit = hit;
  return hit ? hit.tagName : '';
}
function kelvaneReport() {
  var popups = kelvaneWidgets.widgets.filter(function (w) { return w.type === 'Popup'; }).map(function (w) {
    return { triggers: w.widget.get('trigger').length, anchors: document.querySelectorAll(w.config.align.node).length,
             type: w.config.triggerType };
  });
  return JSON.stringify({ errors: kelvaneWidgets.errors, popups: popups, pictures: Array.from(document.querySelectorAll('a img')).map(
    function (img) { var r = img.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; }) });
}
</script></body></html>)";

QString pictureFile(const QDir &dir, int n)
{
    QFile file(dir.filePath(QString("picture%1.svg").arg(n)));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QString("<svg xmlns='http://www.w3.org/2000/svg' width='310' height='245'><rect width='310' "
                           "height='245' fill='%1'/></svg>")
                       .arg(pictureColours[n - 1])
                       .toUtf8());
    }
    return QUrl::fromLocalFile(file.fileName()).toString();
}

// The colour as painted, within rounding; veiled: under black at half opacity.
bool paintedAs(QColor seen, const QString &picture, bool veiled)
{
    const QColor want(picture);
    const double keep = veiled ? 0.5 : 1.0;
    return qAbs(seen.red() - want.red() * keep) <= 4 && qAbs(seen.green() - want.green() * keep) <= 4 &&
           qAbs(seen.blue() - want.blue() * keep) <= 4;
}

}  // namespace

class LightSwitchRenderTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Two Taobao blocks in one page: the pointed picture stays lit, the other five of its block are veiled,
    // the other block is left alone, and the veil follows the pointer from picture to picture.
    void veilFollowsThePointer()
    {
        const QDir dir(m_dir.path());
        QStringList steps{
            "--settings", WriteSettingsFile(m_dir.path(), {}), "LightSwitchTool", "--set", "淘宝店铺950单选框=1",
            "--set",      "开关颜色透明度编辑框=0.5"};
        for (int n = 1; n <= 6; ++n)
            steps << "--set" << QString("开关图片地址编辑框%1=%2").arg(n).arg(pictureFile(dir, n)) << "--set"
                  << QString("开关链接地址编辑框%1=https://shop.example/%1").arg(n);
        steps << "--click"
              << "点击生成开头灯按钮1"
              << "--wait"
              << "--click"
              << "点击生成开头灯按钮1"
              << "--wait";
        const CliResult run = RunCli(steps);
        const QStringList codes = run.clipboardHistory();
        QCOMPARE(codes.size(), qsizetype(2));

        QString page = QString::fromUtf8(pageHead);
        for (const QString &code : codes)
            page += QString("<div style=\"width:950px;margin:0 auto 40px;\">%1</div>").arg(code);
        page += kelvane::PreviewRuntime() + QString::fromUtf8(pageTail);
        RenderedPage rendered(QSize(1000, 1100));
        QVERIFY(rendered.load(page, dir.filePath("light-switch.html")));
        QVERIFY(rendered.waitFor("!!(window.kelvaneWidgets && kelvaneWidgets.ready)"));

        const QJsonObject report = QJsonDocument::fromJson(rendered.run("kelvaneReport()").toUtf8()).object();
        QCOMPARE(report["errors"].toArray().size(), 0);
        const QJsonArray popups = report["popups"].toArray();
        QCOMPARE(popups.size(), 12);
        for (const QJsonValue &popup : popups) {
            // Each veil answers exactly one picture of one block.
            QCOMPARE(popup["triggers"].toInt(), 1);
            QCOMPARE(popup["anchors"].toInt(), 1);
            QCOMPARE(popup["type"].toString(), QString("mouse"));
        }
        const QJsonArray pictures = report["pictures"].toArray();
        QCOMPARE(pictures.size(), 12);
        auto centre = [&](int index) {
            const QJsonObject r = pictures[index].toObject();
            return QPoint(int(r["x"].toDouble() + r["width"].toDouble() / 2),
                          int(r["y"].toDouble() + r["height"].toDouble() / 2));
        };
        auto corner = [&](int index) {  // just inside the top-left corner: the veil covers the whole picture
            const QJsonObject r = pictures[index].toObject();
            return QPoint(int(r["x"].toDouble()) + 1, int(r["y"].toDouble()) + 1);
        };
        // The page as painted once every picture shows as expected: lit is the pointed one (-1: none).
        auto expectPainted = [&](int lit) {
            QImage image;
            auto matches = [&] {
                image = rendered.view().grab().toImage();
                for (int k = 0; k < 12; ++k) {
                    const bool veiled = lit >= 0 && k != lit && k / 6 == lit / 6;
                    for (const QPoint point : {centre(k), corner(k)}) {
                        if (!image.valid(point) || !paintedAs(image.pixelColor(point), pictureColours[k % 6], veiled))
                            return false;
                    }
                }
                return true;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(
                matches(),
                qPrintable(QString("pointed picture %1: ").arg(lit) +
                           rendered.run("JSON.stringify(kelvaneWidgets.widgets.map(function (w) { var r = "
                                        "w.element.getBoundingClientRect(); return [getComputedStyle(w.element)"
                                        ".visibility, Math.round(r.x), Math.round(r.y), Math.round(r.width)]; }))")),
                30000);
        };

        expectPainted(-1);
        for (const int pointed : {1, 4, 9, 0}) {
            // The pointer reaches the picture through a veil that may lie over it.
            const QPoint at = centre(pointed);
            QCOMPARE(rendered.run(QString("kelvanePoint(%1, %2)").arg(at.x()).arg(at.y())), QString("IMG"));
            expectPainted(pointed);
        }
        rendered.run("kelvanePoint(2, 1090)");
        expectPainted(-1);
    }
};

KELVANE_TEST_MAIN(LightSwitchRenderTest)
#include "LightSwitchRenderTest.moc"
