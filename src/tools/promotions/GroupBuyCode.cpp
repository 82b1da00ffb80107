#include "GroupBuyCode.h"

namespace kelvane::group_buy {
namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The first empty required value of the table, in row order.
std::optional<FailedCheck> firstMissing(InputTable table, const QStringList &values)
{
    const Generation checked = FillFromTable(TemplateField(), table, values);
    if (checked.succeeded())
        return std::nullopt;
    return checked.failure();
}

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
    const InputTable countdownRows = real ? InputTable(EndTimeRows) : InputTable(FixedTimeRows);
    if (auto missing = firstMissing(ItemRows, inputs.item))
        return *missing;
    if (auto missing = firstMissing(countdownRows, inputs.countdown))
        return *missing;

    const QString fetched =
        fetch(QString::fromLatin1(TemplateFolder), QString::fromLatin1(real ? RealTemplateFile : FakeTemplateFile));
    if (fetched.isEmpty())
        return TemplateUnavailable();
    TemplateField field;
    field.setText(fetched);
    field.substitute(QStringLiteral("宽度"),
                     inputs.width == ModuleWidth::Tmall990 ? QStringLiteral("990") : QStringLiteral("950"));
    const Generation item = FillFromTable(field, ItemRows, inputs.item);
    return FillFromTable(TemplateField(item.code()), countdownRows, inputs.countdown);
}

}  // namespace kelvane::group_buy
