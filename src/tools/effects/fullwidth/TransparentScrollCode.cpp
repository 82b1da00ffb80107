/*
 * Checks the required inputs, fetches the template together with its placeholders, and then fills
 * in size, speed, spacing and offset, the link target and the three addresses, in that order.
 */
#include "TransparentScrollCode.h"

namespace kelvane::transparent_scroll {

Generation Generate(const ScrollInputs &inputs, const TemplateFetcher &fetch)
{
    const fullwidth::FullWidthSize &size = inputs.size;
    // The first empty field in this order decides the message and the box named; speed and the
    // new-window choice are not required.
    if (auto missing = ValidateRequired({{size.width, "请输入宽度", fullwidth::WidthBox},
                                         {size.height, "请输入高度", fullwidth::HeightBox},
                                         {inputs.background, "请输入滚动背景图片", BackgroundBox},
                                         {inputs.topPicture, "请输入顶层透明图片", TopPictureBox},
                                         {inputs.link, "请输入点击链接地址", LinkBox}}))
        return *missing;
    TemplateField field;
    // Any unavailable template returns at this point, before any substitution.
    if (auto unavailable = fullwidth::FetchInto(field, fetch, QString::fromLatin1(TemplateFile),
                                                     fullwidth::SizePlaceholders()
                                                         << QStringLiteral("滚动速度") << QStringLiteral("滚动背景图片")
                                                         << QStringLiteral("透明图片地址")
                                                         << QStringLiteral("点击链接地址")))
        return *unavailable;
    field.substitute(QStringLiteral("宽度"), size.width)
        .substitute(QStringLiteral("高度"), size.height)
        .substitute(QStringLiteral("滚动速度"), inputs.speed);
    fullwidth::SubstituteSpacingAndOffset(field, size);
    // Unchecked, the template's _blank target becomes _self; doing this before the addresses
    // leaves a _blank typed in the link untouched.
    if (!inputs.newWindow)
        field.substitute(QStringLiteral("_blank"), QStringLiteral("_self"));
    field.substitute(QStringLiteral("滚动背景图片"), inputs.background)
        .substitute(QStringLiteral("透明图片地址"), inputs.topPicture)
        .substitute(QStringLiteral("点击链接地址"), inputs.link);
    // The filled template text is the result.
    return field.text();
}

}  // namespace kelvane::transparent_scroll
