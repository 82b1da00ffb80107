/*
 * Runs WangwangCodeTool from the command line and checks the two outputs it can copy for an
 * account: a chat link, or a button wrapping that link with an online-status picture. `chatLink`
 * and `button` build the expected text from the percent-encoded account and the style digit. The
 * rows of `generate_data` cover both styles, switching between them, link extraction, non-ASCII
 * accounts, missing accounts and the focus after a style click. The opening slot checks that style
 * one starts checked.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("WangwangCodeTool");
const QString accountBox = QStringLiteral("阿里旺旺账号编辑框1");
const QString styleOne = QStringLiteral("在线旺旺风格单选框1");
const QString styleTwo = QStringLiteral("在线旺旺风格单选框2");
const QString buttonButton = QStringLiteral("生成在线旺旺按钮1");
const QString linkButton = QStringLiteral("提取旺旺链接按钮");
const QString buttonSuccess = Shown(QStringLiteral("生成旺旺代码并复制成功！"));
const QString linkSuccess = Shown(QStringLiteral("提取旺旺链接成功！"));

// With the marketplace's real hosts, the defaults of the settings.
QString chatLink(const QString &encoded, char status = '1')
{
    // `status` defaults to `'1'`, which is what link extraction is expected to use whatever style
    // is checked.
    return QStringLiteral("http://www.taobao.com/webww/ww.php?ver=3&touid=%1&siteid=cntaobao&status=%2&charset=utf-8")
        .arg(encoded, QChar::fromLatin1(status));
}

QString button(const QString &encoded, char style)
{
    // The style digit appears twice: as `s=` on the picture, and as the link's `status` through
    // `chatLink`. The account goes in encoded both in the link and as the picture's `uid`.
    return QStringLiteral("<a target=\"_blank\" href=\"%1\">\r\n<img border=\"0\" "
                          "src=\"http://amos.alicdn.com/realonline.aw?v=2&uid=%2&site=cntaobao&s=%3&charset=utf-8\" "
                          "alt=\"点击这里给我发消息\" /></a>")
        .arg(chatLink(encoded, style), encoded, QChar::fromLatin1(style));
}

}  // namespace

class WangwangCodeToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpensWithStyleOneAndFocus()
    {
        const CliResult run = RunCli({tool, "--dump", styleOne, "--dump", styleTwo});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("旺旺代码生成"));
        QCOMPARE(run.control(styleOne).value("checked").toBool(), true);
        QCOMPARE(run.control(styleTwo).value("checked").toBool(), false);
        QCOMPARE(run.focus(), accountBox);
    }

    void generate_data()
    {
        AddToolRunColumns();
        // The account `ab` with every byte percent-encoded, letters included, as the tool is
        // expected to write it.
        const QString ab = "%61%62";
        QTest::newRow("style one: the account in the link and the picture")
            << QStringList{"--set", accountBox + "=ab", "--click", buttonButton} << QStringList{button(ab, '1')}
            << QStringList{buttonSuccess} << buttonButton << QStringList{};
        // "s=1" → "s=2" also turns the link's status=1 into status=2.
        QTest::newRow("style two: s=2 and status=2")
            << QStringList{"--click", styleTwo, "--set", accountBox + "=ab", "--click", buttonButton}
            << QStringList{button(ab, '2')} << QStringList{buttonSuccess} << buttonButton << QStringList{};
        // The second button, made after switching back to style one, has `s=1` and `status=1`, so
        // the first run's style-two values are not left in the template.
        QTest::newRow("style two, then style one: each from the untouched template")
            << QStringList{"--click",    styleTwo,  "--set",  accountBox + "=ab", "--click",
                           buttonButton, "--click", styleOne, "--click",          buttonButton}
            << QStringList{button(ab, '2'), button(ab, '1')} << QStringList{buttonSuccess, buttonSuccess}
            << buttonButton << QStringList{};
        // Style two is checked, yet the expected link still has `status=1`, so link extraction
        // ignores the style.
        QTest::newRow("link") << QStringList{"--click", styleTwo, "--set", accountBox + "=ab", "--click", linkButton}
                              << QStringList{chatLink(ab)} << QStringList{linkSuccess} << linkButton << QStringList{};
        // The account is encoded from its UTF-8 bytes, the colon included. The second click gives
        // the same link, so the encoding is not applied again on top of the first.
        QTest::newRow("sub-account in Chinese: UTF-8, every byte encoded")
            << QStringList{"--set", accountBox + "=店铺:小美", "--click", linkButton, "--click", linkButton}
            << QStringList{chatLink("%E5%BA%97%E9%93%BA%3A%E5%B0%8F%E7%BE%8E"),
                           chatLink("%E5%BA%97%E9%93%BA%3A%E5%B0%8F%E7%BE%8E")}
            << QStringList{linkSuccess, linkSuccess} << linkButton << QStringList{};
        QTest::newRow("code without an account")
            << QStringList{"--click", buttonButton} << QStringList{} << QStringList{Shown("请输入阿里旺旺账号")}
            << accountBox << QStringList{};
        QTest::newRow("link without an account")
            << QStringList{"--click", linkButton} << QStringList{} << QStringList{Shown("请输入阿里旺旺账号")}
            << accountBox << QStringList{};
        // The style click copies nothing new, and only moves focus to the account box.
        QTest::newRow("a style click focuses the account box")
            << QStringList{"--set", accountBox + "=ab", "--click", linkButton, "--click", styleTwo}
            << QStringList{chatLink("%61%62")} << QStringList{linkSuccess} << accountBox << QStringList{};
    }
    void generate() { CompareToolRun(tool); }
};

KELVANE_TEST_GUILESS_MAIN(WangwangCodeToolTest)
#include "WangwangCodeToolTest.moc"
