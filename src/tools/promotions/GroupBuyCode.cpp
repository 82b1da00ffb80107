/*
 * Turns a picked moment into the six end-time texts, and builds the group-buy code from a fetched
 * template after checking the inputs, before anything is fetched.
 */
#include "GroupBuyCode.h"

namespace kelvane::group_buy {
namespace {

// Pads to at least two digits with zeros: 7 gives "07" and 12 stays "12".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

EndTimeTexts EndTimeOf(const QDate &date, const QTime &time)
{
    return {QString::number(date.year()), twoDigits(date.month()),  twoDigits(date.day()),
            twoDigits(time.hour()),       twoDigits(time.minute()), twoDigits(time.second())};
}

EndTimeTexts OpeningEndTime(const QDateTime &picker)
{
    // By the calendar, not by 24 hours: a clock change in the night moves neither the day nor the hour.
    return EndTimeOf(picker.date().addDays(1), picker.time());
}

Generation Generate(const GroupBuyInputs &inputs, const TemplateFetcher &fetch)
{
    const bool real = inputs.kind == CountdownKind::Real;
    // The countdown kind picks both the rows that are checked and filled and the template file.
    const InputTable countdownRows = real ? InputTable(EndTimeRows) : InputTable(FixedTimeRows);
    if (auto missing = FirstMissing(ItemRows, inputs.item))
        return *missing;
    if (auto missing = FirstMissing(countdownRows, inputs.countdown))
        return *missing;

    const QString width = QStringLiteral("宽度");
    TemplateField field;
    // The request names the folder, the kind's file and every placeholder the fill will use, with
    // the width first.
    field.setText(fetch({QString::fromLatin1(TemplateFolder),
                         QString::fromLatin1(real ? RealTemplateFile : FakeTemplateFile),
                         QStringList{width} + Placeholders(ItemRows) + Placeholders(countdownRows)}));
    // An empty fetched text is treated as a failed fetch and is never substituted.
    if (field.text().isEmpty())
        return TemplateUnavailable();
    field.substitute(width, inputs.width == ModuleWidth::Tmall990 ? QStringLiteral("990") : QStringLiteral("950"));
    FillRows(field, ItemRows, inputs.item);
    FillRows(field, countdownRows, inputs.countdown);
    return field.text();
}

}  // namespace kelvane::group_buy
