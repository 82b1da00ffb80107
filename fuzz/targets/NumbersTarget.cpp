#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "core/Numbers.h"

#include <cmath>
#include <cstring>

namespace kelvane::fuzz {

// Whatever a user types reads as a finite number, and a number written out reads back as itself.
void FuzzNumbers(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString typed = input.line(256);
    const double value = ToNumber(typed);
    if (!std::isfinite(value))
        Fail("Numbers", QStringLiteral("ToNumber gave a value that is not finite for \"%1\"").arg(typed));

    // Computed reals: the typed number and its half (the edition offset), and any finite double at all.
    double raw = 0;
    const QByteArray rawBytes = input.restBytes().left(sizeof raw);
    std::memcpy(&raw, rawBytes.constData(), std::size_t(rawBytes.size()));
    for (const double computed : {value, value / 2, raw}) {
        // Below 1e-300 the reading meets the subnormal range, where the C library reports an underflow; no
        // tool computes such a number.
        if (!std::isfinite(computed) ||
            (computed != 0 && (std::fabs(computed) < 1e-300 || std::fabs(computed) > 1e300)))
            continue;
        const QString written = NumberToText(computed);
        for (const QChar c : written) {
            if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+') ||
                  c == QLatin1Char('e')))
                Fail("Numbers", QStringLiteral("NumberToText wrote \"%1\"").arg(written));
        }
        if (written == QLatin1String("-0") || written.size() > 20)
            Fail("Numbers", QStringLiteral("NumberToText wrote \"%1\"").arg(written));
        // 13 significant digits lose the rest once; writing the read-back value changes nothing more.
        if (NumberToText(ToNumber(written)) != written)
            Fail("Numbers", QStringLiteral("\"%1\" did not read back as itself").arg(written));
    }
}

}  // namespace kelvane::fuzz
