/*
 * Drives the FixedBackgroundTool window through the CLI driver and checks the window's caption and
 * first focus. It also checks the CSS it copies for an address, the message boxes it shows, and
 * where focus ends up after generating or clearing. codeFor builds the exact clipboard text
 * expected for an address, which generate compares against the report's clipboard history.
 */
#include "support/CliRun.h"

#include <QJsonArray>
#include <QTest>

using namespace kelvane::testing;

namespace {

const QString toolName = QStringLiteral("FixedBackgroundTool");
const QString addressBox = QStringLiteral("固定背景图片编辑框1");
const QString generateButton = QStringLiteral("生成固定背景代码按钮1");
// Every successful generation must show exactly this text.
const QString success = QStringLiteral("生成并复制成功！快把代码CTRL+V粘贴到(导航-显示设置)里面吧！");

QString codeFor(const QString &address)
{
    // The address is placed into the template as given, with no escaping or trimming, so the
    // expected code can be built by plain substitution.
    return QStringLiteral("body{background:url(%1) no-repeat center fixed;}").arg(address);
}

}  // namespace

class FixedBackgroundToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpensWithItsCaptionAndFocus()
    {
        // Dumping the clear button gives its label, and the report always carries the window's
        // caption and focus.
        const CliResult run = RunCli({toolName, "--dump", "生成固定背景清空代码按钮2"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("生成天猫淘宝固定背景代码"));
        QCOMPARE(run.focus(), addressBox);
        QCOMPARE(run.control("生成固定背景清空代码按钮2").value("text").toString(), QString("清空代码"));
    }

    void generate_data()
    {
        // Each row gives the steps, every text copied in order, every message shown in order, and
        // the control that has focus at the end. A success leaves focus on the generate button,
        // while a missing address puts it back on the address box.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("clipboardHistory");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("focus");

        QTest::newRow("main path") << QStringList{"--set", addressBox + "=https://img.example/bg.jpg", "--click",
                                                  generateButton}
                                   << QStringList{codeFor("https://img.example/bg.jpg")} << QStringList{success}
                                   << generateButton;
        QTest::newRow("empty address") << QStringList{"--click", generateButton} << QStringList{}
                                       << QStringList{"请输入背景图片地址"} << addressBox;
        // A single space counts as an address, so the box's text is not trimmed before the
        // emptiness check.
        QTest::newRow("a blank is an address") << QStringList{"--set", addressBox + "= ", "--click", generateButton}
                                               << QStringList{codeFor(" ")} << QStringList{success} << generateButton;
        // The second code holds only b.jpg, which shows the first generation did not change the
        // template it started from.
        QTest::newRow("second generation starts from the untouched template")
            << QStringList{"--set", addressBox + "=a.jpg", "--click", generateButton,
                           "--set", addressBox + "=b.jpg", "--click", generateButton}
            << QStringList{codeFor("a.jpg"), codeFor("b.jpg")} << QStringList{success, success} << generateButton;
        QTest::newRow("address inserted as typed")
            << QStringList{"--set", addressBox + "=x\"固定背景图片<y>", "--click", generateButton}
            << QStringList{codeFor("x\"固定背景图片<y>")} << QStringList{success} << generateButton;
        // Beyond the 32,767 characters a one-line box takes by default.
        const QString longAddress = "data:image/png;base64," + QString(40000, QLatin1Char('A'));
        // QLineEdit's default maxLength is 32767, so this 40,000-character address is only taken
        // whole if the box's limit was raised.
        QTest::newRow("a long data: address is taken whole")
            << QStringList{"--set", addressBox + "=" + longAddress, "--click", generateButton}
            << QStringList{codeFor(longAddress)} << QStringList{success} << generateButton;
        // The second click copies nothing, so the clipboard history keeps only the first code
        // while the messages record both outcomes.
        QTest::newRow("emptied again after a success")
            << QStringList{"--set", addressBox + "=a.jpg", "--click", generateButton,
                           "--set", addressBox + "=",      "--click", generateButton}
            << QStringList{codeFor("a.jpg")} << QStringList{success, "请输入背景图片地址"} << addressBox;
    }
    void generate()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, clipboardHistory);
        QFETCH(QStringList, messages);
        QFETCH(QString, focus);

        const CliResult run = RunCli(QStringList{toolName} + steps);
        QCOMPARE(run.exitCode, 0);
        QStringList history;
        for (const QJsonValue &text : run.report.value("clipboardHistory").toArray())
            history.append(text.toString());
        QCOMPARE(history, clipboardHistory);
        QCOMPARE(run.messageTexts(), messages);
        QCOMPARE(run.focus(), focus);
        // Every message box, whether success or prompt, must have the same title and no icon.
        for (const QJsonValue &message : run.report.value("messages").toArray()) {
            QCOMPARE(message.toObject().value("title").toString(), QString("信息："));
            QCOMPARE(message.toObject().value("icon").toString(), QString("none"));
        }
    }

    void clearEmptiesTheAddressAndFocusesIt()
    {
        const CliResult run = RunCli({toolName, "--set", addressBox + "=https://img.example/bg.jpg", "--click",
                                      "生成固定背景清空代码按钮2", "--dump", addressBox});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control(addressBox).value("text").toString(), QString());
        QCOMPARE(run.focus(), addressBox);
        // Clearing copies nothing, so the report's clipboard entry stays null.
        QVERIFY(run.report.value("clipboard").isNull());
    }
};

QTEST_GUILESS_MAIN(FixedBackgroundToolTest)
#include "FixedBackgroundToolTest.moc"
