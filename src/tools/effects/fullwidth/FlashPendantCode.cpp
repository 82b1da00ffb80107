/*
 * Generates the pendant-poster code. Generate checks the height, poster and link. It fetches the
 * template file through the supplied fetcher, with the marks that file must contain. It then fills
 * size, addresses, spacing and offset, and finally the effect address. In carousel mode the filled
 * code is cut down to its first whole link. EffectAddress maps effect numbers 1 to 10 onto ten
 * settings in that order.
 */
#include "FlashPendantCode.h"

#include "core/Settings.h"
#include "core/TextSearch.h"

namespace kelvane::flash_pendant {
namespace {

// Index is effect number minus one; the order must match EffectBox and EffectName in the header.
const TextSetting *const effectSettings[] = {
    &setting::PendantEffectUrl1, &setting::PendantEffectUrl2,  &setting::PendantEffectUrl3, &setting::PendantEffectUrl4,
    &setting::PendantEffectUrl5, &setting::PendantEffectUrl6,  &setting::PendantEffectUrl7, &setting::PendantEffectUrl8,
    &setting::PendantEffectUrl9, &setting::PendantEffectUrl10,
};

// "<a" + the text up to the first "</a>" after it + "</a>", letter case ignored; empty without a whole link.
QString FirstLink(const QString &code)
{
    const QString folded = FoldAsciiCase(code);
    const qsizetype start = folded.indexOf(QLatin1String("<a"));
    // The closing tag is looked for only after the opening one: in "x<a href=y>z</a>", "<a" is at
    // 1 and "</a>" at 11, giving "<a href=y>z</a>"; "</a><a" alone yields empty.
    if (start < 0 || folded.indexOf(QLatin1String("</a>"), start + 2) < 0)
        return {};
    return QStringLiteral("<a") + TextBetween(code, QStringLiteral("<a"), QStringLiteral("</a>")) +
           QStringLiteral("</a>");
}

}  // namespace

QString EffectAddress(int effect)
{
    // Out-of-range numbers such as 0 or 11 give an empty address instead of indexing past the
    // table.
    if (effect < 1 || effect > Effects)
        return {};
    return ProgramSettings().text(*effectSettings[effect - 1]);
}

Generation Generate(const PendantInputs &inputs, const TemplateFetcher &fetch)
{
    const fullwidth::FullWidthSize &size = inputs.size;
    if (auto missing = ValidateRequired({{size.height, "请输入高度", fullwidth::HeightBox},
                                         {inputs.poster, "请输入图片地址", PosterBox},
                                         {inputs.link, "请输入链接地址", LinkBox}}))
        return *missing;
    // A carousel slide is the template's first link alone: only what goes into that link must be there.
    const QStringList marks = inputs.carousel ? QStringList{QStringLiteral("点击链接地址"), QStringLiteral("FLASH挂件")}
                                              : fullwidth::SizePlaceholders() << QStringLiteral("海报图片地址")
                                                                               << QStringLiteral("点击链接地址")
                                                                               << QStringLiteral("FLASH挂件");
    TemplateField field;
    if (auto unavailable = fullwidth::FetchInto(field, fetch, QString::fromLatin1(TemplateFile), marks))
        return *unavailable;
    // Size and addresses go in before spacing and effect; a value substituted earlier could be
    // rewritten by a later mark it happens to contain.
    field.substitute(QStringLiteral("宽度"), size.width)
        .substitute(QStringLiteral("高度"), size.height)
        .substitute(QStringLiteral("海报图片地址"), inputs.poster)
        .substitute(QStringLiteral("点击链接地址"), inputs.link);
    fullwidth::SubstituteSpacingAndOffset(field, size);
    field.substitute(QStringLiteral("FLASH挂件"), inputs.effect);
    // A module keeps the whole filled template.
    if (!inputs.carousel)
        return field.text();
    const QString link = FirstLink(field.text());
    // A template without a whole link is reported as unavailable, not copied as an empty slide.
    if (link.isEmpty())
        return TemplateUnavailable();
    return link;
}

}  // namespace kelvane::flash_pendant
