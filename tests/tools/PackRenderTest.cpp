/*
 * Runs each pack tool through the command-line runner with scripted steps, takes every piece of
 * code it copied to the clipboard, and loads it between pageHead and pageTail into a 1920×1000
 * RenderedPage. A JavaScript check, wrapped by check() and relying on the kelvane helpers in
 * pageTail, then inspects the first layout and must answer "ok". The data function builds one row
 * per tool from a window name, a step list and a script, and writes its pictures as one-colour SVG
 * files into the shared temporary directory. initTestCase must run first, because every run reads
 * the settings file it writes. The transparent-scroll row also samples painted pixels over time,
 * and any row can save a screenshot.
 */
#include "support/TestMain.h"
#include "support/RenderedPage.h"
#include "support/TemplateServerFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace kelvane::testing;

namespace {

// The shop's page as the marketplace serves it, without its widget runtime: what a visitor sees before the
// runtime starts, and what the live preview shows. The borrowed classes come with the marketplace's own
// position, size and border, which the code overrides.
const char *const pageHead = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
body{margin:0;background:#eeeeee;}
.footer-more-trigger,.sn-simple-logo{position:absolute;left:7px;top:9px;width:88px;height:20px;padding:5px;
border:3px solid #00ff00;}
</style></head><body><div style="position:relative;width:950px;margin:0 auto;">)";

// Helpers for the checks: whether an element has a box, and whether the pointer finds it at a point (hit
// testing honours clipping, so a cut-off part of an element is not found).
const char *const pageTail = R"(</div><script>
function kelvaneBoxed(e) { return !!e && e.getClientRects().length > 0; }
function kelvaneFoundAt(e, x, y) { var hit = document.elementFromPoint(x, y); return !!hit && (hit === e || e.contains(hit)); }
function kelvaneWhole(e) {
  var r = e.getBoundingClientRect();
  return kelvaneFoundAt(e, r.left + 1, r.top + 1) && kelvaneFoundAt(e, r.right - 1, r.top + 1) &&
         kelvaneFoundAt(e, r.left + 1, r.bottom - 1) && kelvaneFoundAt(e, r.right - 1, r.bottom - 1);
}
function kelvaneRect(e) { var r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; }
</script></body></html>)";

// The poster colour is reused by two rows; the scroll colour is both painted into the tile picture
// and looked for by coveredAllAlong(), so the two must stay the same value.
const QColor posterColour("#2266aa");
const QColor scrollColour("#cc7722");

// A picture of one colour, as a file the page can load.
QString pictureFile(const QDir &dir, const QString &name, const QString &colour, int width, int height)
{
    // Rows that reuse a name, such as "poster" in the four layer rows, rewrite the same file with
    // the same content.
    QFile file(dir.filePath(name + ".svg"));
    if (file.open(QIODevice::WriteOnly)) {
        // An empty colour gives an SVG of the given size with no rect, so a see-through picture;
        // for example ("f1", "#445511", 950, 300) writes f1.svg holding one 950×300 rect of that
        // colour.
        file.write(QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>%3</svg>")
                       .arg(width)
                       .arg(height)
                       .arg(colour.isEmpty() ? QString() : QString("<rect width='%1' height='%2' fill='%3'/>")
                                                               .arg(width)
                                                               .arg(height)
                                                               .arg(colour))
                       .toUtf8());
    }
    return QUrl::fromLocalFile(file.fileName()).toString();
}

}  // namespace

