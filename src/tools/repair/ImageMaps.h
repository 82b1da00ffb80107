#pragma once

#include "core/Generation.h"
#include "core/Message.h"
#include "core/RandomClassName.h"

#include <QString>

// Image maps that clash no more: hotspot pictures pasted together often all name their map "Map", and the
// marketplace then sends every picture's clicks to the first map of that name.
namespace kelvane::image_maps {

inline constexpr char HotspotBox[] = "map热点源码编辑框";

inline const Message Repaired{QStringLiteral("修复成功！")};

// Every map definition (<map name="X">, name and tag in any letter case, double or single quotes) that a
// usemap of the code points at gets a fresh kelvane_redian_ name of its own and loses its id (the marketplace
// drops ids anyway). Each usemap="#X" takes the name of the definition named X that follows it most closely,
// or of the last one before it when none follows; so a picture keeps its own map even when every map is
// called "Map", and a map that two pictures before it share stays shared. Only whole attribute values change.
// A definition that nothing here uses, and a usemap without any definition, belong to code elsewhere on the
// page: they stay, and the message names the usemaps left so. Code with nothing to rename is refused.
struct MapRepair {
    Generation result;
    Message message;
};
MapRepair RenameImageMaps(const QString &code, RandomSource &random);

}  // namespace kelvane::image_maps
