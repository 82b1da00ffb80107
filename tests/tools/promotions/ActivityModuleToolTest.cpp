/*
 * Drives the activity-module tool through the command-line runner and checks what it copies, what
 * it shows and how its controls look. Each run starts with the tool name, then applies the --set,
 * --click and --dump steps in order, and usually ends with a click on the generate button. The
 * template tests compare the pristine 990 and 950 texts with each other. The default runs compare
 * the clipboard, byte for byte in GBK, with stored test data. The table rows in generate_data are
 * run by CompareToolRun, and the other slots check label handling, placeholder order and repeat
 * generation.
 */
#include "support/TestMain.h"
#include "core/TextCodec.h"
#include "support/ToolRun.h"
#include "tools/promotions/ActivityModuleCode.h"

#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

// Goes first in every RunCli argument list, so the runner opens this tool before applying any
// step.
const QString tool = QStringLiteral("ActivityModuleTool");
const QString generateButton = QStringLiteral("点击生成模块按钮1");
const QString clearButton = QStringLiteral("清空全部内容模块按钮2");
// Wrapped with Shown so it can be compared directly with the entries ShownMessages returns.
const QString success = Shown(QStringLiteral("生成模板代码并复制成功！快CTRL+V到店铺看看效果吧！"));

// Builds a per-item control name by appending the number, so box("X", 3) gives "X3"; the items
// here are numbered 1 to 4.
QString box(const char *kind, int item) { return QString::fromUtf8(kind) + QString::number(item); }
// An empty value clears the box, and the validation rows below depend on that.
QStringList set(const QString &name, const QString &value) { return {"--set", name + "=" + value}; }
// Placed after every --set so generation sees all the edited values.
QStringList click() { return {"--click", generateButton}; }

}  // namespace

class ActivityModuleToolTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Both rows as sellers know them: 61 lines, 5,057 bytes in GBK; 950 differs only in its widths.
    void templatesAreTheRowsInGbk()
    {
        using activity_module::ModuleWidth;
        // pristine() is the template text before any value is put in.
        const QString row990 = activity_module::Template(ModuleWidth::Tmall990).pristine();
        const QString row950 = activity_module::Template(ModuleWidth::Taobao950).pristine();
        // Both widths give the same count because "950px"/"990px" and "230px"/"240px" have the
        // same byte length.
        QCOMPARE(GbkByteCount(row990), qsizetype(5057));
        QCOMPARE(GbkByteCount(row950), qsizetype(5057));
        QCOMPARE(row990.count("\r\n"), qsizetype(61));
        QVERIFY(row990.endsWith("\r\n</div>\r\n"));
        // 36 per-item width values; the replace check below shows they and the outer width are the
        // only differences.
        QCOMPARE(row990.count("240px"), qsizetype(36));
        QCOMPARE(row950.count("230px"), qsizetype(36));
        // QString(row950) makes a copy, because replace() changes the string in place and row950
        // is const.
        QCOMPARE(QString(row950).replace("950px", "990px").replace("230px", "240px"), row990);
    }

    // Each row gives the clicks made before generating and the stored GBK file that the copied
    // code must equal; the third row shows that switching back restores the 950 output.
    void untouchedDefaults_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("950") << QStringList{} << "activity-defaults-950.txt";
        QTest::newRow("990") << QStringList{"--click", "天猫990单选框"} << "activity-defaults-990.txt";
        QTest::newRow("990 and back to 950")
            << QStringList{"--click", "天猫990单选框", "--click", "淘宝950单选框"} << "activity-defaults-950.txt";
    }
    // Byte for byte, in GBK, what the untouched window copies.
    void untouchedDefaults()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        const CliResult run = RunCli(QStringList{tool} + steps + click());
        const QByteArray bytes = TestData("promotions/" + expected);
        // The GbkByteCount check repeats the size comparison so a length mismatch is reported on
        // its own.
        QCOMPARE(EncodeGbk(run.clipboard()), bytes);
        QCOMPARE(GbkByteCount(run.clipboard()), qsizetype(bytes.size()));
        // Each of the four item cards carries the default market price and sale line, so each
        // count is 4.
        QCOMPARE(run.clipboard().count("市场价：<span style=\"font-family:微软雅黑;\">￥399.00</span>"), qsizetype(4));
        QCOMPARE(run.clipboard().count("12.12狂欢价：99.00"), qsizetype(4));
        QCOMPARE(ShownMessages(run), QStringList{success});
    }

    void widthChoiceShowsItsSample_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("shows990");
        QTest::newRow("at open") << QStringList{} << false;
        QTest::newRow("990") << QStringList{"--click", "天猫990单选框"} << true;
        QTest::newRow("back to 950") << QStringList{"--click", "天猫990单选框", "--click", "淘宝950单选框"} << false;
    }
    // Exactly one of the two sample pictures is visible, and all four picture labels give the size
    // that matches it.
    void widthChoiceShowsItsSample()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, shows990);
        QStringList dumps{"--dump", "淘宝950图片框", "--dump", "天猫990图片框"};
        for (int item = 1; item <= 4; ++item)
            dumps << "--dump" << box("宝贝图片标签", item);
        const CliResult run = RunCli(QStringList{tool} + steps + dumps);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control("淘宝950图片框").value("visible").toBool(), !shows990);
        QCOMPARE(run.control("天猫990图片框").value("visible").toBool(), shows990);
        for (int item = 1; item <= 4; ++item) {
            QCOMPARE(run.control(box("宝贝图片标签", item)).value("text").toString(),
                     shows990 ? QString("宝贝图片(240*240)") : QString("宝贝图片(230*230)"));
        }
    }

    // The columns are those AddToolRunColumns declares: steps, the clipboard history, the shown
    // messages, the control expected to have focus, and the dumped texts.
    void generate_data()
    {
        AddToolRunColumns();
        // Only item 4's title is empty, so the message names item 4, focus moves to that box and
        // nothing is copied.
        QTest::newRow("item 4 title empty")
            << set(box("宝贝标题编辑框", 4), "") + click() << QStringList{} << QStringList{Shown("请输入宝贝4标题")}
            << box("宝贝标题编辑框", 4) << QStringList{};
        QTest::newRow("item 3 picture empty")
            << set(box("宝贝图片编辑框", 3), "") + click() << QStringList{} << QStringList{Shown("请输入宝贝3图片")}
            << box("宝贝图片编辑框", 3) << QStringList{};
        // Within an item: market price, sale price, picture, link, title; items in order.
        QTest::newRow("order within and across items")
            << set(box("宝贝标题编辑框", 1), "") + set(box("宝贝地址编辑框", 1), "") +
                   set(box("狂欢价格编辑框", 1), "") + set(box("市场价格编辑框", 2), "") + click()
            << QStringList{} << QStringList{Shown("请输入宝贝1狂欢价")} << box("狂欢价格编辑框", 1) << QStringList{};
        // With both of item 1's prices empty, the market price is reported.
        QTest::newRow("item 1 market price first")
            << set(box("市场价格编辑框", 1), "") + set(box("狂欢价格编辑框", 1), "") + click() << QStringList{}
            << QStringList{Shown("请输入宝贝1市场价")} << box("市场价格编辑框", 1) << QStringList{};
        QTest::newRow("item 2 link") << set(box("宝贝地址编辑框", 2), "") + click() << QStringList{}
                                     << QStringList{Shown("请输入宝贝2地址")} << box("宝贝地址编辑框", 2)
                                     << QStringList{};
        // After clearing, the value boxes dump empty and the label boxes hold their label words
        // again, so the next generation stops at item 1's market price.
        QTest::newRow("clear empties all but the price labels and focuses the first market price")
            << QStringList{"--click", clearButton,
                           "--dump",  box("市场价格编辑框", 1),
                           "--dump",  box("狂欢价格编辑框", 4),
                           "--dump",  box("宝贝图片编辑框", 2),
                           "--dump",  box("宝贝地址编辑框", 3),
                           "--dump",  box("宝贝标题编辑框", 4),
                           "--dump",  box("市场价编辑框", 1),
                           "--dump",  box("狂欢价编辑框", 4)} +
                   click()
            << QStringList{} << QStringList{Shown("请输入宝贝1市场价")} << box("市场价格编辑框", 1)
            << QStringList{box("市场价格编辑框", 1) + "=",    box("狂欢价格编辑框", 4) + "=",
                           box("宝贝图片编辑框", 2) + "=",    box("宝贝地址编辑框", 3) + "=",
                           box("宝贝标题编辑框", 4) + "=",    box("市场价编辑框", 1) + "=市场价",
                           box("狂欢价编辑框", 4) + "=狂欢价"};
    }
    void generate() { CompareToolRun(tool); }

    // The labels are the seller's words and may be left out.
    void priceLabelsAreNotRequired()
    {
        const CliResult run =
            RunCli(QStringList{tool} + set(box("市场价编辑框", 1), "") + set(box("狂欢价编辑框", 1), "") + click());
        QCOMPARE(ShownMessages(run), QStringList{success});
        // Only item 1's market label is emptied, so the markup with nothing before the colon
        // occurs exactly once.
        QCOMPARE(run.clipboard().count("\"> ：<span"), qsizetype(1));
        // Item 1's sale line loses its label word but keeps the rest, which proves an empty label
        // is not treated as missing input.
        QCOMPARE(run.clipboard().count("12.12：99.00 </div>"), qsizetype(1));
    }

    // A changed label shows in its own card only.
    void saleLabelOfItemTwo()
    {
        // The sale label is changed for item 2 only, so the other three cards keep the default
        // label.
        const CliResult run = RunCli(QStringList{tool} + set(box("狂欢价编辑框", 2), "抢购价") + click());
        QCOMPARE(run.clipboard().count("12.12抢购价：99.00"), qsizetype(1));
        QCOMPARE(run.clipboard().count("12.12狂欢价：99.00"), qsizetype(3));
        // The first and second "margin-left:10px;" markers bound the second card, and the changed
        // label must fall between them.
        const qsizetype card2 = run.clipboard().indexOf("margin-left:10px;");
        const qsizetype card3 = run.clipboard().indexOf("margin-left:10px;", card2 + 1);
        QVERIFY(run.clipboard().indexOf("12.12抢购价") > card2 && run.clipboard().indexOf("12.12抢购价") < card3);
    }

    // Item 1's title goes in before item 2's placeholders are replaced, so a placeholder word in it is replaced.
    // A title holding a later item's placeholder keeps it as typed.
    void earlierTextKeepsLaterPlaceholders()
    {
        // Item 1's title holds item 2's market-price placeholder word, and item 2's market label
        // is changed, so replacing that placeholder would show up in the title.
        const CliResult run = RunCli(QStringList{tool} + set(box("宝贝标题编辑框", 1), "新款市场价2") +
                                     set(box("市场价编辑框", 2), "原价") + click());
        // On failure the whole clipboard is printed, so the place where the title went can be
        // seen.
        QVERIFY2(run.clipboard().contains("text-align:center;\">新款市场价2</div>"), qPrintable(run.clipboard()));
    }

    void twoGenerationsInARowGiveTheSameCode()
    {
        // Two clicks in one run; the clipboard history keeps both copies.
        const CliResult run = RunCli(QStringList{tool} + set(box("宝贝标题编辑框", 3), "第三件") + click() + click());
        const QStringList history = run.clipboardHistory();
        QCOMPARE(history.size(), 2);
        // Equal copies show that the first generation leaves nothing behind that changes the
        // second.
        QCOMPARE(history[0], history[1]);
        QVERIFY(history[0].contains(">第三件</div>"));
    }
};

// The .moc include after it is needed because the Q_OBJECT class is declared in this .cpp file.
KELVANE_TEST_GUILESS_MAIN(ActivityModuleToolTest)
#include "ActivityModuleToolTest.moc"