// Every widget template of the pack, filled by its tool and pasted into a page, in its first state: what shows
// before the widget runtime has done anything (and all the live preview shows) is what the seller meant.
class PackRenderTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the settings file written once in initTestCase() and handed to every run.
    QString m_settings;

    QString picture(const QString &name, const QString &colour, int width, int height) const
    {
        // Pictures and the rendered HTML pages share m_dir, which lives for the whole test case.
        return pictureFile(QDir(m_dir.path()), name, colour, width, height);
    }

    // A script that answers "ok" when the first state is right, or what is wrong (a script that fails, or no
    // answer at all, is no "ok" either).
    static QString check(const QString &body)
    {
        // The body's own return statements hand back a failure message before 'ok' is reached, and
        // any exception, such as a TypeError from a querySelector that found nothing, becomes 'the
        // check failed: …'; so a body must be plain statements that fall through when everything
        // holds.
        return "(function () { try {" + body + "; return 'ok'; } catch (e) { return 'the check failed: ' + e; } })()";
    }

private Q_SLOTS:
    // Runs once before any row, so m_settings is set when the data rows run.
    void initTestCase()
    {
        // A proxy that answers nothing, so that pictures the tools fetch for their previews stay off the network.
        m_settings = WriteSettingsFile(m_dir.path(), {"HttpProxy=http://127.0.0.1:9"});
    }

    void firstStateIsTheIntendedOne_data()
    {
        // The tool window name given to the runner as its last fixed argument.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("script");

        // The countdown's end text must have no box at first, the running clock must have one, and
        // its content may not be taller than its own box.
        QTest::newRow("tuangou_daojishi_zhen")
            << "GroupBuyModuleTool"
            << Set("日期框1", "2030-03-09 08:05:00") + Set("图片地址编辑框", picture("item", "#888888", 460, 460)) +
                   Click("点击生成代码按钮")
            << check("var clock = document.querySelector('[data-widget-type=Countdown]');"
                     "if (kelvaneBoxed(clock.querySelector('.ks-countdown-end'))) return 'the end text shows from the start';"
                     "if (!kelvaneBoxed(clock.querySelector('.ks-countdown-run'))) return 'the running clock is hidden';"
                     "if (clock.scrollHeight > clock.clientHeight) return 'the countdown spills out of its line';");

        // The close button straddles the layer's top edge near its right end; the expand button is for later.
        QStringList layer = QStringList{"--wait"} + Set("背景海报地址编辑框", picture("poster", posterColour.name(), 1920, 600)) +
                            Set("编辑框_关闭层图片", picture("layer", "#cc3333", 612, 220)) +
                            Set("编辑框_关闭按钮图片", picture("close", "#ffcc00", 38, 38)) +
                            Set("编辑框_展开按钮图片", picture("open", "#33cc33", 38, 38)) + QStringList{"--wait"};
        // These values set what layerCheck expects: the layer at 460,50 of the poster, 612×220,
        // and the 38 px close button at 600,−19 of the layer, so it reaches 26 px past the layer's
        // right edge and half of it stands above the top edge; the expand button at −40 lies
        // outside the layer.
        for (const auto &[box, value] :
             {std::pair{"背景海报宽度编辑框", "1920"}, {"背景海报高度编辑框", "600"}, {"编辑框_关闭层宽度", "612"},
              {"编辑框_关闭层高度", "220"}, {"编辑框_关闭层按钮宽度", "38"}, {"编辑框_关闭层按钮高度", "38"},
              {"编辑框_展开层按钮宽度", "38"}, {"编辑框_展开层按钮高度", "38"}, {"编辑框_关闭层距海报左", "460"},
              {"编辑框_关闭层距海报顶", "50"}, {"组合框_按钮", "分开按钮"}, {"编辑框_关闭按钮距海报左", "600"},
              {"编辑框_关闭按钮距海报顶", "-19"}, {"编辑框_展开按钮距海报左", "-40"}, {"编辑框_展开按钮距海报顶", "0"}})
            layer += Set(QString::fromUtf8(box), QString::fromUtf8(value));
        // The exact !== comparisons require whole-pixel positions; kelvaneWhole() tests the close
        // button's four corners by hit testing, so any clipping by the layer fails it, and the
        // expand button must not be found at its centre.
        const QString layerCheck =
            "var widget = document.querySelector('.J_TWidget');"
            "var box = widget.querySelector('[class*=_box]') || widget, close = widget.querySelector('[class*=_next]');"
            "var expand = widget.querySelector('[class*=_prev]');"
            "var poster = widget.parentElement.getBoundingClientRect(), r = box.getBoundingClientRect();"
            "if (r.left - poster.left !== 460 || r.top - poster.top !== 50 || r.width !== 612 || r.height !== 220)"
            "  return 'the layer stands at ' + JSON.stringify(kelvaneRect(box));"
            "var c = close.getBoundingClientRect();"
            "if (c.left - r.left !== 600 || c.top - r.top !== -19) return 'the close button stands at ' + JSON.stringify(kelvaneRect(close));"
            "if (!kelvaneWhole(close)) return 'the close button is cut';"
            "var e = expand.getBoundingClientRect();"
            "if (kelvaneFoundAt(expand, e.left + e.width / 2, e.top + e.height / 2)) return 'the expand button shows at first';";
        // Four rows that differ only in the effect radio button; the effect's name becomes part of
        // the row's tag.
        for (const char *effect : {"单选框_无效果", "单选框_渐隐效果", "单选框_左右效果", "单选框_上下效果"})
            QTest::addRow("guanbiceng_daima %s", effect)
                << "ClosableLayerTool" << layer + Set(QString::fromUtf8(effect), "1") + Click("按钮_点击生成可关闭代码") +
                                              QStringList{"--wait"}
                << check(layerCheck);

        // Covered from the first moment: the probes of coveredAllAlong() look at the painted page.
        QTest::newRow("quanpingtouminggundong")
            << "TransparentScrollTool"
            << Set("高度编辑框", "300") + Set("滚动背景图片编辑框", picture("tile", scrollColour.name(), 240, 300)) +
                   Set("顶层透明图片编辑框", picture("clear", "", 1920, 300)) + Click("点击生成全屏滚动按钮")
            << check("var block = document.querySelector('marquee').parentElement.getBoundingClientRect();"
                     "if (block.left !== 0 || block.width !== 1920) return 'the block stands at ' + block.left;");

        // One row where the tile is opaque and the top picture is see-through (empty colour), so
        // the probes in coveredAllAlong() see the tile's colour.
        QStringList floating = Set("浮动高度编辑框", "300");
        // "#4455" followed by i*11 gives six hex digits for each i, "#445511" up to "#445555".
        for (int i = 1; i <= 5; ++i)
            floating += Set(QString("浮动图片地址编辑框%1").arg(i), picture(QString("f%1").arg(i), "#4455" + QString::number(i * 11), 950, 300));
        // The navigation list must have no box, and the first picture must sit at the widget's
        // top-left corner with all four corners hittable.
        QTest::newRow("fudong_taobao")
            << "FloatingCodeTool" << floating + Click("点击生成自动浮动按钮")
            << check("var widget = document.querySelector('.J_TWidget'), first = widget.querySelector('img');"
                     "if (kelvaneBoxed(widget.querySelector('[class$=_nav]'))) return 'the trigger list shows';"
                     "var w = widget.getBoundingClientRect(), f = first.getBoundingClientRect();"
                     "if (f.left !== w.left || f.top !== w.top) return 'the first picture is not in view';"
                     "if (!kelvaneWhole(first)) return 'the first picture is covered or cut';");

        QStringList view = Set("视图宽度组合框", "950") + Set("视图高度编辑框", "420");
        // As with the floating row, i*11 keeps the colour at six digits: "#663311" up to
        // "#663377".
        for (int i = 1; i <= 7; ++i)
            view += Set(QString("角度图片地址编辑框%1").arg(i), picture(QString("v%1").arg(i), "#6633" + QString::number(i * 11), 950, 420));
        // Only the first view may have a box; the seven stripes must share the view's top and end
        // within one pixel of its right edge.
        QTest::newRow("shuhuashitu180")
            << "HoverViewSwitchTool" << view + Click("点击生成鼠滑旋转视图按钮")
            << check("var items = document.querySelectorAll('[class$=_con] > li');"
                     "if (!kelvaneBoxed(items[0])) return 'the first view is hidden';"
                     "for (var i = 1; i < items.length; ++i) if (kelvaneBoxed(items[i])) return 'view ' + (i + 1) + ' shows';"
                     "var stripes = document.querySelectorAll('[class*=_nav] a');"
                     "if (stripes.length !== 7) return stripes.length + ' stripes';"
                     "var v = items[0].getBoundingClientRect(), s = stripes[6].getBoundingClientRect();"
                     "if (s.right > v.right + 1 || s.top !== v.top) return 'the stripes do not lie over the view';");

        // 95 px entries: ten of them fill the page's 950 px column.
        QStringList dropdown = Set("旺铺版本组合框1", "专业版") + Set("开启选择框5", "1") + Set("下拉弹出内容编辑框5", "<p>五</p>") + Set("开启选择框10", "1") +
                               Set("下拉弹出内容编辑框10", "<p>十</p>");
        // Three clicks give three clipboard entries, all pasted into the page; the panels opened
        // by entries 5 and 10 must exist and be hidden, and every entry must share the first one's
        // top, so the bar stays on one line.
        QTest::newRow("diy_danhangxiala")
            << "DropdownNavTool"
            << dropdown + Click("生成下拉按钮") + Click("复制店招导航代码按钮") + Click("复制导航下拉弹出代码按钮")
            << check("var panels = document.querySelectorAll('[data-widget-type=Popup]');"
                     "if (panels.length !== 2) return panels.length + ' panels';"
                     "for (var i = 0; i < panels.length; ++i) if (kelvaneBoxed(panels[i])) return 'a panel shows';"
                     "var entries = document.querySelectorAll('a[class^=kelvane1_tanchu_]');"
                     "for (var k = 1; k < entries.length; ++k)"
                     "  if (entries[k].getBoundingClientRect().top !== entries[0].getBoundingClientRect().top) return 'the bar breaks';");

        // Six 326×250 pictures with links; every veil must be hidden and every linked picture
        // hittable at all four corners.
        QStringList lightSwitch = Set("天猫店铺990单选框", "1");
        for (int n = 1; n <= 6; ++n)
            lightSwitch += Set(QString("开关图片地址编辑框%1").arg(n), picture(QString("l%1").arg(n), "#3a7bd5", 326, 250)) +
                           Set(QString("开关链接地址编辑框%1").arg(n), "https://shop.example/");
        QTest::newRow("tm_kaiguandeng990")
            << "LightSwitchTool" << lightSwitch + Click("点击生成开头灯按钮1")
            << check("var veils = document.querySelectorAll('[data-widget-type=Popup]');"
                     "for (var i = 0; i < veils.length; ++i) if (kelvaneBoxed(veils[i])) return 'a veil shows';"
                     "var pictures = document.querySelectorAll('a img');"
                     "for (var k = 0; k < pictures.length; ++k) if (!kelvaneWhole(pictures[k])) return 'picture ' + (k + 1) + ' is covered';");

        // The steps set only the poster, its size and the video address, so the 460,50 position
        // and 350×300 size the check expects are what the tool produces by itself; v.left+175,
        // v.top+150 is the video's centre.
        QTest::newRow("haibao_shipin")
            << "VideoPosterPositioner"
            << QStringList{"--wait"} + Set("海报地址编辑框", picture("video-poster", posterColour.name(), 1920, 500)) +
                   QStringList{"--wait"} + Set("定位海报宽度编辑框", "1920") + Set("定位海报高度编辑框", "500") +
                   Set("视频地址编辑框", "https://video.example/shop/promo.mp4") + Click("点击生成定位视频海报按钮") +
                   QStringList{"--wait"}
            << check("var video = document.querySelector('video');"
                     "if (!video || document.querySelector('embed, object')) return 'no HTML5 video';"
                     "var poster = video.parentElement.parentElement.getBoundingClientRect(), v = video.getBoundingClientRect();"
                     "if (v.left - poster.left !== 460 || v.top - poster.top !== 50 || v.width !== 350 || v.height !== 300)"
                     "  return 'the video stands at ' + JSON.stringify(kelvaneRect(video));"
                     "if (!video.controls || video.preload !== 'none') return 'no controls, or it loads at once';"
                     "if (!kelvaneFoundAt(video, v.left + 175, v.top + 150)) return 'the video is covered';");
    }
    void firstStateIsTheIntendedOne()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, script);
        QTemporaryDir data;
        // The data directory is new for each row, so no row sees what another row's run saved.
        const CliResult run = RunCli(QStringList{"--settings", m_settings, "--data-dir", data.path(), window} +
                                     WaitingAfterClicks(steps));
        // Every clipboard entry the run made, in order; none means the tool produced no code, and
        // the failure then shows the run's messages and error output.
        const QStringList outputs = run.clipboardHistory();
        QVERIFY2(!outputs.isEmpty(), qPrintable(run.messageTexts().join('\n') + run.errorOutput));

        // Spaces become '-', so a layer row's tag gives a file name without spaces for both the
        // page and its screenshot.
        const QString name = QString(QTest::currentDataTag()).replace(' ', '-');
        const QString pagePath = QDir(m_dir.path()).filePath(name + ".html");
        // 1920 px wide, so the checks of full-width blocks can compare against 1920 while the
        // page's column stays 950 px.
        RenderedPage page(QSize(1920, 1000));
        QVERIFY(page.load(QString::fromUtf8(pageHead) + outputs.join('\n') + QString::fromUtf8(pageTail), pagePath));
        // Anything but "ok" fails the row and shows the script's own message.
        QCOMPARE(page.run(script), QString("ok"));

        // Only this row's behaviour depends on painting over time, so only it gets the pixel
        // probes.
        if (QByteArray(QTest::currentDataTag()) == "quanpingtouminggundong")
            coveredAllAlong(page);

        // When KELVANE_SCREENSHOT_DIR is set, a picture of the page is saved half a second after
        // the checks.
        const QString shots = qEnvironmentVariable("KELVANE_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QTest::qWait(500);
            page.view().grab().save(QDir(shots).filePath(name + ".png"));
        }
    }

