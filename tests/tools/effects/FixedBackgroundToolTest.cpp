/*
 * Checks the fixed-background tool, which turns an image address into a single CSS body rule and
 * copies it. The rows cover empty, blank, odd, very long and repeated addresses. The last test
 * checks that clearing empties the address box without copying anything.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString toolName = QStringLiteral("FixedBackgroundTool");
const QString addressBox = QStringLiteral("固定背景图片编辑框1");
const QString generateButton = QStringLiteral("生成固定背景代码按钮1");
const QString success = Shown(QStringLiteral("生成并复制成功！快把代码CTRL+V粘贴到(导航-显示设置)里面吧！"));

// Expected rule: the address sits between url( and ) with no quoting or escaping, followed by
// no-repeat center fixed.
QString codeFor(const QString &address)
{
    return QStringLiteral("body{background:url(%1) no-repeat center fixed;}").arg(address);
}

}  // namespace

class FixedBackgroundToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpensWithItsCaptionAndFocus()
    {
        // Dumps the clear button to check its caption; the address box holds the focus on opening.
        const CliResult run = RunCli({toolName, "--dump", "生成固定背景清空代码按钮2"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("生成天猫淘宝固定背景代码"));
        QCOMPARE(run.focus(), addressBox);
        QCOMPARE(run.control("生成固定背景清空代码按钮2").value("text").toString(), QString("清空代码"));
    }

    void generate_data()
    {
        AddToolRunColumns();
        QTest::newRow("main path") << QStringList{"--set", addressBox + "=https://img.example/bg.jpg", "--click",
                                                  generateButton}
                                   << QStringList{codeFor("https://img.example/bg.jpg")} << QStringList{success}
                                   << generateButton << QStringList{};
        // With nothing typed, nothing is copied and the focus goes to the address box.
        QTest::newRow("empty address") << QStringList{"--click", generateButton} << QStringList{}
                                       << QStringList{Shown("请输入背景图片地址")} << addressBox << QStringList{};
        // Only an empty address is refused: a single blank passes and lands inside url( ).
        QTest::newRow("a blank is an address") << QStringList{"--set", addressBox + "= ", "--click", generateButton}
                                               << QStringList{codeFor(" ")} << QStringList{success} << generateButton
                                               << QStringList{};
        // The second rule holds only b.jpg, so each click fills a fresh template rather than
        // editing the last output.
        QTest::newRow("second generation starts from the untouched template")
            << QStringList{"--set", addressBox + "=a.jpg", "--click", generateButton,
                           "--set", addressBox + "=b.jpg", "--click", generateButton}
            << QStringList{codeFor("a.jpg"), codeFor("b.jpg")} << QStringList{success, success} << generateButton
            << QStringList{};
        // A quote, angle brackets and multi-byte text go into the rule unchanged.
        QTest::newRow("address inserted as typed")
            << QStringList{"--set", addressBox + "=x\"固定背景图片<y>", "--click", generateButton}
            << QStringList{codeFor("x\"固定背景图片<y>")} << QStringList{success} << generateButton << QStringList{};
        // Beyond the 32,767 characters a one-line box takes by default.
        const QString longAddress = "data:image/png;base64," + QString(40000, QLatin1Char('A'));
        QTest::newRow("a long data: address is taken whole")
            << QStringList{"--set", addressBox + "=" + longAddress, "--click", generateButton}
            << QStringList{codeFor(longAddress)} << QStringList{success} << generateButton << QStringList{};
        // After a success, emptying the box and clicking again shows the empty-address message and
        // moves the focus back; the clipboard keeps only the first copy.
        QTest::newRow("emptied again after a success")
            << QStringList{"--set", addressBox + "=a.jpg", "--click", generateButton,
                           "--set", addressBox + "=",      "--click", generateButton}
            << QStringList{codeFor("a.jpg")} << QStringList{success, Shown("请输入背景图片地址")} << addressBox
            << QStringList{};
    }
    void generate() { CompareToolRun(toolName); }

    void clearEmptiesTheAddressAndFocusesIt()
    {
        // Clear is clicked after typing, with no generation first, so the clipboard entry stays
        // absent.
        const CliResult run = RunCli({toolName, "--set", addressBox + "=https://img.example/bg.jpg", "--click",
                                      "生成固定背景清空代码按钮2", "--dump", addressBox});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control(addressBox).value("text").toString(), QString());
        QCOMPARE(run.focus(), addressBox);
        QVERIFY(run.report.value("clipboard").isNull());
    }
};

KELVANE_TEST_GUILESS_MAIN(FixedBackgroundToolTest)
#include "FixedBackgroundToolTest.moc"
