#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

// The seller's own movie at a given place on a full-width poster of the home page.
namespace kelvane::home_video {

inline constexpr char PosterWidthBox[] = "视频海报宽度编辑框";
inline constexpr char PosterHeightBox[] = "视频海报高度编辑框";
inline constexpr char VideoWidthBox[] = "视频宽度编辑框";
inline constexpr char VideoHeightBox[] = "视频高度编辑框";
inline constexpr char TopBox[] = "视频顶部编辑框";
inline constexpr char LeftBox[] = "视频左边编辑框";
inline constexpr char PosterBox[] = "视频海报地址编辑框";
inline constexpr char VideoBox[] = "视频地址编辑框";

struct VideoInputs {
    QString posterWidth;
    QString posterHeight;
    QString videoWidth;
    QString videoHeight;
    QString top;
    QString left;
    QString poster;
    QString video;
};

// The poster template; playerPage is the player download page its movie tag names.
TemplateField Template(const QString &playerPage);

// A video address without "swf" (letter case significant) is refused.
Generation Generate(TemplateField field, const VideoInputs &inputs);

}  // namespace kelvane::home_video
