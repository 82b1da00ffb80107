#include "support/TestMain.h"
#include "support/TemplateServerFixture.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

// A generation whose box goes into a widget's configuration or a CSS length as a number.
struct NumberBox {
    QString name;
    QString window;
    QStringList steps;  // the other inputs, valid
    QString box;
    QString trigger;
    QString inCode;  // what the code holds around the box's value, %1 standing for it
    bool optional = false;   // an empty box is no missing input, only no number
    QStringList afterwards;  // what hands the code out, when the trigger does not
};

QStringList pictures(const QString &box, int count, const QString &link)
{
    QStringList steps;
    for (int i = 1; i <= count; ++i)
        steps << Set(box.arg(i), QString("https://img.example/%1.jpg").arg(i))
              << Set(link.arg(i), QString("https://shop.example/%1").arg(i));
    return steps;
}

QList<NumberBox> NumberBoxes()
{
    const QStringList carousel = Set("轮播宽度编辑框", "950") + Set("轮播高度编辑框", "400") + Set("两屏单选框", "1") +
                                 pictures("图片地址编辑框%1", 2, "海报链接编辑框%1");
    const QStringList floating = Set("浮动高度编辑框", "300") + Set("浮动切换时间编辑框", "3") +
                                 pictures("浮动图片地址编辑框%1", 5, "浮动链接地址编辑框%1");
    const QStringList popup = Set("弹出层宽度编辑框", "200") + Set("弹出层高度编辑框", "100") +
                              Set("触点图片编辑框1", "https://img.example/t.jpg") + Set("弹出层内容编辑框1", "<p>好</p>");
    const QStringList dropdown = Set("开启选择框2", "1") + Set("下拉弹出内容编辑框2", "<p>二</p>");
    return {
        {"carousel interval", "GeneralCarouselTool", carousel, "轮播时间编辑框", "点击生成轮播按钮1", "'interval':%1,"},
        {"carousel duration", "GeneralCarouselTool", carousel, "轮播速度编辑框", "点击生成轮播按钮1", "'duration':%1,"},
        {"floating height", "FloatingCodeTool", floating, "浮动高度编辑框", "点击生成自动浮动按钮", "height:%1px"},
        {"floating interval", "FloatingCodeTool", floating, "浮动切换时间编辑框", "点击生成自动浮动按钮",
         "'interval':%1,"},
        {"popup offset x", "PopupLayerTool", popup, "弹出X轴编辑框", "生成弹出层按钮1", "'offset':[%1,0]", true},
        {"popup offset y", "PopupLayerTool", popup, "弹出Y轴编辑框", "生成弹出层按钮1", "'offset':[0,%1]", true},
        {"drop-down offset x", "DropdownNavTool", dropdown, "弹出X轴编辑框2", "生成下拉按钮", "'offset':[%1,0]", true,
         Click("复制导航下拉弹出代码按钮")},
    };
}

}  // namespace

// Numbers that code carries (a widget's interval or offset, a CSS length) are numbers: anything else is refused
// at the box before a template is fetched, and full-width digits go into the code as ASCII ones.
class NumberInputsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void otherTextIsRefusedAtItsBox_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        const QList<NumberBox> boxes = NumberBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            for (const QString value : {"3秒", "10px", "", " 5", "1,5", "--1"})
                if (!value.isEmpty() || boxes[i].optional)
                    QTest::addRow("%s: '%s'", qPrintable(boxes[i].name), qPrintable(value)) << i << value;
    }
    void otherTextIsRefusedAtItsBox()
    {
        QFETCH(int, index);
        QFETCH(QString, value);
        const NumberBox box = NumberBoxes()[index];
        TemplateServerFixture fixture;
        fixture.putPack();
        const CliResult run =
            fixture.run(box.window, box.steps + Set(box.box, value) + ClickAndWait(box.trigger));
        QCOMPARE(run.messageTexts(), QStringList{"请输入数字"});
        QCOMPARE(run.focus(), box.box);
        QCOMPARE(run.clipboardHistory(), QStringList());
        QCOMPARE(fixture.fetches(), 0);
    }

    void numbersGoInAsASCII_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        const QList<NumberBox> boxes = NumberBoxes();
        for (int i = 0; i < boxes.size(); ++i) {
            QTest::addRow("%s: full-width", qPrintable(boxes[i].name)) << i << "１２.５" << "12.5";
            QTest::addRow("%s: negative", qPrintable(boxes[i].name)) << i << "-3" << "-3";
        }
    }
    void numbersGoInAsASCII()
    {
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, written);
        const NumberBox box = NumberBoxes()[index];
        TemplateServerFixture fixture;
        fixture.putPack();
        const CliResult run = fixture.run(box.window, box.steps + Set(box.box, value) + ClickAndWait(box.trigger) + box.afterwards);
        const QString code = run.clipboardHistory().join('\n');
        QVERIFY2(code.contains(box.inCode.arg(written)), qPrintable(run.messageTexts().join('\n') + '\n' + code));
    }
};

KELVANE_TEST_GUILESS_MAIN(NumberInputsTest)
#include "NumberInputsTest.moc"
