/*
 * Turns the full-screen window's inputs into code. It checks the required boxes and that the
 * content looks like markup, then picks a template file by edition and footer. It fetches that
 * template, requiring the size and content placeholders, and fills it through the shared fullwidth
 * helpers.
 */
#include "FullScreenCode.h"

namespace kelvane::full_screen {

QString TemplateFile(ShopEdition edition, bool footer)
{
    // The basic edition has no footer variant; its window never lets the footer option be ticked.
    if (footer && edition == ShopEdition::Professional)
        return QStringLiteral("quanping_yewei_tb.txt");
    // A ticked footer on the basic edition falls through to the plain quanping.txt.
    if (footer && edition == ShopEdition::Tmall)
        return QStringLiteral("quanping_yewei_tm.txt");
    return QStringLiteral("quanping.txt");
}

Generation Generate(const FullScreenInputs &inputs, const TemplateFetcher &fetch)
{
    const fullwidth::FullWidthSize &size = inputs.size;
    // The boxes are checked in this order, and only the first empty one is reported.
    if (auto missing = ValidateRequired({{size.width, "请输入宽度", fullwidth::WidthBox},
                                         {size.height, "请输入高度", fullwidth::HeightBox},
                                         {inputs.content, "请输入您的内容", ContentBox}}))
        return *missing;
    // Any '<' anywhere in the content passes, so the only content refused here is text without a
    // single '<'.
    if (!inputs.content.contains(QLatin1Char('<')))
        return FailedCheck{
            {QStringLiteral("内容为代码形式哦！"), QStringLiteral("内容出错！")}, QString::fromUtf8(ContentBox), true};

    TemplateField field;
    if (auto unavailable = fullwidth::FetchInto(field, fetch, TemplateFile(size.edition, inputs.footer),
                                                     fullwidth::SizePlaceholders() << QStringLiteral("全屏内容")))
        return *unavailable;
    // Width and height go in before the content, so those two words inside the user's HTML stay as
    // written.
    field.substitute(QStringLiteral("宽度"), size.width)
        .substitute(QStringLiteral("高度"), size.height)
        .substitute(QStringLiteral("全屏内容"), inputs.content);
    fullwidth::SubstituteSpacingAndOffset(field, size);
    return field.text();
}

}  // namespace kelvane::full_screen
