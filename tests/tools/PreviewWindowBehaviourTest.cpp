#include "support/CliRun.h"
#include "support/TemplateServerFixture.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

using namespace kelvane::testing;

namespace {

enum class Check { CarouselTurns, PopupOpensOnHover, CountdownCounts, ScriptIsListed };

// The pictures the seller's code names, each one colour that nothing else on the page paints.
struct Picture {
    const char *name;
    QRgb colour;
    QSize size;
};
constexpr Picture pictures[] = {
    {"slide1.png", 0xd62828, {950, 400}}, {"slide2.png", 0x2a9d8f, {950, 400}}, {"slide3.png", 0x3a0ca3, {950, 400}},
    {"trigger.png", 0xf4a261, {200, 80}}, {"layer.png", 0x1d3557, {300, 150}},  {"clock.png", 0xe9c46a, {250, 30}},
};
constexpr QRgb slideColours[] = {0xd62828, 0x2a9d8f, 0x3a0ca3};
constexpr QRgb triggerColour = 0xf4a261;
constexpr QRgb layerColour = 0x1d3557;
constexpr QRgb clockColour = 0xe9c46a;
// The band above the shop that lists what the shop strips.
constexpr QRgb findingsColour = 0xfff4e5;

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 6 && std::abs(qGreen(a) - qGreen(b)) <= 6 &&
           std::abs(qBlue(a) - qBlue(b)) <= 6;
}

// Where a colour is painted in a picture of the window: how many pixels, and the rectangle around them.
struct Patch {
    qsizetype pixels = 0;
    QRect box;
};

Patch patchOf(const QImage &image, QRgb colour)
{
    Patch patch;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (near(line[x], colour)) {
                ++patch.pixels;
                patch.box |= QRect(x, y, 1, 1);
            }
        }
    }
    return patch;
}

