/*
 * Runs the back-to-top tool with two clicks on its copy button, then checks the copied link, the
 * success message for each click, and that the button's caption is unchanged afterwards.
 */
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

class BackToTopToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The link to the page header's id, the same every time.
    void copiesTheBackToTopLink()
    {
        const CliResult run = RunCli({"BackToTopTool", "--click", "点击复制返回顶部按钮1", "--click",
                                      "点击复制返回顶部按钮1", "--dump", "点击复制返回顶部按钮1"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("返回顶部代码（天猫淘宝通用）"));
        QCOMPARE(run.control("点击复制返回顶部按钮1").value("text").toString(), QString("点击生成返回顶部链接"));
        // Each click copies the same "#hd" anchor, so the history holds it twice.
        QCOMPARE(run.clipboardHistory(), QStringList({"#hd", "#hd"}));
        const QString success = Shown("获取返回顶部链接成功！快CTRL+V粘贴到链接的地方！");
        QCOMPARE(ShownMessages(run), QStringList({success, success}));
    }
};

KELVANE_TEST_GUILESS_MAIN(BackToTopToolTest)
#include "BackToTopToolTest.moc"
