#include "support/TestMain.h"
#include "support/TemplateServerFixture.h"
#include "tools/effects/FixedBackgroundCode.h"
#include "tools/effects/ScrollbarCode.h"
#include "tools/effects/ShareCode.h"
#include "tools/effects/SignboardFullScreenCode.h"
#include "tools/effects/fullwidth/HomeVideoCode.h"
#include "tools/navigation/LightSwitchCode.h"
#include "tools/promotions/CountdownCode.h"
#include "tools/promotions/GroupBuyCode.h"

#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

// A generator whose inputs come from a table of rows, each substituted for its placeholder in row order.
struct TableTool {
    const char *window;
    InputTable rows;
    const char *trigger;
};

const TableTool tableTools[] = {
    {"FixedBackgroundTool", fixed_background::Inputs, "生成固定背景代码按钮1"},
    {"ScrollbarCodeTool", scrollbar_code::Inputs, "点击生成滚动条代码按钮"},
    {"ShareCodeTool", share_code::Inputs, "点击生成分享代码按钮"},
    {"SignboardFullScreenTool", signboard_full_screen::Inputs, "生成店招全屏按钮3"},
    {"HomeVideoPosterTool", home_video::Inputs, "生成视频代码按钮2"},
    {"LightSwitchTool", light_switch::Inputs, "点击生成开头灯按钮1"},
    {"CountdownTool", countdown::Inputs, "生成倒计时代码按钮2"},
    {"GroupBuyModuleTool", group_buy::ItemRows, "点击生成代码按钮"},
};

bool IsClassPlaceholder(const QString &placeholder)
{
    return placeholder.contains(QLatin1String("CLASS"), Qt::CaseInsensitive);
}

// Every placeholder word of the table but class names, one after the other: what a seller's text would hold
// at worst.
QString EveryPlaceholder(InputTable rows)
{
    QString words;
    for (const InputRow &row : rows) {
        if (row.placeholder && !IsClassPlaceholder(QString::fromUtf8(row.placeholder)))
            words += QString::fromUtf8(row.placeholder) + QLatin1Char('|');
    }
    // Ends as the video poster's video address must, so that one box's check lets every row through.
    return QStringLiteral("「") + words + QStringLiteral("」.swf");
}

}  // namespace

// What a seller types goes into the code as typed: placeholder words in it (a title "24小时发货" holds 小时) are the
// seller's words, never replaced by a later substitution.
class TypedTextTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeholderWordsInTypedTextStay_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("row");
        for (int t = 0; t < int(std::size(tableTools)); ++t) {
            const InputTable rows = tableTools[t].rows;
            for (int r = 0; r < int(rows.size()); ++r) {
                if (rows[r].placeholder && !IsClassPlaceholder(QString::fromUtf8(rows[r].placeholder)))
                    QTest::addRow("%s %s", tableTools[t].window, rows[r].control) << t << r;
            }
        }
    }
    void placeholderWordsInTypedTextStay()
    {
        QFETCH(int, tool);
        QFETCH(int, row);
        const TableTool &under = tableTools[tool];
        const QString typed = EveryPlaceholder(under.rows);
        QStringList steps;
        for (int r = 0; r < int(under.rows.size()); ++r) {
            const InputRow &input = under.rows[r];
            if (r == row)
                steps << Set(QString::fromUtf8(input.control), typed);
            else if (!input.initial && input.required)
                steps << Set(QString::fromUtf8(input.control), QStringLiteral("https://shop.example/%1.swf").arg(r));
        }
        TemplateServerFixture fixture;
        fixture.putPack();
        const CliResult run = fixture.run(QString::fromLatin1(under.window), steps + ClickAndWait(under.trigger));
        QVERIFY2(run.clipboard().contains(typed), qPrintable(run.messageTexts().join('\n') + '\n' + run.clipboard()));
    }
};

KELVANE_TEST_GUILESS_MAIN(TypedTextTest)
#include "TypedTextTest.moc"