// The rectangle around every pixel that differs between two pictures of the same window.
QRect changedBetween(const QImage &a, const QImage &b)
{
    QRect changed;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (lineA[x] != lineB[x])
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

// What a seller sees in the "预览效果" window, through the driver as a user would look: pictures of the window
// grabbed while the page runs, with the seller's pictures on a web server on 127.0.0.1. A carousel shows its
// pictures and turns, a pop-up opens where the pointer rests, a countdown's digits change, and a pasted script
// is listed above the page with its line.
class PreviewWindowBehaviourTest final : public QObject {
    Q_OBJECT

private:
    TemplateServerFixture m_server;
    QTemporaryDir m_grabs;

    QString picture(const char *name) const { return m_server.serverAddress() + "/pictures/" + name; }
    QString grabFile(const QString &name) const
    {
        return m_grabs.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + "-" + name + ".png");
    }
    // The steps that open the preview of what the tool made and let the page load and its widgets start.
    static QStringList preview() { return Click("预览效果动作") + QStringList{"--wait-pages", "--pause", "500"}; }
    QStringList grab(const QString &name) const { return {"--grab-window", "LivePreviewWindow=" + grabFile(name)}; }
    static QStringList pause(int ms) { return {"--pause", QString::number(ms)}; }

    CliResult run(const QString &window, const QStringList &steps)
    {
        return m_server.run(window, WaitingAfterClicks(steps));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_grabs.isValid());
        m_server.putPack();
        for (const Picture &p : pictures) {
            QImage image(p.size, QImage::Format_RGB32);
            image.fill(QColor::fromRgb(p.colour));
            QByteArray png;
            {
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                QVERIFY(image.save(&buffer, "PNG"));
            }
            m_server.putFile(QStringLiteral("pictures/") + p.name, png);
        }
    }

    void thePreviewWindowShowsTheShopsBehaviour_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("check");

        QStringList carousel = Set("三屏单选框", "1") + Set("轮播宽度编辑框", "950") + Set("轮播高度编辑框", "400") +
                               Set("轮播时间编辑框", "1");
        for (int n = 1; n <= 3; ++n)
            carousel += Set(QString("图片地址编辑框%1").arg(n), picture(pictures[n - 1].name)) +
                        Set(QString("海报链接编辑框%1").arg(n), QString("https://shop.example/%1").arg(n));
        QTest::newRow("carousel of http pictures")
            << "GeneralCarouselTool" << carousel + Click("点击生成轮播按钮1") << int(Check::CarouselTurns);

        QTest::newRow("pop-up layer") << "PopupLayerTool"
                                      << Set("弹出层宽度编辑框", "200") + Set("弹出层高度编辑框", "80") +
                                             Set("触点图片编辑框1", picture("trigger.png")) +
                                             Set("弹出方位组合框", "下方") + Set("弹出X轴编辑框", "200") +
                                             Set("弹出Y轴编辑框", "10") +
                                             Set("弹出层内容编辑框1", "<img src=\"" + picture("layer.png") +
                                                                          "\" width=\"300\" height=\"150\">") +
                                             Click("生成弹出层按钮1")
                                      << int(Check::PopupOpensOnHover);

        QTest::newRow("countdown") << "CountdownTool"
                                   << Set("年编辑框", "2099") + Set("倒计时背景图片编辑框1", picture("clock.png")) +
                                          Click("生成倒计时代码按钮2")
                                   << int(Check::CountdownCounts);

        QTest::newRow("a pasted script") << "FullScreenCodeTool"
                                         << Set("宽度编辑框", "950") + Set("高度编辑框", "300") +
                                                Set("全屏代码内容编辑框",
                                                    "<div>\n<p>促销</p>\n<script>alert('店铺')</script>\n</div>") +
                                                Click("点击生成按钮1")
                                         << int(Check::ScriptIsListed);
    }
    void thePreviewWindowShowsTheShopsBehaviour()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(int, check);

        switch (Check(check)) {
        case Check::CarouselTurns: {
            // Pictures of the window a little under a second apart: a carousel turning every second or so
            // cannot show the same picture in all of them.
            QStringList looks = steps + preview() + grab("0");
            for (int k = 1; k < 4; ++k)
                looks += pause(700) + grab(QString::number(k));
            const CliResult shown = run(window, looks);
            QVERIFY2(shown.exitCode == 0, qPrintable(shown.errorOutput));
            QSet<int> shownSlides;
            for (int k = 0; k < 4; ++k) {
                const QImage look(grabFile(QString::number(k)));
                QVERIFY(!look.isNull());
                int most = -1;
                qsizetype painted = 0;
                for (int s = 0; s < 3; ++s) {
                    const qsizetype pixels = patchOf(look, slideColours[s]).pixels;
                    painted += pixels;
                    if (most < 0 || pixels > patchOf(look, slideColours[most]).pixels)
                        most = s;
                }
                // The slides' pictures came from the server and fill the carousel's part of the window.
                QVERIFY2(painted > 200 * 950,
                         qPrintable(QString("picture %1: %2 pixels of the slides").arg(k).arg(painted)));
                shownSlides.insert(most);
            }
            QVERIFY2(shownSlides.size() >= 2, "the carousel did not turn");
            break;
        }
        case Check::PopupOpensOnHover: {
            // Where the trigger lies, from a first look; then the pointer rests on it.
            const CliResult first = run(window, steps + preview() + grab("before"));
            QVERIFY2(first.exitCode == 0, qPrintable(first.errorOutput));
            const QImage before(grabFile("before"));
            const Patch trigger = patchOf(before, triggerColour);
            QVERIFY2(trigger.pixels > 190 * 75, qPrintable(QString::number(trigger.pixels)));
            QCOMPARE(patchOf(before, layerColour).pixels, 0);

            const QPoint rest = trigger.box.center();
            const CliResult hovered =
                run(window, steps + preview() + grab("closed") +
                                QStringList{"--hover", QString("LivePreviewWindow=%1,%2").arg(rest.x()).arg(rest.y())} +
                                pause(1500) + grab("open"));
            QVERIFY2(hovered.exitCode == 0, qPrintable(hovered.errorOutput));
            QCOMPARE(patchOf(QImage(grabFile("closed")), triggerColour).box, trigger.box);
            const Patch layer = patchOf(QImage(grabFile("open")), layerColour);
            QVERIFY2(layer.pixels >= 300 * 150 * 9 / 10, qPrintable(QString::number(layer.pixels)));
            // Below the trigger, as the window's "下方" says: its top centre on the trigger's bottom centre, moved
            // by the offsets the seller typed (200 right, 10 down).
            QVERIFY2(std::abs(layer.box.top() - (trigger.box.bottom() + 1 + 10)) <= 2 &&
                         std::abs(layer.box.center().x() - (trigger.box.center().x() + 200)) <= 2,
                     qPrintable("trigger " + describe(trigger.box) + ", layer " + describe(layer.box)));
            break;
        }
        case Check::CountdownCounts: {
            const CliResult shown = run(window, steps + preview() + grab("0") + pause(2200) + grab("1"));
            QVERIFY2(shown.exitCode == 0, qPrintable(shown.errorOutput));
            const QImage first(grabFile("0"));
            const QImage later(grabFile("1"));
            // The countdown's picture from the server, its digits over it.
            const Patch clock = patchOf(first, clockColour);
            QVERIFY2(clock.pixels > 250 * 30 / 2, qPrintable(QString::number(clock.pixels)));
            // Only the digits change: inside the countdown, one line high.
            const QRect changed = changedBetween(first, later);
            QVERIFY2(!changed.isEmpty(), "the countdown's digits did not change");
            QVERIFY2(clock.box.contains(changed) && changed.height() <= 30,
                     qPrintable("countdown " + describe(clock.box) + ", changed " + describe(changed)));
            break;
        }
        case Check::ScriptIsListed: {
            const CliResult shown = run(window, steps + preview() + grab("0") + QStringList{"--dump", "预览浏览框"});
            QVERIFY2(shown.exitCode == 0, qPrintable(shown.errorOutput));
            // The line of the script in the code the tool made.
            const QStringList lines = shown.clipboard().split('\n');
            qsizetype line = 0;
            while (line < lines.size() && !lines[line].contains("<script"))
                ++line;
            QVERIFY(line < lines.size());
            const QString page = shown.control("预览浏览框").value("text").toString();
            const QString finding = QString("第%1行：&lt;script&gt; 会被店铺删除").arg(line + 1);
            QVERIFY2(page.contains(finding), qPrintable(finding + "\n" + page.left(1500)));
            QVERIFY(!page.contains("alert('店铺')"));
            // The list stands above the shop, in its warning colour, across the page.
            const Patch band = patchOf(QImage(grabFile("0")), findingsColour);
            QVERIFY2(band.box.width() > 900 && band.box.height() >= 16, qPrintable(describe(band.box)));
            break;
        }
        }
    }
};

KELVANE_TEST_GUILESS_MAIN(PreviewWindowBehaviourTest)
#include "PreviewWindowBehaviourTest.moc"
