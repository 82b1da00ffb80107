/*
 * Converts between shop editions and their combo-box labels, and derives the pixel offset a
 * generator uses: half the width, plus 100 on the basic edition.
 */
#include "ShopEdition.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

ShopEdition ShopEditionFromText(const QString &text)
{
    if (text == QStringLiteral("天猫版"))
        return ShopEdition::Tmall;
    if (text == QStringLiteral("基础版"))
        return ShopEdition::Basic;
    return ShopEdition::Professional;
}

QString ShopEditionText(ShopEdition edition)
{
    switch (edition) {
    case ShopEdition::Tmall:
        return QStringLiteral("天猫版");
    case ShopEdition::Basic:
        return QStringLiteral("基础版");
    case ShopEdition::Professional:
        break;
    }
    return QStringLiteral("专业版");
}

qint64 EditionOffset(ShopEdition edition, const QString &widthText)
{
    // For "950" this gives 475; for "-7" it truncates -3.5 to -3. A basic edition then adds 100,
    // so "950" becomes 575.
    const double half = std::trunc(ToNumber(widthText) / 2);
    // Keeps the conversion to qint64 inside its range for huge widths.
    const double clamped = std::clamp(half, -1e15, 1e15);
    const auto offset = static_cast<qint64>(clamped);
    return edition == ShopEdition::Basic ? offset + 100 : offset;
}

}  // namespace kelvane
