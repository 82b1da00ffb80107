/*
 * Runs PopupLayerTool from the command line and checks the trigger-plus-popup markup it copies,
 * along with the labels that describe the offsets. `Popup` holds one set of inputs, `steps` turns
 * it into command-line steps, and `code` gives the markup expected for it. `generate_data` covers
 * the directions, class substitution, offset checks, repeated generation and the required fields,
 * and `ComparePopupRun` checks each row. `offsetLabels` checks how typed offsets become label
 * text, and the last slot checks what the clear button empties and what it resets.
 */
#include "support/TestMain.h"
#include "PopupRuns.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("PopupLayerTool");
const QString prefix = QStringLiteral("kelvane_tanchu_");
const QString widthBox = QStringLiteral("弹出层宽度编辑框");
const QString heightBox = QStringLiteral("弹出层高度编辑框");
const QString pictureBox = QStringLiteral("触点图片编辑框1");
const QString directionBox = QStringLiteral("弹出方位组合框");
const QString xBox = QStringLiteral("弹出X轴编辑框");
const QString yBox = QStringLiteral("弹出Y轴编辑框");
const QString xLabel = QStringLiteral("左右偏移标签");
const QString yLabel = QStringLiteral("上下偏移标签");
const QString contentBox = QStringLiteral("弹出层内容编辑框1");
const QString generateButton = QStringLiteral("生成弹出层按钮1");
const QString clearButton = QStringLiteral("清空弹出层按钮2");
const QString success = Shown(QStringLiteral("生成弹出层并复制成功！快CTRL+V粘贴到店铺吧！"));

// The defaults form a valid input for a centred popup, so each row changes only the field it
// tests.
struct Popup {
    QString width = QStringLiteral("200");
    QString height = QStringLiteral("100");
    QString picture = QStringLiteral("https://img.example.com/trigger.jpg");
    QString direction;  // empty: the list is left as it opens
    QString x;          // empty: the box is left as it opens
    QString y;
    QString content = QStringLiteral("<img src=\"https://img.example.com/big.jpg\">");
};

// The four required boxes are always set, so an empty value empties the box. Direction and offsets
// are only set when given, and the click comes last.
QStringList steps(const Popup &popup)
{
    QStringList steps{"--set", widthBox + "=" + popup.width,     "--set", heightBox + "=" + popup.height,
                      "--set", pictureBox + "=" + popup.picture, "--set", contentBox + "=" + popup.content};
    if (!popup.direction.isEmpty())
        steps << "--set" << directionBox + "=" + popup.direction;
    if (!popup.x.isEmpty())
        steps << "--set" << xBox + "=" + popup.x;
    if (!popup.y.isEmpty())
        steps << "--set" << yBox + "=" + popup.y;
    return steps << "--click" << generateButton;
}

// The code as the seller receives it, its class written CLASS1.
QString code(const QString &width, const QString &height, const QString &picture, const QString &points,
             const QString &offset, const QString &content)
{
    // Width and height appear both in the trigger's style and on its picture. `CLASS1` serves as
    // the trigger class, the `trigger` selector and the `align` node. The content is padded with
    // one space on each side.
    return "<div data-title=\"Kelvane代码生成器 QQ908172635\" class=\"CLASS1\" style=\"width:" + width +
           "px; height:" + height + "px;float:left; \">\r\n <img src=\"" + picture + "\" width=\"" + width +
           "\" height=\"" + height +
           "\">\r\n </div>\r\n<div class=\"J_TWidget\" data-widget-type=\"Popup\" "
           "data-widget-config=\"{'trigger':'.CLASS1','triggerType':'mouse','align':{'node':'.CLASS1','points':[" +
           points + "],'offset':[" + offset + "]}}\" style=\"display:none;\"> " + content + " </div>\r\n";
}

// The defaults match the window's opening state: direction `中间` and both offsets 0.
QString code(const Popup &popup, const QString &points = "'cc','cc'", const QString &offset = "0,0")
{
    return code(popup.width, popup.height, popup.picture, points, offset, popup.content);
}

}  // namespace

class PopupLayerToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensAsGiven()
    {
        const CliResult run =
            RunCli({tool, "--dump", directionBox, "--dump", xBox, "--dump", yBox, "--dump", xLabel, "--dump", yLabel});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("天猫淘宝弹出层代码（不支持详情页）"));
        QCOMPARE(run.focus(), widthBox);
        QCOMPARE(run.control(directionBox).value("text").toString(), QString("中间"));
        QCOMPARE(run.control(xBox).value("text").toString(), QString("0"));
        QCOMPARE(run.control(yBox).value("text").toString(), QString("0"));
        // With a zero offset, the label is empty.
        QCOMPARE(run.control(xLabel).value("text").toString(), QString());
    }

    void generate_data()
    {
        AddToolRunColumns();
        const Popup plain;
        QTest::newRow("main path: centred, no offset")
            << steps(plain) << QStringList{code(plain)} << QStringList{success} << generateButton << QStringList{};

        struct Direction {
            const char *name;
            const char *points;
        };
        // Each direction maps to its pair of align points. The offsets are passed through as
        // typed, decimals included, as `-10.5,20`.
        for (const Direction &direction :
             {Direction{"上方", "'tc','bc'"}, Direction{"下方", "'bc','tc'"}, Direction{"左方", "'cl','cr'"},
              Direction{"右方", "'cr','cl'"}, Direction{"中间", "'cc','cc'"}}) {
            Popup popup;
            popup.direction = QString::fromUtf8(direction.name);
            popup.x = "-10.5";
            popup.y = "20";
            QTest::newRow(direction.name) << steps(popup) << QStringList{code(popup, direction.points, "-10.5,20")}
                                          << QStringList{success} << generateButton << QStringList{};
        }

        Popup classInContent;
        // `弹出层CLASS` in the content is replaced by the class. `X轴` and `图片宽度` stay, which shows
        // the content goes in after those words have been filled.
        classInContent.content = "<a class=\"弹出层CLASS\">X轴 图片宽度</a>";
        QTest::newRow("the class word in the content becomes the class; earlier words stay")
            << steps(classInContent)
            << QStringList{code("200", "100", plain.picture, "'cc','cc'", "0,0",
                                "<a class=\"CLASS1\">X轴 图片宽度</a>")}
            << QStringList{success} << generateButton << QStringList{};

        // An emptied offset would leave "'offset':[,]" in the widget's configuration: the layer would not open.
        QTest::newRow("an emptied offset is no number")
            << steps(plain) + QStringList{"--set", xBox + "=", "--set", yBox + "=", "--click", generateButton}
            << QStringList{code(plain)}
            << QStringList{success, Shown("请输入数字", "提示！", "exclamation")} << xBox << QStringList{};

        // Only the width is set again, so the second code keeps the first run's height, picture
        // and content.
        QTest::newRow("two generations: a new class each, the template untouched")
            << steps(plain) + QStringList{"--set", widthBox + "=300", "--click", generateButton}
            << QStringList{code(plain), code("300", "100", plain.picture, "'cc','cc'", "0,0", plain.content)}
            << QStringList{success, success} << generateButton << QStringList{};

        // Required in order: width, height, trigger picture, content; a blank is content.
        Popup noWidth;
        noWidth.width = "";
        QTest::newRow("width missing") << steps(noWidth) << QStringList{} << QStringList{Shown("请输入宽度")}
                                       << widthBox << QStringList{};
        Popup noHeight;
        noHeight.height = "";
        QTest::newRow("height missing") << steps(noHeight) << QStringList{} << QStringList{Shown("请输入高度")}
                                        << heightBox << QStringList{};
        Popup noPicture;
        noPicture.picture = "";
        QTest::newRow("trigger picture missing")
            << steps(noPicture) << QStringList{} << QStringList{Shown("请输入触点图片")} << pictureBox << QStringList{};
        Popup noContent;
        noContent.content = "";
        QTest::newRow("content missing") << steps(noContent) << QStringList{} << QStringList{Shown("请输入弹出内容")}
                                         << contentBox << QStringList{};
        Popup nothing;
        // All four are emptied, but only the width prompt appears.
        nothing.width = nothing.height = nothing.picture = nothing.content = "";
        QTest::newRow("all missing: the width first")
            << steps(nothing) << QStringList{} << QStringList{Shown("请输入宽度")} << widthBox << QStringList{};
        Popup blank;
        // A single space counts as a value and goes into the markup unchanged.
        blank.width = " ";
        QTest::newRow("a blank width is content")
            << steps(blank) << QStringList{code(blank)} << QStringList{success} << generateButton << QStringList{};
    }
    // No settings are passed: this tool is not pointed at a template server.
    void generate() { ComparePopupRun(tool, prefix); }

    void offsetLabels_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        // In the label, a negative value gives left/up and a positive one right/down, each
        // followed by the magnitude and `PX`. For example, `-10.5` becomes `左偏移10.5PX`.
        QTest::newRow("negative real") << "-10.5"
                                       << "左偏移10.5PX"
                                       << "上偏移10.5PX";
        QTest::newRow("positive") << "30"
                                  << "右偏移30PX"
                                  << "下偏移30PX";
        // A label appears only when the value truncated toward zero is non-zero: `0.5` and `-0.9`
        // both truncate to 0 and give no label, while `-10.5` truncates to -10 and shows all of
        // 10.5.
        QTest::newRow("a half truncates to nothing") << "0.5"
                                                     << ""
                                                     << "";
        QTest::newRow("minus a half too") << "-0.9"
                                          << ""
                                          << "";
        QTest::newRow("letters") << "abc"
                                 << ""
                                 << "";
        // A leading number is read and a trailing unit is dropped, so `12px` counts as 12.
        QTest::newRow("a unit after the number") << "12px"
                                                 << "右偏移12PX"
                                                 << "下偏移12PX";
        // A full-width minus and digits are read as `-8`, and the label shows the digits in ASCII.
        QTest::newRow("full-width digits") << "－８"
                                           << "左偏移8PX"
                                           << "上偏移8PX";
        QTest::newRow("emptied") << ""
                                 << ""
                                 << "";
    }
    void offsetLabels()
    {
        QFETCH(QString, offset);
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        // A value first, so that emptying or a non-number has a label to clear.
        const CliResult run = RunCli({tool, "--set", xBox + "=7", "--set", yBox + "=7", "--set", xBox + "=" + offset,
                                      "--set", yBox + "=" + offset, "--dump", xLabel, "--dump", yLabel});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control(xLabel).value("text").toString(), horizontal);
        QCOMPARE(run.control(yLabel).value("text").toString(), vertical);
    }

    void clearEmptiesTheBoxesAndPutsTheOffsetsBack()
    {
        Popup popup;
        popup.direction = "左方";
        popup.x = "5";
        popup.y = "-5";
        QStringList run = steps(popup);
        // Dropping the trailing `"--click", generateButton` leaves only the sets, so the clear
        // runs on filled boxes and nothing is ever generated.
        run.removeLast();
        run.removeLast();
        run << "--click" << clearButton;
        for (const QString &box :
             {widthBox, heightBox, pictureBox, contentBox, xBox, yBox, xLabel, yLabel, directionBox})
            run << "--dump" << box;
        const CliResult result = RunCli(QStringList{tool} + run);
        QCOMPARE(result.exitCode, 0);
        // The offsets go back to 0 and their labels empty, but the direction list keeps `左方`; the
        // clear does not reset it.
        QCOMPARE(DumpedTexts(run, result),
                 (QStringList{widthBox + "=", heightBox + "=", pictureBox + "=", contentBox + "=", xBox + "=0",
                              yBox + "=0", xLabel + "=", yLabel + "=", directionBox + "=左方"}));
        QCOMPARE(result.focus(), widthBox);
        QVERIFY(result.clipboardHistory().isEmpty());
    }
};

KELVANE_TEST_GUILESS_MAIN(PopupLayerToolTest)
#include "PopupLayerToolTest.moc"
