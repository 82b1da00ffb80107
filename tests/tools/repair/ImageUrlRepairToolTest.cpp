/*
 * Checks the image address repair tool through command-line runs. The table rows go through
 * repair(), which sets the box, clicks the repair button and dumps the box, so every row checks
 * both the clipboard and the box's new text. clearHidesTheHint checks that the hint label, visible
 * when the window opens, is hidden after clearing.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("ImageUrlRepairTool");
const QString box = QStringLiteral("修复图片地址源代码编辑框");
const QString hint = QStringLiteral("代码内容放这里透明标签");
const QString run = QStringLiteral("修复图片地址按钮1");
const QString clear = QStringLiteral("清空修复图片地址按钮");
const QString repaired = Shown(QStringLiteral("成功修复图片地址！"));

// Dumping the box lets a row check that the box now holds the repaired code.
QStringList repair(const QString &code) { return {"--set", box + "=" + code, "--click", run, "--dump", box}; }

}  // namespace

class ImageUrlRepairToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpens()
    {
        const CliResult opened = RunCli({tool, "--dump", hint, "--dump", run});
        QCOMPARE(opened.exitCode, 0);
        QCOMPARE(opened.report.value("caption").toString(), QString("修复图片地址(天猫淘宝京东通用)"));
        QCOMPARE(opened.focus(), box);
        QCOMPARE(opened.control(hint).value("text").toString(), QString("请输入代码内容"));
        QCOMPARE(opened.control(hint).value("visible").toBool(), true);
        QCOMPARE(opened.control(run).value("text").toString(), QString("点击修复图片地址"));
    }

    void repairAddresses_data()
    {
        AddToolRunColumns();
        // No "://" anywhere: every "//" is a protocol-relative address.
        const QString bare = "<img src=\"//img.a/x.jpg_.webp\"><td background=\"//img.b/y.png\"><i>//c</i>";
        // Besides gaining "http:", "x.jpg_.webp" loses its "_.webp" tail, and a bare "//c" in
        // plain text changes as well.
        const QString bareRepaired =
            "<img src=\"http://img.a/x.jpg\"><td background=\"http://img.b/y.png\"><i>http://c</i>";
        QTest::newRow("without ://") << repair(bare) << QStringList{bareRepaired} << QStringList{repaired} << run
                                     << QStringList{box + "=" + bareRepaired};
        // One full address present: only the "//" after (, src=", href=" and background="//gdp change.
        const QString mixed = "<img src=\"//a/x.jpg\"><a href=\"https://s/\">//t</a><a href=\"//h/\">"
                              "<i style=\"background:url(//b/y.png)\"></i><td background=\"//gdp.c/z.png\">"
                              "<td background=\"//o/w.png\"><IMG SRC=\"//u.png\">";
        const QString mixedRepaired =
            "<img src=\"http://a/x.jpg\"><a href=\"http://s/\">//t</a><a href=\"http://h/\">"
            "<i style=\"background:url(http://b/y.png)\"></i><td background=\"http://gdp.c/z.png\">"
            "<td background=\"//o/w.png\"><IMG SRC=\"//u.png\">";
        QTest::newRow("with ://") << repair(mixed) << QStringList{mixedRepaired} << QStringList{repaired} << run
                                  << QStringList{box + "=" + mixedRepaired};
        // Code with nothing to change still reports success and is written back unchanged.
        QTest::newRow("nothing to change") << repair("<div>x</div>") << QStringList{"<div>x</div>"}
                                           << QStringList{repaired} << run << QStringList{box + "=<div>x</div>"};
        // Empty code is refused with a prompt, nothing is copied and focus returns to the box.
        QTest::newRow("empty code") << QStringList{"--click", run} << QStringList{}
                                    << QStringList{Shown("内容不能为空")} << box << QStringList{};
    }
    void repairAddresses() { CompareToolRun(tool); }

    void clearHidesTheHint()
    {
        const CliResult result = RunCli({tool, "--set", box + "=x", "--click", clear, "--dump", box, "--dump", hint});
        QCOMPARE(result.focus(), box);
        QCOMPARE(result.control(box).value("text").toString(), QString());
        // The hint label starts visible (see windowOpens) and is hidden once the box is cleared.
        QCOMPARE(result.control(hint).value("visible").toBool(), false);
    }
};

KELVANE_TEST_GUILESS_MAIN(ImageUrlRepairToolTest)
#include "ImageUrlRepairToolTest.moc"
