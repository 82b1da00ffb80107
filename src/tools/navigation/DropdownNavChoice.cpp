/*
 * Scans the categories with any_of and returns no failure once one has dropdownOn; only when every
 * category is off does it return the exclamation-icon check, carrying the flags false and true.
 */
#include "DropdownNavChoice.h"

#include <algorithm>

namespace kelvane::dropdownnav {

std::optional<FailedCheck> NoDropdownChosen(const Inputs &inputs)
{
    if (std::any_of(inputs.categories.begin(), inputs.categories.end(),
                    [](const Category &category) { return category.dropdownOn; }))
        return std::nullopt;
    return FailedCheck{{QStringLiteral("没有选择下拉内容！请勾选对应分类里面的“开启”。"), QStringLiteral("提示！"),
                        MessageIcon::Exclamation},
                       QStringLiteral("开启选择框1"),
                       false,
                       true};
}

}  // namespace kelvane::dropdownnav
