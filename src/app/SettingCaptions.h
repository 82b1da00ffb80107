#pragma once

#include "core/SettingsTable.h"

#include <QString>

namespace kelvane {

// What a setting means, in the words of the settings window (the table's own meanings are the developers').
// Empty for a setting the window has no words for yet.
QString SettingCaption(const SettingDefinition &setting);

}  // namespace kelvane
