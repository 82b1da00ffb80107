/*
 * Runs SignboardFullScreenTool from the command line and checks the one-line CSS it generates from
 * a header picture address. `codeFor` gives the expected code for an address. The rows in
 * `generate_data` cover generation, the empty-address prompt, repeated generation and clearing,
 * and `CompareToolRun` checks each one. A separate slot checks the caption, the initial focus and
 * the two button texts.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("SignboardFullScreenTool");
const QString addressBox = QStringLiteral("页头背景图片编辑框1");
const QString generateButton = QStringLiteral("生成店招全屏按钮3");
const QString clearButton = QStringLiteral("清空店招全屏按钮1");
const QString success = Shown(QStringLiteral("生成并复制成功！快把代码CTRL+V粘贴到(导航-显示设置)里面吧！"));

QString codeFor(const QString &address)
{
    // Only the address varies; the rest of the rule is fixed text that the tool's output must
    // match exactly.
    return QStringLiteral("body{background:url(%1) center 114px no-repeat transparent;}").arg(address);
}

}  // namespace

class SignboardFullScreenToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpensWithItsCaptionAndFocus()
    {
        // Both buttons are dumped so their texts can be read from the report.
        const CliResult run = RunCli({tool, "--dump", generateButton, "--dump", clearButton});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("基础版店招全屏代码生成（不支持详情页）"));
        QCOMPARE(run.focus(), addressBox);
        QCOMPARE(run.control(generateButton).value("text").toString(), QString("生成并复制"));
        QCOMPARE(run.control(clearButton).value("text").toString(), QString("清空重写"));
    }

    void generate_data()
    {
        AddToolRunColumns();
        const QString empty = Shown("请输入页头图片地址");
        QTest::newRow("main path") << QStringList{"--set", addressBox + "=https://img.example/head.jpg", "--click",
                                                  generateButton}
                                   << QStringList{codeFor("https://img.example/head.jpg")} << QStringList{success}
                                   << generateButton << QStringList{};
        // With no `--set`, the box stays as it opens, so the click alone must give the prompt, no
        // code, and focus on the address box.
        QTest::newRow("empty address") << QStringList{"--click", generateButton} << QStringList{} << QStringList{empty}
                                       << addressBox << QStringList{};
        // The second code holds only `b.jpg`, so the first address does not linger in the
        // template.
        QTest::newRow("second generation starts from the untouched template")
            << QStringList{"--set", addressBox + "=a.jpg", "--click", generateButton,
                           "--set", addressBox + "=b.jpg", "--click", generateButton}
            << QStringList{codeFor("a.jpg"), codeFor("b.jpg")} << QStringList{success, success} << generateButton
            << QStringList{};
        // The click after the clear proves the box is truly empty: it gives the empty-address
        // prompt rather than code for `a.jpg`.
        QTest::newRow("clear empties the address and focuses it")
            << QStringList{"--set",   addressBox + "=a.jpg", "--click", clearButton, "--dump", addressBox,
                           "--click", generateButton}
            << QStringList{} << QStringList{empty} << addressBox << QStringList{addressBox + "="};
    }
    void generate() { CompareToolRun(tool); }
};

KELVANE_TEST_GUILESS_MAIN(SignboardFullScreenToolTest)
#include "SignboardFullScreenToolTest.moc"
