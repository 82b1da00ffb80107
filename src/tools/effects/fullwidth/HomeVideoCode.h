#pragma once

#include "core/InputTable.h"

// The seller's own movie at a given place on a full-width poster of the home page.
namespace kelvane::home_video {

inline constexpr char VideoBox[] = "视频地址编辑框";

// Every input is required and replaces its placeholder, in row order: the poster's size before the
// movie's, then its place, then the two addresses.
inline constexpr InputRow Inputs[] = {
    {.control = "视频海报宽度编辑框",
     .caption = "海报宽度",
     .placeholder = "视频海报宽度",
     .required = "请输入海报宽度",
     .unit = "px"},
    {.control = "视频海报高度编辑框",
     .caption = "海报高度",
     .placeholder = "视频海报高度",
     .required = "请输入海报高度",
     .unit = "px"},
    {.control = "视频宽度编辑框",
     .caption = "视频宽度",
     .placeholder = "视频宽度",
     .required = "请输入视频宽度",
     .unit = "px"},
    {.control = "视频高度编辑框",
     .caption = "视频高度",
     .placeholder = "视频高度",
     .required = "请输入视频高度",
     .unit = "px"},
    {.control = "视频顶部编辑框",
     .caption = "视频距离海报顶部",
     .placeholder = "视频上边距",
     .required = "请输入视频顶部距离",
     .unit = "px"},
    {.control = "视频左边编辑框",
     .caption = "视频距离海报左边",
     .placeholder = "视频左边距",
     .required = "请输入视频左距离",
     .unit = "px"},
    {.control = "视频海报地址编辑框",
     .caption = "海报地址",
     .placeholder = "视频海报地址",
     .required = "请输入海报地址"},
    {.control = VideoBox, .caption = "视频地址", .placeholder = "视频地址", .required = "请输入视频地址"},
};

// The poster template; playerPage is the player download page its movie tag names.
TemplateField Template(const QString &playerPage);

// The values of the rows, in row order. A video address without "swf" (letter case significant) is refused
// once every box is filled.
Generation Generate(const TemplateField &field, const QStringList &values);

}  // namespace kelvane::home_video
