#pragma once

#include "DropdownNavCode.h"
#include "core/Generation.h"

#include <optional>

namespace kelvane::dropdownnav {

// A generation needs at least one category whose drop-down is switched on ("开启"): without one the drop-down
// piece would be an empty shell, copied as if it were code. The check names the first category's switch.
std::optional<FailedCheck> NoDropdownChosen(const Inputs &inputs);

}  // namespace kelvane::dropdownnav
