#pragma once

#include "FullWidthCode.h"

// A full-width block whose background scrolls behind a transparent top picture that links somewhere.
namespace kelvane::transparent_scroll {

inline constexpr char SpeedBox[] = "滚动速度编辑框";
inline constexpr char NewWindowBox[] = "选择框_新窗口";
inline constexpr char BackgroundBox[] = "滚动背景图片编辑框";
inline constexpr char TopPictureBox[] = "顶层透明图片编辑框";
inline constexpr char LinkBox[] = "点击链接地址编辑框";

inline constexpr char TemplateFile[] = "quanpingtouminggundong.txt";

struct ScrollInputs {
    fullwidth::FullWidthSize size;
    QString speed;
    bool newWindow = true;
    QString background;
    QString topPicture;
    QString link;
};

// The addresses go in last, so words such as 宽度 inside an address stay as typed.
Generation Generate(const ScrollInputs &inputs, const TemplateFetcher &fetch);

}  // namespace kelvane::transparent_scroll
