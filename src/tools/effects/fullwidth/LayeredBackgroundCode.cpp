/*
 * Builds a layered-background template of one to four stacked screens and fills it. Each screen is
 * a fixed-background block with numbered placeholders. Every screen's four fields are checked
 * before any value is replaced. Then each screen's values go into its own numbered placeholders,
 * and one centring offset, taken from the first screen's width, goes into every block.
 */
#include "LayeredBackgroundCode.h"

namespace kelvane::layered_background {
namespace {

// ScreenName indexes this table with screen - 1, so screen numbers run from 1 to 4.
const char *const ordinals[] = {"一", "二", "三", "四"};

QString block(int screen)
{
    // The screen number is appended to each placeholder, so screen 2 uses 宽度2, 高度2 and 背景2, and
    // its content placeholder is 第二屏内容.
    const QString k = QString::number(screen);
    // Only the first block labels the code in the editor.
    const QString opening =
        screen == 1 ? QStringLiteral("<div data-title=\"Kelvane代码生成器 QQ908172635\" style=\"height:高度1px;\">")
                    : QStringLiteral("<div style=\"height:高度%1px;\">").arg(k);
    // Every block shares the single 居中 placeholder for its left shift.
    return opening + QStringLiteral("\r\n") +
           QStringLiteral("  <div class=\"footer-more-trigger sn-simple-logo\" style=\"width:宽度%1px;height:高度%1px;"
                          "border:0;padding:0;top:auto;left:50%;\">\r\n")
               .arg(k) +
           QStringLiteral(
               "    <div class=\"footer-more-trigger sn-simple-logo\" style=\"width:宽度%1px;height:高度%1px;"
               "border:0;padding:0;top:auto;left:-居中px;background:url(背景%1) fixed top center "
               "no-repeat;overflow:hidden;text-align:center;\"> %2内容 </div>\r\n")
               .arg(k, ScreenName(screen)) +
           QStringLiteral("  </div>\r\n</div>\r\n");
}

}  // namespace

QString ScreenName(int screen) { return QStringLiteral("第%1屏").arg(QString::fromUtf8(ordinals[screen - 1])); }

// For screen 3 and "背景" this gives 第三屏背景编辑框.
QString BoxName(int screen, const char *field)
{
    return ScreenName(screen) + QString::fromUtf8(field) + QStringLiteral("编辑框");
}

TemplateField Template(int screens)
{
    QString text;
    // A screen count of zero or less gives an empty template.
    for (int screen = 1; screen <= screens; ++screen)
        text += block(screen);
    return TemplateField(text);
}

// Only a '<' as the very first character counts, so leading spaces hide it.
bool LooksLikeCode(const QString &background) { return background.startsWith(QLatin1Char('<')); }

Message BackgroundIsCode() { return {QStringLiteral("请输入图片地址哦~"), QStringLiteral("内容出错！")}; }

Generation Generate(TemplateField field, ShopEdition edition, const QList<Screen> &screens)
{
    // Screens are checked in order, and within each screen in the order width, height, background,
    // content. The first empty field is reported together with its box name.
    for (int screen = 1; screen <= screens.size(); ++screen) {
        const Screen &inputs = screens.at(screen - 1);
        const struct {
            const QString &text;
            const char *field;
        } required[] = {
            {inputs.width, "宽度"}, {inputs.height, "高度"}, {inputs.background, "背景"}, {inputs.content, "内容"}};
        for (const auto &input : required) {
            if (input.text.isEmpty())
                return FailedCheck{{QStringLiteral("请输入") + ScreenName(screen) + QString::fromUtf8(input.field)},
                                   BoxName(screen, input.field)};
        }
    }
    for (int screen = 1; screen <= screens.size(); ++screen) {
        const Screen &inputs = screens.at(screen - 1);
        const QString k = QString::number(screen);
        field.substitute(QStringLiteral("宽度") + k, inputs.width)
            .substitute(QStringLiteral("高度") + k, inputs.height)
            .substitute(QStringLiteral("背景") + k, inputs.background)
            .substitute(ScreenName(screen) + QStringLiteral("内容"), inputs.content);
    }
    // With no screens, the offset is worked out from an empty width.
    const QString firstWidth = screens.isEmpty() ? QString() : screens.first().width;
    // Every screen is shifted by the offset of the first screen's width.
    field.substitute(QStringLiteral("居中"), QString::number(EditionOffset(edition, firstWidth)));
    return field.text();
}

}  // namespace kelvane::layered_background
