/*
 * Drives the drop-down navigation tool end to end. TemplateServerFixture serves the two templates,
 * runs the tool through a list of steps (Set, Click, ClickAndWait, Dump) and returns a CliResult
 * holding the windows opened, the messages shown, the clipboard history, the focus and the dumped
 * controls. Class names are random, so withClassNumbers rewrites them as C1 … C10, in the order
 * the bar carries them, before results are compared. The tests cover the two copied results and
 * their messages, checks that stop before any fetch or copy, unusable templates, input
 * conveniences, and saving and loading settings in a GB18030 INI file, including its failures.
 */
#include "support/TestMain.h"
#include "support/TemplateServerFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

// Object names of the tool and its buttons, plus the message shown when a template can't be used.
const QString tool = QStringLiteral("DropdownNavTool");
const QString generate = QStringLiteral("生成下拉按钮");
const QString copyBar = QStringLiteral("复制店招导航代码按钮");
const QString copyDropdown = QStringLiteral("复制导航下拉弹出代码按钮");
const QString unavailable = QStringLiteral("模板获取失败，请检查网络后重试！");

// The same fixed text as in DropdownNavCodeTest.cpp; the expected clipboard contents are built
// from it.
const QString signBlock = "<!--店招部分开始-->\r\n<div style=\"width:990px; height:店招高度px;\">店招内容</div>\r\n"
                          "<!--店招部分结束-->";
const QString signComment = "<!--以上店招部分和导航部分统一放店招模块区域-->";
const QString head = "<!--以下导航内容是放店招模块-->\r\n<!--这是导航条内容开始部分-->\r\n";
const QString tail = "<!--这是导航条内容结束部分-->\r\n\r\n";
const QString blockHead = "<!--以下弹出层内容是放天猫页尾模块-->\r\n<!--这是弹出下拉内容开始部分-->\r\n"
                          "<div style=\"height:10px;\">\r\n";
const QString blockTail = "</div>\r\n<!--这是弹出下拉内容结束部分-->";

// For category n, index n-1 gives the template's name placeholder and the name box's initial text.
const char *const nameHolders[] = {"第一分类", "第二分类", "第三分类", "第四分类", "第五分类",
                                   "第六分类", "第七分类", "第八分类", "第九分类", "第十分类"};
const char *const initialNames[] = {"店铺首页", "全部宝贝", "连衣裙",   "呢大衣",   "羽绒服",
                                    "手机专享", "每周新品", "转季清仓", "客服中心", "收藏店铺"};

// The navigation template of the tests names every placeholder, category by category, in the order they are
// replaced; the drop-down template is written for category 1 and has one more "1" (z1) that changes with it.
QString navTemplate()
{
    QString text = "w99px|990px|" + signBlock + "|" + signComment + "|导航高度|字体大小|微软雅黑|";
    for (int n = 1; n <= 10; ++n) {
        // Category 10's placeholders end in 0 (10 % 10), so the template holds 背景颜色0 and 弹出CLASS0.
        const QString d = QString::number(n % 10);
        text += QString::fromUtf8(nameHolders[n - 1]) + ",背景颜色" + d + ",字体颜色" + d + ",分类链接" + d + ",加粗" +
                d + ",弹出CLASS" + d + "|";
    }
    // Everything before 【 ends up in the bar result, and "after" begins the drop-down result.
    return text + "【after";
}
const QString panelTemplate = "<p z1 c=弹出CLASS1 x=X轴1 y=Y轴1>弹出内容1</p>";

// The bar's categories as they come out with their initial inputs: class Cn, category 5 bold.
QString initialCategories()
{
    QString text;
    for (int n = 1; n <= 10; ++n)
        text += QString::fromUtf8(initialNames[n - 1]) + ",,,#," + (n == 5 ? "bold" : "normal") + ",C" +
                QString::number(n) + "|";
    return text;
}

// The random class names written C1 … C10 in the order the bar carries them, in both results alike.
QStringList withClassNumbers(const QStringList &results)
{
    // Matches the prefix followed by a lower-case, an upper-case and a lower-case letter and three
    // digits. Names are read from the first result only, so the numbering follows the bar, and the
    // same name in the drop-down result gets the same number.
    static const QRegularExpression name("kelvane1_tanchu_[a-z][A-Z][a-z][0-9]{3}");
    QStringList classes;
    for (auto match = name.globalMatch(results.value(0)); match.hasNext();)
        classes << match.next().captured();
    QStringList numbered = results;
    // Every result is rewritten with that numbering, so the third name found in the bar becomes C3
    // wherever it appears.
    for (QString &result : numbered) {
        for (int i = 0; i < classes.size(); ++i)
            result.replace(classes[i], "C" + QString::number(i + 1));
    }
    return numbered;
}

