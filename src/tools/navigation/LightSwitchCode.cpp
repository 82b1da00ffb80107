#include "LightSwitchCode.h"

#include "core/RandomClassName.h"

namespace kelvane::light_switch {
namespace {

const ShopTypeInfo tmall990{"1.9", "tm_kaiguandeng990.txt", "说明：图片尺寸为326x250"};
const ShopTypeInfo tmall790{"1.9", "tm_kaiguandeng790.txt", "说明：图片尺寸为260x200"};
const ShopTypeInfo taobao950{"2.2", "tb_kaiguandeng950.txt", "说明：图片尺寸为310x245"};

// Six names for the pictures' triggers; a name drawn twice is drawn again, so no veil answers two pictures.
QStringList pictureClasses(RandomSource &random)
{
    QStringList names;
    while (names.size() < Pictures) {
        const QString name = RandomClassName(QStringLiteral("kelvane_guandeng_"), random);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

}  // namespace

const ShopTypeInfo &InfoOf(ShopType type)
{
    switch (type) {
    case ShopType::Tmall790:
        return tmall790;
    case ShopType::Taobao950:
        return taobao950;
    case ShopType::Tmall990:
        break;
    }
    return tmall990;
}

Generation Generate(const LightSwitchInputs &inputs, const TemplateFetcher &fetch, RandomSource &random)
{
    if (auto missing = FirstMissing(Inputs, inputs.values))
        return *missing;
    const ShopTypeInfo &info = InfoOf(inputs.type);
    QStringList marks = Placeholders(Inputs);
    for (int n = 1; n <= Pictures; ++n)
        marks << QStringLiteral("弹出CLASS") + QString::number(n);
    TemplateField field;
    field.setText(fetch({QString::fromLatin1(info.folder), QString::fromLatin1(info.file), marks}));
    if (field.text().isEmpty())
        return TemplateUnavailable();

    FillRows(field, Inputs, inputs.values);
    // Every type gets fresh names: two blocks on one page, of any type, must not dim each other.
    const QStringList classes = pictureClasses(random);
    for (int n = 1; n <= Pictures; ++n)
        field.substitute(QStringLiteral("弹出CLASS") + QString::number(n), classes.at(n - 1));
    if (inputs.sameWindow)
        field.substitute(QStringLiteral("_blank"), QStringLiteral("_self"));
    return field.text();
}

}  // namespace kelvane::light_switch
