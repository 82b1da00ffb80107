#pragma once

#include <QString>

namespace kelvane {

// The marketplace shop edition a tool's combo box offers.
enum class ShopEdition { Professional, Tmall, Basic };

// "专业版", "天猫版", "基础版"; any other text counts as the professional edition.
ShopEdition ShopEditionFromText(const QString &text);
QString ShopEditionText(ShopEdition edition);

// Half the width (read with ToNumber, truncated toward zero), plus 100 on the basic edition, whose
// 750 main column sits 100 px right of the page centre.
qint64 EditionOffset(ShopEdition edition, const QString &widthText);

}  // namespace kelvane
