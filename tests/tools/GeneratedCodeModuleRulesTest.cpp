#include "support/TestMain.h"

#include "core/ModuleRules.h"
#include "support/CliRun.h"
#include "support/TemplateServerFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;
using Kind = ModuleFinding::Kind;

// The generators whose code comes from templates embedded in the program (the pack's generators are held to the
// same rules, at every edition and option, by TemplatePackTest; the message board and search box, which read the
// shop's page first, are not here): what each makes is kept whole by the custom module. The only findings
// allowed are those the tool's window tells the seller about: the layered background's screens are several
// blocks, pasted one module each, and the pop-up's trigger and layer are two.
class GeneratedCodeModuleRulesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void generatedCodeKeepsTheModuleRules_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("severalRoots");

        const QString picture = QStringLiteral("https://img.example/a.jpg");
        const QString shop = QStringLiteral("https://shop.example/");
        QTest::newRow("AddToCartTool") << "AddToCartTool"
                                       << Set("购物车宝贝编辑框1", "https://item.taobao.com/item.htm?id=520000000001") +
                                              Set("购物车图片编辑框2", picture) + Click("购物车代码生成按钮1")
                                       << false;
        QTest::newRow("ShareCodeTool") << "ShareCodeTool"
                                       << Set("分享按钮宽度编辑框", "80") + Set("分享按钮高度编辑框", "30") +
                                              Set("分享按钮图片编辑框", picture) + Set("分享地址编辑框", shop) +
                                              Set("分享文案编辑框", "好店推荐") + Click("点击生成分享代码按钮")
                                       << false;
        QTest::newRow("WangwangCodeTool") << "WangwangCodeTool"
                                          << Set("阿里旺旺账号编辑框1", "小美的店") + Click("生成在线旺旺按钮1")
                                          << false;
        QTest::newRow("CountdownTool") << "CountdownTool" << Click("生成倒计时代码按钮2") << false;
        QTest::newRow("ActivityModuleTool") << "ActivityModuleTool" << Click("点击生成模块按钮1") << false;
        QTest::newRow("PopupLayerTool") << "PopupLayerTool"
                                        << Set("弹出层宽度编辑框", "300") + Set("弹出层高度编辑框", "200") +
                                               Set("触点图片编辑框1", picture) +
                                               Set("弹出层内容编辑框1", "<p>活动说明</p>") + Click("生成弹出层按钮1")
                                        << true;
        QStringList screens;
        const char *const names[] = {"第一屏", "第二屏"};
        for (const char *name : names)
            screens += Set(QString::fromUtf8(name) + "高度编辑框", "600") +
                       Set(QString::fromUtf8(name) + "背景编辑框", picture) +
                       Set(QString::fromUtf8(name) + "内容编辑框", "<p>活动</p>");
        QTest::newRow("LayeredFixedBackgroundTool")
            << "LayeredFixedBackgroundTool" << screens + Click("点击生成多层固定背景按钮") << true;
    }
    void generatedCodeKeepsTheModuleRules()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(bool, severalRoots);
        QTemporaryDir data;
        const CliResult run = RunCli(QStringList{"--data-dir", data.path(), window} + steps + QStringList{"--wait"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        const QString code = run.clipboard();
        QVERIFY2(!code.isEmpty(), qPrintable(run.messageTexts().join('\n')));
        const ModuleCheck check = ModuleRules(code);
        const QStringList findings = severalRoots ? check.texts({Kind::Roots}) : check.texts();
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n') + "\n" + code.left(2000)));
        QCOMPARE(check.kept, code);
    }
};

KELVANE_TEST_GUILESS_MAIN(GeneratedCodeModuleRulesTest)
#include "GeneratedCodeModuleRulesTest.moc"
