#include "FloatingCode.h"

#include "FullWidthCode.h"
#include "core/Numbers.h"
#include "core/RandomClassName.h"

namespace kelvane::floating {
namespace {

// Every class of the template starts with this stem.
const QString classStem = QStringLiteral("kelvane_fudong");

std::optional<FailedCheck> CheckInputs(const FloatingInputs &inputs)
{
    if (auto missing =
            ValidateRequired({{inputs.height, "请输入浮动高度", HeightBox}, {inputs.time, "请输入切换时间", TimeBox}}))
        return missing;
    // The height is a CSS length and the time the widget's interval: "10px" or "3秒" there breaks the strip.
    if (auto notNumber = RequireNumbers({{inputs.height, HeightBox}, {inputs.time, TimeBox}}))
        return notNumber;
    for (int i = 0; i < Pictures; ++i) {
        if (inputs.pictures.value(i).isEmpty())
            return FailedCheck{{QStringLiteral("请输入图片地址%1").arg(i + 1)}, QString::fromUtf8(PictureBox[i])};
    }
    for (int i = 0; i < Pictures; ++i) {
        if (inputs.links.value(i).isEmpty())
            return FailedCheck{{QStringLiteral("请输入链接地址%1").arg(i + 1)}, QString::fromUtf8(LinkBox[i])};
    }
    return std::nullopt;
}

QStringList TemplateMarks()
{
    QStringList marks{classStem, QStringLiteral("浮动宽度"), QStringLiteral("-505px"), QStringLiteral("浮动高度"),
                      QStringLiteral("停留时间")};
    for (int i = 1; i <= Pictures; ++i)
        marks << QStringLiteral("浮动图片%1").arg(i) << QStringLiteral("浮动链接%1").arg(i);
    return marks;
}

}  // namespace

Generation Generate(const FloatingInputs &inputs, const TemplateFetcher &fetch, RandomSource &random)
{
    if (auto failed = CheckInputs(inputs))
        return *failed;
    TemplateField field;
    if (auto unavailable = fullwidth::FetchInto(field, fetch, QString::fromLatin1(TemplateFile), TemplateMarks()))
        return *unavailable;

    // The widget finds its panels by class: two strips on one page must never share one. Replaced before any
    // input goes in, so no input is taken for the stem.
    field.substitute(classStem, RandomClassName(classStem + QLatin1Char('_'), random));
    // The layer hangs from the page centre: -475 centres a 950 strip; "auto" puts a 750 one flush right,
    // over the basic edition's main column.
    if (inputs.narrow)
        field.substitute(QStringLiteral("浮动宽度"), QStringLiteral("750"))
            .substitute(QStringLiteral("-505px"), QStringLiteral("auto"));
    else
        field.substitute(QStringLiteral("浮动宽度"), QStringLiteral("950"))
            .substitute(QStringLiteral("-505"), QStringLiteral("-475"));
    if (inputs.autoFloat)
        field.substitute(QStringLiteral("false"), QStringLiteral("true"));
    else
        field.substitute(QStringLiteral("true"), QStringLiteral("false"));
    field.substitute(QStringLiteral("浮动高度"), HalfWidth(inputs.height))
        .substitute(QStringLiteral("停留时间"), HalfWidth(inputs.time));
    for (int i = 0; i < Pictures; ++i) {
        const QString k = QString::number(i + 1);
        field.substitute(QStringLiteral("浮动图片") + k, inputs.pictures.value(i))
            .substitute(QStringLiteral("浮动链接") + k, inputs.links.value(i));
    }
    return field.text();
}

}  // namespace kelvane::floating