// Categories 5 and 10 open panels: their digits are 5 and 0.
QStringList fiveAndTenOn()
{
    // Category 5 gets content 五, X offset 7 and bold. Category 10 gets only content 十, so its
    // offsets stay 0.
    return Set("开启选择框5", "1") + Set("下拉弹出内容编辑框5", "五") + Set("弹出X轴编辑框5", "7") +
           Set("是否加粗选择框5", "1") + Set("开启选择框10", "1") + Set("下拉弹出内容编辑框10", "十");
}

}  // namespace

class DropdownNavToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bothResultsThroughTheSuccessWindow_data()
    {
        // The steps run before fiveAndTenOn. bar is the expected bar up to the first category,
        // width is the sign width box afterwards, and dropdownMessage is what copying the
        // drop-down shows.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("dropdownMessage");
        // The \r\n typed in the sign content comes out as \n inside the div.
        QTest::newRow("天猫版 with sign content")
            << Set("店招内容编辑框", "<b>店</b>\r\n<i>招</i>")
            << "w99px|990px|<!--店招部分开始-->\r\n<div style=\"width:990px; height:120px;\"><b>店</b>\n<i>招</i></div>"
               "\r\n<!--店招部分结束-->|" +
                   signComment + "|30|13|宋体|"
            << "990" << Shown("将代码复制到天猫页尾模块里哦！", "复制成功！");
        // With empty sign content, 专业版 drops the sign block and its comment whatever height is
        // typed, and gives width 950 and w95px.
        QTest::newRow("专业版 without sign content")
            << Set("旺铺版本组合框1", "专业版") + Set("选择字体组合框", "微软雅黑") + Set("店招高度编辑框", "200")
            << "w95px|990px|||30|13|微软雅黑|"
            << "950" << Shown("将代码复制到淘宝导航下的第一个自定义模块里哦！", "复制成功！");
    }
    void bothResultsThroughTheSuccessWindow()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, bar);
        QFETCH(QString, width);
        QFETCH(QString, dropdownMessage);
        TemplateServerFixture server;
        server.putTemplate("diy_danhangxiala.txt", navTemplate());
        server.putTemplate("diy_danhangxiala_tanchu.txt", panelTemplate);
        // The clipboard stays as it was until a copy button is pressed.
        const CliResult run = server.run(tool, steps + fiveAndTenOn() + ClickAndWait(generate) + Click(copyBar) +
                                                   Click(copyDropdown) + Dump({"店招宽度编辑框", "预览效果按钮"}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.report["windows"].toArray(), QJsonArray({"代码生成成功！"}));
        QCOMPARE(withClassNumbers(run.clipboardHistory()),
                 QStringList(
                     {head + bar + initialCategories(),
                      "after" + tail + blockHead + "<p z5 c=C5 x=7 y=0>五</p><p z0 c=C10 x=0 y=0>十</p>" + blockTail}));
        QCOMPARE(ShownMessages(run), QStringList({Shown("复制成功！将代码复制到店招模块里哦！"), dropdownMessage}));
        QCOMPARE(run.control("店招宽度编辑框")["text"].toString(), width);
        // Both pieces are what "预览效果" shows.
        QCOMPARE(run.control("预览效果按钮")["visible"].toBool(), true);
        // Two fetches for a single generation.
        QCOMPARE(server.fetches(), 2);
    }

    void twoGenerationsDifferInClassNames()
    {
        TemplateServerFixture server;
        server.putTemplate("diy_danhangxiala.txt", navTemplate());
        server.putTemplate("diy_danhangxiala_tanchu.txt", panelTemplate);
        // Each generation draws new class names, so the two bar copies differ. After renumbering
        // they are equal, which shows only the names changed.
        const CliResult run = server.run(tool, fiveAndTenOn() + ClickAndWait(generate) + Click(copyBar) +
                                                   ClickAndWait(generate) + Click(copyBar));
        QCOMPARE(run.report["windows"].toArray(), QJsonArray({"代码生成成功！", "代码生成成功！"}));
        const QStringList history = run.clipboardHistory();
        QCOMPARE(history.size(), 2);
        QVERIFY(history[0] != history[1]);
        QCOMPARE(withClassNumbers({history[0]}), withClassNumbers({history[1]}));
    }

    void firstEmptySwitchedOnContentIsAskedFor()
    {
        TemplateServerFixture server;
        server.putTemplate("diy_danhangxiala.txt", navTemplate());
        server.putTemplate("diy_danhangxiala_tanchu.txt", panelTemplate);
        // The width is typed as 1200 and the list box is moved to category 8 before generating.
        const CliResult run =
            server.run(tool, Set("旺铺版本组合框1", "专业版") + Set("店招宽度编辑框", "1200") +
                                 Set("开启选择框1", "1") + Set("下拉弹出内容编辑框1", "x") + Set("开启选择框3", "1") +
                                 Set("开启选择框5", "1") + Set("弹出下拉列表框", "分类八") + ClickAndWait(generate) +
                                 Dump({"高级选择夹2", "弹出下拉列表框", "店招宽度编辑框"}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(ShownMessages(run), QStringList{Shown("请输入分类3的弹出内容")});
        QCOMPARE(run.focus(), QString("下拉弹出内容编辑框3"));
        // The page and the list box both move to category 3 (index 2), overriding the 分类八 chosen
        // before.
        QCOMPARE(run.control("高级选择夹2")["currentIndex"].toInt(), 2);
        QCOMPARE(run.control("弹出下拉列表框")["currentIndex"].toInt(), 2);
        // The edition's width was set before the check.
        QCOMPARE(run.control("店招宽度编辑框")["text"].toString(), QString("950"));
        // There is no success window and no copy, because the check stops the generation.
        QCOMPARE(run.report["windows"].toArray(), QJsonArray());
        QCOMPARE(run.clipboardHistory(), QStringList());
    }

    // The driver reaches the success window by its name or its caption, as it reaches the tool itself.
    void theSuccessWindowCanBePictured()
    {
        TemplateServerFixture server;
        server.putTemplate("diy_danhangxiala.txt", navTemplate());
        server.putTemplate("diy_danhangxiala_tanchu.txt", panelTemplate);
        QTemporaryDir pictures;
        const QString byName = pictures.filePath("by-name.png");
        const QString byCaption = pictures.filePath("by-caption.png");
        // --grab-window takes name=file. Both the object name SuccessWindow and the caption
        // 代码生成成功！ must find the same 338 by 97 window.
        const CliResult run = server.run(tool, fiveAndTenOn() + ClickAndWait(generate) +
                                                   QStringList{"--grab-window", "SuccessWindow=" + byName,
                                                               "--grab-window", "代码生成成功！=" + byCaption});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        for (const QString &file : {byName, byCaption}) {
            const QImage picture(file);
            QVERIFY2(!picture.isNull(), qPrintable(file));
            QCOMPARE(picture.size(), QSize(338, 97));
        }
    }

    // Without one "开启" ticked there is no drop-down to copy: nothing is fetched, nothing copied, and the first
    // category's switch is shown and focused.
    void noDropdownChosenIsSaid()
    {
        TemplateServerFixture server;
        server.putTemplate("diy_danhangxiala.txt", navTemplate());
        server.putTemplate("diy_danhangxiala_tanchu.txt", panelTemplate);
        // Content typed for category 8 doesn't count, because its switch is not ticked.
        const CliResult run = server.run(tool, Set("弹出下拉列表框", "分类八") + Set("下拉弹出内容编辑框8", "x") +
                                                   Click(generate) + Dump({"高级选择夹2"}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(ShownMessages(run),
                 QStringList{Shown("没有选择下拉内容！请勾选对应分类里面的“开启”。", "提示！", "exclamation")});
        QCOMPARE(run.focus(), QString("开启选择框1"));
        QCOMPARE(run.control("高级选择夹2")["currentIndex"].toInt(), 0);
        QCOMPARE(run.report["windows"].toArray(), QJsonArray());
        QCOMPARE(run.clipboardHistory(), QStringList());
        // No fetch happens, so this check comes before the templates are requested.
        QCOMPARE(server.fetches(), 0);
    }

    void unusableTemplateIsReported_data()
    {
        QTest::addColumn<QString>("nav");
        QTest::addColumn<QString>("panel");
        QTest::newRow("no templates") << ""
                                      << "";
        QTest::newRow("navigation template without its seam") << "<div>第一分类</div>" << panelTemplate;
    }
    void unusableTemplateIsReported()
    {
        QFETCH(QString, nav);
        QFETCH(QString, panel);
        TemplateServerFixture server;
        // An empty column means that template is never put on the server.
        if (!nav.isEmpty())
            server.putTemplate("diy_danhangxiala.txt", nav);
        if (!panel.isEmpty())
            server.putTemplate("diy_danhangxiala_tanchu.txt", panel);
        const CliResult run = server.run(tool, fiveAndTenOn() + ClickAndWait(generate));
        QCOMPARE(ShownMessages(run), QStringList{Shown(unavailable, "提示！", "exclamation")});
        QCOMPARE(run.report["windows"].toArray(), QJsonArray());
        QCOMPARE(run.clipboardHistory(), QStringList());
    }

    void inputConveniences_data()
    {
        // Each row gives steps, two empty lists, a control name and the expected name=text pairs
        // of the dumped controls.
        AddToolRunColumns();
        QTest::newRow("the list box shows a category's page and its content box")
            << Set("弹出下拉列表框", "分类七") + Dump({"高级选择夹2"}) << QStringList() << QStringList()
            << "下拉弹出内容编辑框7" << QStringList{"高级选择夹2="};
        // The background fill box's value goes to all ten background boxes. The font fill button,
        // with its box left untouched, spreads #ffffff.
        QTest::newRow("fill copies into all ten")
            << Set("一键填充背景颜色编辑框", "#123456") + Click("一键填充背景颜色按钮") +
                   Click("一键填充字体颜色按钮") +
                   Dump({"背景颜色编辑框1", "背景颜色编辑框10", "字体颜色编辑框1", "字体颜色编辑框10"})
            << QStringList() << QStringList() << "一键填充字体颜色按钮"
            << QStringList{"背景颜色编辑框1=#123456", "背景颜色编辑框10=#123456", "字体颜色编辑框1=#ffffff",
                           "字体颜色编辑框10=#ffffff"};
        // Clearing empties the sign content and the drop-down contents but leaves switches, names
        // and offsets. The switch's checked state is checked below, in inputConveniences.
        QTest::newRow("clear empties the contents only")
            << Set("店招内容编辑框", "a") + Set("开启选择框4", "1") + Set("下拉弹出内容编辑框4", "b") +
                   Set("导航名称编辑框4", "N") + Set("弹出X轴编辑框4", "3") + Click("清空下拉内容按钮") +
                   Dump({"店招内容编辑框", "下拉弹出内容编辑框4", "开启选择框4", "导航名称编辑框4", "弹出X轴编辑框4"})
            << QStringList() << QStringList() << "店招内容编辑框"
            << QStringList{"店招内容编辑框=", "下拉弹出内容编辑框4=", "开启选择框4=开启4", "导航名称编辑框4=N",
                           "弹出X轴编辑框4=3"};
        // Choosing 基础版 resets the width to 950, whatever was typed.
        QTest::newRow("the edition sets the width")
            << Set("店招宽度编辑框", "1") + Set("旺铺版本组合框1", "基础版") + Dump({"店招宽度编辑框"}) << QStringList()
            << QStringList() << "旺铺版本组合框1" << QStringList{"店招宽度编辑框=950"};
    }
    void inputConveniences()
    {
        const CliResult run = CompareToolRun(tool);
        const QByteArray row = QTest::currentDataTag();
        // Rows are told apart by their data tag prefix, for checks the dumped texts can't express;
        // tab index 6 is category 7's page.
        if (row.startsWith("the list box")) {
            QCOMPARE(run.control("高级选择夹2")["currentIndex"].toInt(), 6);
        }
        if (row.startsWith("clear"))
            QVERIFY(run.control("开启选择框4")["checked"].toBool());
    }

    // Multi-line contents and a value longer than a one-line INI value may be come back whole; the 77 keys
    // stand in their order on disk.
    void savedAndLoadedWhole()
    {
        TemplateServerFixture fixture;
        const QString longContent = QString("<p>长</p>").repeated(2000);  // about 14,000 GBK bytes
        // A two-line sign content, a long content, a typed 【 and a negative offset must each come
        // back unchanged after saving and loading.
        const QStringList inputs = Set("店招内容编辑框", "<b>a</b>\n<i>b</i>") +
                                   Set("下拉弹出内容编辑框10", longContent) + Set("导航名称编辑框10", "【新品】") +
                                   Set("弹出Y轴编辑框3", "-4") + Set("旺铺版本组合框1", "专业版");
        const CliResult saved =
            fixture.run(tool, inputs + Click("自定义导航保存数据按钮") + Dump({"自定义导航保存数据按钮"}));
        QVERIFY2(saved.exitCode == 0, qPrintable(saved.errorOutput));
        QCOMPARE(saved.control("自定义导航保存数据按钮")["text"].toString(), QString("保存成功"));

        // The file is read as GB18030 and split on \r\n, so the first line is the section header
        // and the next 77 are its keys.
        QFile file(fixture.savedFile("diy_daohang.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringDecoder gbk("GB18030");
        const QString text = gbk.decode(file.readAll());
        const QStringList lines = text.split("\r\n");
        QCOMPARE(lines.first(), QString("[自定义导航下拉]"));
        QStringList keys;
        for (const QString &line : lines.mid(1, 77))
            keys << line.section('=', 0, 0);
        // 7 sign and bar keys, then seven keys for each of the ten categories: 7 + 10 × 7 = 77.
        QStringList expected{"店招宽度", "店招高度", "店招内容", "导航高度", "字体大小", "填充背景色", "填充字体色"};
        for (int n = 1; n <= 10; ++n) {
            for (const char *stem :
                 {"导航名称", "背景颜色", "字体颜色", "分类链接", "弹出X轴", "弹出Y轴", "下拉弹出内容"})
                expected << QString::fromUtf8(stem) + QString::number(n);
        }
        QCOMPARE(keys, expected);
        // 专业版 saved its width as 950, not the 990 of 天猫版.
        QVERIFY(lines.contains("店招宽度=950"));

        const QStringList boxes{"店招宽度编辑框", "店招内容编辑框",  "下拉弹出内容编辑框10",  "导航名称编辑框10",
                                "弹出Y轴编辑框3", "分类链接编辑框1", "自定义导航载入数据按钮"};
        // Link 1 is changed before loading, so getting # back shows that the load overwrote it
        // with the saved value.
        const CliResult loaded =
            fixture.run(tool, Set("分类链接编辑框1", "changed") + Click("自定义导航载入数据按钮") + Dump(boxes));
        QVERIFY2(loaded.exitCode == 0, qPrintable(loaded.errorOutput));
        QCOMPARE(DumpedTexts(Dump(boxes), loaded),
                 QStringList({"店招宽度编辑框=950", "店招内容编辑框=<b>a</b>\n<i>b</i>",
                              "下拉弹出内容编辑框10=" + longContent, "导航名称编辑框10=【新品】", "弹出Y轴编辑框3=-4",
                              "分类链接编辑框1=#", "自定义导航载入数据按钮=载入成功"}));
    }

    void dataFileFaultsAreReported_data()
    {
        QTest::addColumn<QString>("blocker");  // what stands in the data folder before the run
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("nothing saved yet") << ""
                                           << "自定义导航载入数据按钮"
                                           << "没有保存的数据";
        QTest::newRow("the file cannot be read") << "数据保存/diy_daohang.ini/"
                                                 << "自定义导航载入数据按钮"
                                                 << "载入失败！";
        QTest::newRow("the folder cannot be made") << "数据保存"
                                                   << "自定义导航保存数据按钮"
                                                   << "保存失败！";
    }
    void dataFileFaultsAreReported()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        TemplateServerFixture fixture;
        // A blocker ending in / is made as a folder, and a folder named diy_daohang.ini can't be
        // read as the file. Any other blocker is created as an empty file, so a file named 数据保存
        // keeps the data folder from being made.
        if (blocker.endsWith('/')) {
            QVERIFY(QDir(fixture.dataFolder()).mkpath(blocker));
        } else if (!blocker.isEmpty()) {
            QFile file(fixture.dataFolder() + "/" + blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A failed or empty load leaves every box as it was.
        const CliResult run =
            fixture.run(tool, Set("导航名称编辑框2", "kept") + ClickAndWait(button) + Dump({button, "导航名称编辑框2"}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        // The fault shows only in the button's caption. No message window opens, and the name box
        // still holds "kept".
        QCOMPARE(DumpedTexts(Dump({button, "导航名称编辑框2"}), run),
                 QStringList({button + "=" + caption, "导航名称编辑框2=kept"}));
        QCOMPARE(ShownMessages(run), QStringList());
    }
};

KELVANE_TEST_MAIN(DropdownNavToolTest)
#include "DropdownNavToolTest.moc"