private:
    // The scrolling picture covers the whole 1920 block from the first painted moment on, at both ends and in
    // the middle, and goes on covering it while it moves.
    void coveredAllAlong(RenderedPage &page)
    {
        // The marquee's own rectangle, not its parent block's, gives the probes their height.
        const QJsonObject block = QJsonDocument::fromJson(
                                      page.run("JSON.stringify(kelvaneRect(document.querySelector('marquee')))").toUtf8())
                                      .object();
        // The probes' height is the marquee's middle; for y 0 and height 300 it is 150.
        const int y = int(block["y"].toDouble() + block["height"].toDouble() / 2);
        // Near the left end, at the centre and near the right end of the 1920 px width.
        const QList<QPoint> probes{{2, y}, {960, y}, {1917, y}};
        // A null image means the scroll colour never appeared at the centre probe.
        QImage image = page.paintedWhen(probes[1], scrollColour.name());
        QVERIFY2(!image.isNull(), "the scrolling picture never shows");
        // Checks at 0, 700, 1400 and 2100 ms after the colour first shows, each with all three
        // probes.
        for (int moment = 0; moment < 4; ++moment) {
            for (const QPoint probe : probes)
                QVERIFY2(SameColour(image.pixelColor(probe), scrollColour.name()),
                         qPrintable(QString("uncovered at %1 after %2 ms").arg(probe.x()).arg(moment * 700)));
            QTest::qWait(700);
            image = page.view().grab().toImage();
        }
    }
};

// Supplies the test executable's main() for this class.
KELVANE_TEST_MAIN(PackRenderTest)
#include "PackRenderTest.moc"
