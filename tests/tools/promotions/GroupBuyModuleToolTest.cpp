/*
 * Tests the group-buy tool, which fetches its template from a server named in a settings file; a
 * loopback server serving a temporary folder stands in here. The test templates list each
 * placeholder word once, separated by '|', so the copied text shows every value in the order the
 * tool replaces them. initTestCase builds the shared settings used by generate, kindsSwapPanels
 * and hiddenPanelIsOutOfReach, so it must run before them. chosenTemplateOnly builds its own
 * server and folder for each row. OpeningEndTime is also called directly to check its date
 * arithmetic. The last slot runs without a server setting and checks the bundled templates against
 * ModuleRules.
 */
#include "support/TestMain.h"
#include "support/LoopbackServer.h"
#include "core/ModuleRules.h"
#include "support/ToolRun.h"
#include "tools/promotions/GroupBuyCode.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("GroupBuyModuleTool");
const QString generateButton = QStringLiteral("点击生成代码按钮");
const QString picker = QStringLiteral("日期框1");
const QString realRadio = QStringLiteral("单选框_真倒计时");
const QString fakeRadio = QStringLiteral("单选框_伪倒计时");
const QString success = Shown(QStringLiteral("生成并复制成功！"));
// This message is shown with its own caption and icon, unlike success.
const QString unavailable = Shown(QStringLiteral("模板获取失败，请检查网络后重试！"), "提示！", "exclamation");
// The order matches both the fields of defaultItem and itemMessages, and the rows below depend on
// it.
const QStringList itemBoxes{"图片地址编辑框", "宝贝链接编辑框", "宝贝标题编辑框", "编辑框_标题前缀",
                            "优惠价编辑框",   "原价编辑框",     "折扣编辑框",     "购买人数编辑框"};
const QStringList endTimeBoxes{"编辑框_年", "编辑框_月", "编辑框_日", "编辑框_时", "编辑框_分", "编辑框_秒"};
const QStringList fixedBoxes{"天数编辑框", "小时数编辑框", "分钟数编辑框"};

// Test templates: each placeholder once, in the order the tool replaces them, so the result shows every value
// and every order effect.
const QString realTemplate = QStringLiteral(
    "宽度|主图图片地址|宝贝链接地址|宝贝标题|今日团购：|优惠价|原价|折扣|购买人数|年份|月份|日期|小时|分钟|秒钟");
// The fake kind has only day, hour and minute placeholders, so its output ends with the three
// fixed values, as in "|3|0|30".
const QString fakeTemplate =
    QStringLiteral("宽度|主图图片地址|宝贝链接地址|宝贝标题|今日团购：|优惠价|原价|折扣|购买人数|日期|小时|分钟");

// What the untouched item boxes give, after the width.
const QString defaultItem =
    QStringLiteral("https://img.example.com/kelvane/groupbuy-460x460.jpg|https://item.example.com/item.htm?id=1|"
                   "天猫淘宝代码定制 CSS3动态特效编写 店铺代码装修 京东模块制作|今日团购：|178.00|369.00|4.5|1180");

QStringList set(const QString &box, const QString &value) { return {"--set", box + "=" + value}; }
// Every click is followed by --wait; generating involves a request to the template server.
QStringList click(const QString &name = generateButton) { return {"--click", name, "--wait"}; }
QStringList dump(const QStringList &boxes)
{
    QStringList steps;
    for (const QString &box : boxes)
        steps << "--dump" << box;
    return steps;
}
// texts.value(i) gives an empty string past the end, so a box with no matching text becomes
// "box=".
QStringList named(const QStringList &boxes, const QStringList &texts)
{
    QStringList lines;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        lines << boxes[i] + "=" + texts.value(i);
    return lines;
}

// Writes the file under <pack>/ruanjian/2.2 as UTF-8; a failed QVERIFY returns early from this
// void helper.
void writeTemplate(const QString &pack, const QString &file, const QString &text)
{
    QVERIFY(QDir(pack).mkpath("ruanjian/2.2"));
    QFile out(pack + "/ruanjian/2.2/" + file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
}

}  // namespace

class GroupBuyModuleToolTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_pack;
    // Serves m_pack for the whole test case; each chosenTemplateOnly row makes its own instead.
    LoopbackServer m_server;
    // The settings file path passed with --settings, filled once in initTestCase.
    QString m_settings;

    // Settings serving only the given templates (real, fake; an empty text: the file is absent).
    QString settingsServing(QTemporaryDir &pack, LoopbackServer &server, const QString &real, const QString &fake)
    {
        if (!real.isEmpty())
            writeTemplate(pack.path(), "tuangou_daojishi_zhen.txt", real);
        if (!fake.isEmpty())
            writeTemplate(pack.path(), "tuangou_daojishi_wei.txt", fake);
        server.serveFolder(pack.path());
        // The settings point TemplateServer at the loopback server's base address.
        return WriteSettingsFile(pack.path(), {"TemplateServer=" + server.baseUrl()});
    }

private Q_SLOTS:
    void initTestCase() { m_settings = settingsServing(m_pack, m_server, realTemplate, fakeTemplate); }

    // The boxes a moment fills when the window opens: one calendar day on, two digits but for the year.
    void openingEndTimeIsOneCalendarDayOn_data()
    {
        QTest::addColumn<QDateTime>("picker");
        QTest::addColumn<QStringList>("boxes");
        // The expected boxes are one calendar day on and zero-padded to two digits, except the
        // year: the 9th gives 10.
        QTest::newRow("the 9th gives 10")
            << QDateTime(QDate(2016, 3, 9), QTime(8, 5, 0)) << QStringList{"2016", "03", "10", "08", "05", "00"};
        QTest::newRow("the 5th gives 06")
            << QDateTime(QDate(2020, 7, 5), QTime(23, 59, 59)) << QStringList{"2020", "07", "06", "23", "59", "59"};
        // The day after the last day of a month rolls over the month, and after 31 December it
        // rolls over the year.
        QTest::newRow("end of January") << QDateTime(QDate(2021, 1, 31), QTime(0, 0, 0))
                                        << QStringList{"2021", "02", "01", "00", "00", "00"};
        QTest::newRow("end of the year") << QDateTime(QDate(2021, 12, 31), QTime(12, 30, 1))
                                         << QStringList{"2022", "01", "01", "12", "30", "01"};
        QTest::newRow("end of February") << QDateTime(QDate(2015, 2, 28), QTime(9, 9, 9))
                                         << QStringList{"2015", "03", "01", "09", "09", "09"};
        // 2016 is a leap year, so 28 February gives the 29th and not 1 March.
        QTest::newRow("leap February") << QDateTime(QDate(2016, 2, 28), QTime(10, 0, 0))
                                       << QStringList{"2016", "02", "29", "10", "00", "00"};
        QTest::newRow("end of a 30-day month")
            << QDateTime(QDate(2019, 4, 30), QTime(1, 2, 3)) << QStringList{"2019", "05", "01", "01", "02", "03"};
    }
    void openingEndTimeIsOneCalendarDayOn()
    {
        QFETCH(QDateTime, picker);
        QFETCH(QStringList, boxes);
        // Called directly, with no window, to check only the date arithmetic.
        const group_buy::EndTimeTexts texts = group_buy::OpeningEndTime(picker);
        QCOMPARE(QStringList(texts.begin(), texts.end()), boxes);
    }

    // Through the window: the picker opens at the present moment, the boxes one calendar day later.
    void windowOpensOneDayAheadOfThePicker()
    {
        // Both panels are dumped so their visibility can be checked, along with every box and the
        // width combo.
        const QStringList steps = QStringList{tool} + dump(QStringList{picker, "画板1", "画板2"} + endTimeBoxes) +
                                  dump(itemBoxes + fixedBoxes + QStringList{"组合框1", realRadio});
        const CliResult run = RunCli(steps);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("团购模块生成"));
        const QDateTime shown =
            QDateTime::fromString(run.control(picker).value("text").toString(), "yyyy-MM-dd HH:mm:ss");
        QVERIFY(shown.isValid());
        // The picker must show the current time within two minutes, which allows for slow
        // start-up.
        QVERIFY(qAbs(shown.secsTo(QDateTime::currentDateTime())) < 120);
        // The expected boxes are derived from the shown moment, not from the current date, so a
        // run crossing midnight still matches.
        const group_buy::EndTimeTexts expected = group_buy::OpeningEndTime(shown);
        QCOMPARE(DumpedTexts(dump(endTimeBoxes), run),
                 named(endTimeBoxes, QStringList(expected.begin(), expected.end())));
        QCOMPARE(DumpedTexts(dump(itemBoxes + fixedBoxes + QStringList{"组合框1"}), run),
                 named(itemBoxes + fixedBoxes + QStringList{"组合框1"},
                       defaultItem.split('|') + QStringList{"2", "2", "2", "天猫990"}));
        QVERIFY(run.control(realRadio).value("checked").toBool());
        QVERIFY(run.control("画板1").value("visible").toBool());
        QVERIFY(!run.control("画板2").value("visible").toBool());
    }

    void generate_data()
    {
        AddToolRunColumns();
        // Setting the picker fills the end boxes with the picked moment itself and not a day
        // later; the leading "990|" is the width placeholder, replaced first.
        QTest::newRow("real countdown: the picked moment goes in unchanged")
            << set(picker, "2016-03-09 08:05:00") + dump(endTimeBoxes) + click()
            << QStringList{"990|" + defaultItem + "|2016|03|09|08|05|00"} << QStringList{success} << generateButton
            << named(endTimeBoxes, {"2016", "03", "09", "08", "05", "00"});
        QTest::newRow("picking the last day of the year carries nothing over")
            << set(picker, "2015-12-31 23:59:59") + click()
            << QStringList{"990|" + defaultItem + "|2015|12|31|23|59|59"} << QStringList{success} << generateButton
            << QStringList{};
        // The year box is emptied and generation still succeeds, because the fake kind checks only
        // the fixed boxes.
        QTest::newRow("fake countdown at 950: fixed digits, the date boxes unused")
            << set("组合框1", "淘宝950") + set("编辑框_年", "") + set(fakeRadio, "1") + set("天数编辑框", "3") +
                   set("小时数编辑框", "0") + set("分钟数编辑框", "30") + click()
            << QStringList{"950|" + defaultItem + "|3|0|30"} << QStringList{success} << generateButton << QStringList{};
        // The title carries the words of two later placeholders and stays as typed, so placeholder
        // text inside an already inserted value is not replaced again; the prefix takes the place
        // of the prefix placeholder.
        QTest::newRow("a title holding 原价 and 折扣 keeps them as typed")
            << set(picker, "2016-03-09 08:05:00") + set("宝贝标题编辑框", "原价直降 折扣价") +
                   set("编辑框_标题前缀", "冰点促销：") + click()
            << QStringList{"990|https://img.example.com/kelvane/groupbuy-460x460.jpg|"
                           "https://item.example.com/item.htm?id=1|原价直降 折扣价|冰点促销：|178.00|369.00|4.5|1180|"
                           "2016|03|09|08|05|00"}
            << QStringList{success} << generateButton << QStringList{};
        // A single blank counts as a value and a non-numeric count is accepted; both are copied
        // unchanged.
        QTest::newRow("values as typed, a blank is content")
            << set(picker, "2016-03-09 08:05:00") + set("优惠价编辑框", " ") + set("购买人数编辑框", "很多") +
                   set("编辑框_秒", "x") + click()
            << QStringList{"990|https://img.example.com/kelvane/groupbuy-460x460.jpg|"
                           "https://item.example.com/item.htm?id=1|天猫淘宝代码定制 CSS3动态特效编写 店铺代码装修 "
                           "京东模块制作|今日团购：| |369.00|4.5|很多|2016|03|09|08|05|x"}
            << QStringList{success} << generateButton << QStringList{};
        QTest::newRow("two generations give the same code")
            << set(picker, "2016-03-09 08:05:00") + click() + click()
            << QStringList{"990|" + defaultItem + "|2016|03|09|08|05|00", "990|" + defaultItem + "|2016|03|09|08|05|00"}
            << QStringList{success, success} << generateButton << QStringList{};

        // Indexed alongside itemBoxes.
        const char *const itemMessages[] = {"请输入宝贝图片地址", "请输入宝贝链接地址",
                                            "请输入宝贝标题",     "请输入标题前缀，如:今日团购、冰点促销、年终大促",
                                            "请输入优惠价",       "请输入原价",
                                            "请输入折扣",         "请输入购买人数"};
        // Every box empty from the given one on: only the first is reported.
        for (qsizetype i = 0; i < itemBoxes.size(); ++i) {
            // Box i and every box after it are emptied, and the year box too; only box i is
            // reported, so item boxes are checked before end boxes and in list order.
            QStringList steps;
            for (qsizetype j = i; j < itemBoxes.size(); ++j)
                steps += set(itemBoxes[j], "");
            QTest::addRow("%s empty", qPrintable(itemBoxes[i]))
                << steps + set("编辑框_年", "") + click() << QStringList{} << QStringList{Shown(itemMessages[i])}
                << itemBoxes[i] << QStringList{};
        }
        const char *const endMessages[] = {"请输年份", "请输月份", "请输日期", "请输小时", "请输分钟", "请输秒钟"};
        // Emptying end box i and all later ones reports only box i, in year-to-second order.
        for (qsizetype i = 0; i < endTimeBoxes.size(); ++i) {
            QStringList steps;
            for (qsizetype j = i; j < endTimeBoxes.size(); ++j)
                steps += set(endTimeBoxes[j], "");
            QTest::addRow("real: %s empty", qPrintable(endTimeBoxes[i]))
                << steps + click() << QStringList{} << QStringList{Shown(endMessages[i])} << endTimeBoxes[i]
                << QStringList{};
        }
        const char *const fixedMessages[] = {"请输天数", "请输小时", "请输分钟"};
        for (qsizetype i = 0; i < fixedBoxes.size(); ++i) {
            // The fake kind is chosen first, because the fixed boxes can only be set while its
            // panel shows.
            QStringList steps = set(fakeRadio, "1");
            for (qsizetype j = i; j < fixedBoxes.size(); ++j)
                steps += set(fixedBoxes[j], "");
            QTest::addRow("fake: %s empty", qPrintable(fixedBoxes[i]))
                << steps + click() << QStringList{} << QStringList{Shown(fixedMessages[i])} << fixedBoxes[i]
                << QStringList{};
        }
    }
    // Runs the rows against the templates served by initTestCase.
    void generate() { CompareToolRun(tool, {"--settings", m_settings}); }

    void kindsSwapPanels_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("realShown");
        QTest::newRow("fake chosen") << set(fakeRadio, "1") << false;
        QTest::newRow("real chosen again") << set(fakeRadio, "1") + set(realRadio, "1") << true;
    }
    void kindsSwapPanels()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, realShown);
        // --settings comes before the tool name here.
        const CliResult run = RunCli(QStringList{"--settings", m_settings, tool} + steps + dump({"画板1", "画板2"}));
        QCOMPARE(run.exitCode, 0);
        // The first panel is shown for the real kind and the second for the fake kind, never both.
        QCOMPARE(run.control("画板1").value("visible").toBool(), realShown);
        QCOMPARE(run.control("画板2").value("visible").toBool(), !realShown);
    }

    // The fixed boxes belong to the fake panel: a user cannot type into them while the real one shows.
    void hiddenPanelIsOutOfReach()
    {
        const CliResult run = RunCli({"--settings", m_settings, tool, "--set", "天数编辑框=5"});
        // Exit code 2 is what the runner returns when asked to set a box on the hidden panel.
        QCOMPARE(run.exitCode, 2);
    }

    // Only the chosen kind's template is needed; without it nothing is copied.
    void chosenTemplateOnly_data()
    {
        QTest::addColumn<QString>("real");
        QTest::addColumn<QString>("fake");
        QTest::addColumn<bool>("chooseFake");
        QTest::addColumn<QStringList>("clipboard");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("real without the fake template")
            << realTemplate << QString() << false << QStringList{"990|" + defaultItem + "|2016|03|09|08|05|00"}
            << QStringList{success};
        QTest::newRow("fake without the real template")
            << QString() << fakeTemplate << true << QStringList{"990|" + defaultItem + "|2|2|2"} << QStringList{success};
        QTest::newRow("real template missing")
            << QString() << fakeTemplate << false << QStringList{} << QStringList{unavailable};
        QTest::newRow("fake template missing")
            << realTemplate << QString() << true << QStringList{} << QStringList{unavailable};
        // A file that lacks what the tool fills in is no template: a page, a cut body, another file.
        QTest::newRow("real template without the item's words")
            << "年份月份日期小时分钟秒钟" << fakeTemplate << false << QStringList{} << QStringList{unavailable};
        QTest::newRow("no template at all")
            << QString() << QString() << false << QStringList{} << QStringList{unavailable};
    }
    void chosenTemplateOnly()
    {
        QFETCH(QString, real);
        QFETCH(QString, fake);
        QFETCH(bool, chooseFake);
        QFETCH(QStringList, clipboard);
        QFETCH(QStringList, messages);
        // A fresh folder and server per row, so files served by initTestCase play no part.
        QTemporaryDir pack;
        LoopbackServer server;
        const QString settings = settingsServing(pack, server, real, fake);
        const QStringList steps = QStringList{"--settings", settings, tool} + set(picker, "2016-03-09 08:05:00") +
                                  (chooseFake ? set(fakeRadio, "1") : QStringList{}) + click();
        const CliResult run = RunCli(steps);
        QCOMPARE(run.exitCode, 0);
        // On failure the history is empty, so nothing at all was copied.
        QCOMPARE(run.clipboardHistory(), clipboard);
        QCOMPARE(ShownMessages(run), messages);
        // Only the chosen kind's file was asked for.
        for (const auto &request : server.requests())
            QVERIFY(request.target.endsWith(chooseFake ? "tuangou_daojishi_wei.txt" : "tuangou_daojishi_zhen.txt"));
    }

    void exampleLinksOpenTheirAddresses_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("setting");
        QTest::newRow("real") << "真倒计时标签"
                              << "GroupBuyRealExampleUrl";
        QTest::newRow("fake") << "伪倒计时标签"
                              << "GroupBuyFakeExampleUrl";
    }
    void exampleLinksOpenTheirAddresses()
    {
        QFETCH(QString, link);
        QFETCH(QString, setting);
        QTemporaryDir dir;
        // An empty settings file: the link has no address, so the message is shown instead of
        // opening anything.
        const CliResult unset = RunCli({"--settings", WriteSettingsFile(dir.path(), {}), tool, "--click", link});
        QCOMPARE(unset.messageTexts(), QStringList{"该网址尚未设置"});
        const CliResult set =
            RunCli({"--settings", WriteSettingsFile(dir.path(), {setting + "=https://help.example/groupbuy.png"}), tool,
                    "--click", link});
        // The address from the settings is opened as given.
        QCOMPARE(set.report.value("opened").toArray().first().toString(), QString("https://help.example/groupbuy.png"));
    }

    // The templates that ship with the program give code the custom-content module accepts, every value in place.
    void bundledTemplatesKeepTheModuleRules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("real at 990") << set(picker, "2016-03-09 08:05:00")
                                     << QStringList{"width:990px", "'endTime':'2016-03-09 08:05:00'", "'interval':1000",
                                                    "data-widget-type=\"Countdown\""};
        QTest::newRow("fake at 950") << set("组合框1", "淘宝950") + set(fakeRadio, "1") + set("天数编辑框", "3") +
                                            set("小时数编辑框", "0") + set("分钟数编辑框", "30")
                                     << QStringList{"width:950px", ">3</span>天", ">0</span>时", ">30</span>分"};
    }
    // The settings file has no TemplateServer entry, so this run uses the templates that ship with
    // the program.
    void bundledTemplatesKeepTheModuleRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, parts);
        QTemporaryDir dir;
        const CliResult run =
            RunCli(QStringList{"--settings", WriteSettingsFile(dir.path(), {}), tool} + steps + click());
        QCOMPARE(ShownMessages(run), QStringList{success});
        const QString code = run.clipboard();
        // Any ModuleRules finding fails the test, and the summary is printed.
        QVERIFY2(kelvane::ModuleRules(code).findings.isEmpty(), qPrintable(kelvane::ModuleRules(code).summary()));
        // These parts are shared by both rows: the default item values as they appear in the
        // markup.
        parts << "今日团购：天猫淘宝代码定制"
              << "https://img.example.com/kelvane/groupbuy-460x460.jpg"
              << "href=\"https://item.example.com/item.htm?id=1\""
              << ">178.00</span>"
              << "￥369.00"
              << ">4.5</span>折"
              << ">1180</span>";
        for (const QString &part : parts)
            QVERIFY2(code.contains(part), qPrintable(part));
        // No placeholder word may remain; the prefix placeholder is not listed because the default
        // prefix is the same text.
        for (const QString word : {"宽度", "主图图片地址", "宝贝链接地址", "优惠价", "原价", "折扣", "购买人数",
                                    "年份", "月份", "日期", "小时", "分钟", "秒钟"})
            QVERIFY2(!code.contains(word), qPrintable(word));
    }
};

// The .moc include is needed because this Q_OBJECT class is declared in a .cpp file.
KELVANE_TEST_GUILESS_MAIN(GroupBuyModuleToolTest)
#include "GroupBuyModuleToolTest.moc"
