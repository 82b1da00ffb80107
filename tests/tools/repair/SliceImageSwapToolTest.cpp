/*
 * Checks the slice image swap tool through the command-line runner. A run takes the image
 * addresses from the slice code in order, replaces the i-th of them with the i-th address from the
 * picture-space code, and leaves the result in the picture-space box. Only lower-case src="..."
 * counts as an address. Replacements apply one after another to the growing result: with old a, b
 * and new xb, c, a becomes xb, then b becomes c inside both xb and b, giving xc and c. The error
 * rows also check which box ends with focus.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("SliceImageSwapTool");
const QString sliceBox = QStringLiteral("源切片代码内容编辑框1");
const QString spaceBox = QStringLiteral("图片空间代码编辑框2");
const QString run = QStringLiteral("点击一键换图按钮");
const QString clear = QStringLiteral("清空多一键换图代按钮");
const QString swapped = Shown(QStringLiteral("替换并复制成功！"));

// Arguments for one run: fill both boxes, click the swap button, then dump the picture-space box,
// which holds the result.
QStringList swap(const QString &slice, const QString &space)
{
    return {"--set", sliceBox + "=" + slice, "--set", spaceBox + "=" + space, "--click", run, "--dump", spaceBox};
}

// Joins one lower-case img tag per address; for example {"n1"} gives <img src="n1">.
QString images(const QStringList &addresses)
{
    QString code;
    for (const QString &address : addresses)
        code += QStringLiteral("<img src=\"%1\">").arg(address);
    return code;
}

}  // namespace

class SliceImageSwapToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpens()
    {
        const CliResult opened = RunCli(
            {tool, "--dump", "滚动内容1", "--dump", "滚动内容2", "--dump", "一键换图超级链接框1", "--dump", run});
        QCOMPARE(opened.exitCode, 0);
        QCOMPARE(opened.report.value("caption").toString(), QString("切片一键换图"));
        QCOMPARE(opened.focus(), sliceBox);
        QCOMPARE(opened.control("滚动内容1").value("text").toString(), QString("切片内容放这里↓（HTML代码）"));
        QCOMPARE(opened.control("滚动内容2").value("text").toString(), QString("图片空间代码内容放这里↓（HTML代码）"));
        QCOMPARE(opened.control("一键换图超级链接框1").value("text").toString(), QString("查看使用教程"));
        QCOMPARE(opened.control(run).value("text").toString(), QString("点击一键替换并复制"));
    }

    void swapImages_data()
    {
        AddToolRunColumns();
        const QString pairwise = images({"n1.jpg", "n2.jpg"}) + "<img SRC=\"o3.jpg\">";
        // The upper-case SRC tag is not an address, so two old and two new addresses match and no
        // count note is added.
        QTest::newRow("pairwise, SRC= untouched")
            << swap(images({"o1.jpg", "o2.jpg"}) + "<img SRC=\"o3.jpg\">", images({"n1.jpg", "n2.jpg"}))
            << QStringList{pairwise} << QStringList{swapped} << run << QStringList{spaceBox + "=" + pairwise};
        const QString firstThree = images({"n1", "n2", "n3", "o4", "o5"});
        // With more old than new addresses only the first three are replaced, o4 and o5 stay, and
        // the message names both counts, 5 and 3.
        QTest::newRow("five old, three new")
            << swap(images({"o1", "o2", "o3", "o4", "o5"}), images({"n1", "n2", "n3"})) << QStringList{firstThree}
            << QStringList{Shown("替换并复制成功！\r\n（切片代码有5个图片地址，图片空间代码有3个，只替换了前3个）")}
            << run << QStringList{spaceBox + "=" + firstThree};
        // Extra new addresses are ignored: n3 is never used, and the message reports 2 and 3.
        QTest::newRow("two old, three new")
            << swap(images({"o1", "o2"}), images({"n1", "n2", "n3"})) << QStringList{images({"n1", "n2"})}
            << QStringList{Shown("替换并复制成功！\r\n（切片代码有2个图片地址，图片空间代码有3个，只替换了前2个）")}
            << run << QStringList{spaceBox + "=" + images({"n1", "n2"})};
        // Each step works on the last one's result: a later old address inside an earlier new one changes too.
        QTest::newRow("steps in order") << swap(images({"a", "b"}), images({"xb", "c"}))
                                        << QStringList{images({"xc", "c"})} << QStringList{swapped} << run
                                        << QStringList{spaceBox + "=" + images({"xc", "c"})};
        QTest::newRow("no address in the slice code")
            << swap("<div>nothing</div>", images({"n1"})) << QStringList{}
            << QStringList{Shown("切片代码中没有找到图片地址！", "提示！", "exclamation")} << sliceBox
            << QStringList{spaceBox + "=" + images({"n1"})};
        // The only picture-space tag uses SRC, so no new address is found and focus goes to that
        // box.
        QTest::newRow("no address in the picture-space code")
            << swap(images({"o1"}), "<IMG SRC=\"n1\">") << QStringList{}
            << QStringList{Shown("图片空间代码中没有找到图片地址！", "提示！", "exclamation")} << spaceBox
            << QStringList{spaceBox + "=<IMG SRC=\"n1\">"};
        // With both boxes empty, the slice code is checked first.
        QTest::newRow("slice code first") << swap("", "") << QStringList{} << QStringList{Shown("请输入切片代码")}
                                          << sliceBox << QStringList{spaceBox + "="};
        QTest::newRow("then picture-space code")
            << swap("x", "") << QStringList{} << QStringList{Shown("请输入图片空间代码")} << spaceBox
            << QStringList{spaceBox + "="};
        QTest::newRow("clear empties both")
            << QStringList{"--set", sliceBox + "=a", "--set",  spaceBox + "=b", "--click",
                           clear,   "--dump",        sliceBox, "--dump",        spaceBox}
            << QStringList{} << QStringList{} << sliceBox << QStringList{sliceBox + "=", spaceBox + "="};
    }
    void swapImages() { CompareToolRun(tool); }

    void tutorialLinkOpensItsSetting()
    {
        // The settings file lives in this temporary directory, which is removed when dir goes out
        // of scope after the run.
        QTemporaryDir dir;
        const QString settings =
            WriteSettingsFile(dir.path(), {"SliceImageSwapHelpUrl=https://www.kelvane.example/swap.html"});
        const CliResult result = RunCli({"--settings", settings, tool, "--click", "一键换图超级链接框1"});
        QCOMPARE(result.exitCode, 0);
        // The report's opened list holds the address taken from the SliceImageSwapHelpUrl setting.
        QCOMPARE(result.report.value("opened").toArray().toVariantList(),
                 QVariantList{"https://www.kelvane.example/swap.html"});
    }
};

KELVANE_TEST_GUILESS_MAIN(SliceImageSwapToolTest)
#include "SliceImageSwapToolTest.moc"
