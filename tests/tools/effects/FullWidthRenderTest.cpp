#include "support/TestMain.h"
#include "support/RenderedPage.h"
#include "support/TemplateServerFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

// The marketplace's borrowed classes as its page gives them: a position of their own, and padding, border,
// size and place that the code must override.
const char *const pageHead = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
body{margin:0;background:#eeeeee;}
.footer-more-trigger,.sn-simple-logo{position:absolute;left:7px;top:9px;width:88px;height:20px;padding:5px;
border:3px solid #00ff00;}
</style></head><body>)";

const char *const pageTail = R"(<script>
function kelvaneRect(element) {
  var r = element.getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height };
}
function kelvaneReport() {
  return JSON.stringify(Array.from(document.querySelectorAll('[data-title]')).map(function (wrapper) {
    return { wrapper: kelvaneRect(wrapper), block: kelvaneRect(wrapper.firstElementChild.firstElementChild) };
  }));
}
</script></body></html>)";

}  // namespace

// Full-width code pasted into a 950 column of a page shown 1920 px wide spans the whole window, pulled up over
// the module spacing.
class FullWidthRenderTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullWidthCodeIsCentred()
    {
        TemplateServerFixture fixture;
        const QStringList height = Set("高度编辑框", "500");
        const CliResult fullScreen = fixture.runWithBundledPack(
            "FullScreenCodeTool",
            Set("宽度编辑框", "1920") + height +
                Set("全屏代码内容编辑框", "<div style=\"width:1920px;height:500px;background:#3a7bd5;\"></div>") +
                ClickAndWait("点击生成按钮1"));
        const CliResult scroll =
            fixture.runWithBundledPack("TransparentScrollTool", height + ClickAndWait("点击生成全屏滚动按钮"));
        const CliResult pendant =
            fixture.runWithBundledPack("FlashPendantPosterTool", height + ClickAndWait("全屏飘雪代码生成按钮1"));
        QString page = QString::fromUtf8(pageHead);
        for (const CliResult *run : {&fullScreen, &scroll, &pendant}) {
            QVERIFY(!run->clipboard().isEmpty());
            page += "<div style=\"position:relative;width:950px;margin:0 auto 10px;\">" + run->clipboard() + "</div>";
        }
        page += QString::fromUtf8(pageTail);

        QTemporaryDir dir;
        RenderedPage rendered(QSize(1920, 1800));
        QVERIFY(rendered.load(page, dir.filePath("page.html")));
        const QString report = rendered.run("kelvaneReport()");

        const QJsonArray blocks = QJsonDocument::fromJson(report.toUtf8()).array();
        QCOMPARE(blocks.size(), 3);
        for (const QJsonValue &value : blocks) {
            const QJsonObject wrapper = value["wrapper"].toObject();
            const QJsonObject block = value["block"].toObject();
            QCOMPARE(block["x"].toDouble(), 0.0);
            QCOMPARE(block["width"].toDouble(), 1920.0);
            QCOMPARE(block["height"].toDouble(), 500.0);
            // The wrapper keeps 500 − 10 in the flow; the block rises 10 over the module spacing above it.
            QCOMPARE(wrapper["height"].toDouble(), 490.0);
            QCOMPARE(block["y"].toDouble(), wrapper["y"].toDouble() - 10);
        }
    }
};

KELVANE_TEST_MAIN(FullWidthRenderTest)
#include "FullWidthRenderTest.moc"
