#pragma once

#include "SettingsTable.h"

// The caps on a fetched body per purpose, tighter than HttpMaxBodyBytes: nothing legitimate comes near them,
// and a runaway answer fails early. Listed in AllSettings with the rest of the table.
namespace kelvane::setting {

inline constexpr NumberSetting TemplateMaxBodyBytes{
    {"TemplateMaxBodyBytes", "4194304", "A template larger than this many bytes fails to load (4 MiB)."}};
inline constexpr NumberSetting PageMaxBodyBytes{
    {"PageMaxBodyBytes", "16777216", "A marketplace page larger than this many bytes fails to load (16 MiB)."}};
inline constexpr NumberSetting PictureMaxBodyBytes{
    {"PictureMaxBodyBytes", "67108864", "A picture larger than this many bytes fails to download (64 MiB)."}};

}  // namespace kelvane::setting
