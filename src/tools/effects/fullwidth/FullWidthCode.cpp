/*
 * Helpers shared by every full-width generator: the derived lower spacing and edition offset, the
 * three size replacements that use them, the list of size placeholders a fetched template must
 * hold, and a fetch that turns an empty template into a failed check.
 */
#include "FullWidthCode.h"

#include "core/Numbers.h"

#include <cmath>

namespace kelvane::fullwidth {

QString LowerSpacing(const QString &height, const QString &spacing)
{
    // Only the height is truncated, so height "500.9" with spacing "20" gives 480.
    return NumberToText(std::trunc(ToNumber(height)) - ToNumber(spacing));
}

QString Offset(const FullWidthSize &size) { return QString::number(EditionOffset(size.edition, size.width)); }

void SubstituteSpacingAndOffset(TemplateField &field, const FullWidthSize &size)
{
    field.substitute(QStringLiteral("上间距"), size.spacing)
        .substitute(QStringLiteral("下间距"), LowerSpacing(size.height, size.spacing))
        .substitute(QStringLiteral("偏移值"), Offset(size));
}

QStringList SizePlaceholders()
{
    return {QStringLiteral("宽度"), QStringLiteral("高度"), QStringLiteral("上间距"), QStringLiteral("下间距"),
            QStringLiteral("偏移值")};
}

std::optional<FailedCheck> FetchInto(TemplateField &field, const TemplateFetcher &fetch, const QString &file,
                                     const QStringList &mustHold)
{
    field.setText(fetch({QString::fromLatin1(TemplateFolder), file, mustHold}));
    // Any empty fetch counts as unavailable; mustHold is passed to the fetcher so that it can
    // check the body.
    if (field.text().isEmpty())
        return TemplateUnavailable();
    return std::nullopt;
}

}  // namespace kelvane::fullwidth
