/*
 * Validates height, width and then each of the seven picture addresses in turn, fetches the
 * template together with its placeholder marks, and fills in a random class, the sizes, the link,
 * the derived offset and stripe width, and finally the pictures.
 */
#include "HoverViewCode.h"

#include "core/Numbers.h"
#include "core/TemplateField.h"

#include <cmath>

namespace kelvane::hover_view {

QString PictureBox(int number) { return QStringLiteral("角度图片地址编辑框%1").arg(number); }

// For a width of 990 the offset is 990 / 2 = 495; for 750 it is 375.
QString Offset(const QString &width) { return NumberToText(ToNumber(width) / 2); }

// For 990, 990 / 7 = 141.43 is cut to 141; for 750, 107.14 becomes 107.
QString StripeWidth(const QString &width) { return NumberToText(std::trunc(ToNumber(width) / PictureCount)); }

Generation Generate(const ViewInputs &inputs, const TemplateFetcher &fetch, RandomSource &random)
{
    if (auto missing = ValidateRequired(
            {{inputs.height, "请输入视图高度", HeightBox}, {inputs.width, "请输入视图宽度", WidthBox}}))
        return *missing;
    for (int i = 0; i < PictureCount; ++i) {
        const QString box = PictureBox(i + 1);
        // value(i) gives an empty string for a missing entry, so a list shorter than seven fails
        // at the first absent picture.
        if (inputs.pictures.value(i).isEmpty())
            return FailedCheck{{QStringLiteral("请输入图片地址%1").arg(i + 1)}, box};
    }
    const QString stem = QString::fromLatin1(ClassStem);
    QStringList marks{stem,
                      QStringLiteral("视图宽度"),
                      QStringLiteral("视图高度"),
                      QStringLiteral("总链接"),
                      QStringLiteral("偏移值"),
                      QStringLiteral("触点宽度")};
    for (int i = 0; i < PictureCount; ++i)
        marks << QStringLiteral("图片地址%1").arg(i + 1);
    TemplateField field;
    field.setText(fetch({QString::fromLatin1(TemplateFolder), QString::fromLatin1(TemplateFile), marks}));
    // No template, or something else came: nothing goes to the clipboard.
    if (field.text().isEmpty())
        return TemplateUnavailable();
    // The stem is replaced first, by a name that starts with the stem and an underscore, so every
    // class in the template gets the same random tail.
    field.substitute(stem, RandomClassName(stem + QLatin1Char('_'), random))
        .substitute(QStringLiteral("视图宽度"), inputs.width)
        .substitute(QStringLiteral("视图高度"), inputs.height)
        .substitute(QStringLiteral("总链接"), inputs.link)
        .substitute(QStringLiteral("偏移值"), Offset(inputs.width))
        .substitute(QStringLiteral("触点宽度"), StripeWidth(inputs.width));
    // The pictures go in last, after the sizes and the link.
    for (int i = 0; i < PictureCount; ++i)
        field.substitute(QStringLiteral("图片地址%1").arg(i + 1), inputs.pictures.value(i));
    return field.text();
}

}  // namespace kelvane::hover_view
