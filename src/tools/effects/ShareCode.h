#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

namespace kelvane::share_code {

inline constexpr char WidthBox[] = "分享按钮宽度编辑框";
inline constexpr char HeightBox[] = "分享按钮高度编辑框";
inline constexpr char PictureBox[] = "分享按钮图片编辑框";
inline constexpr char AddressBox[] = "分享地址编辑框";
inline constexpr char TextBox[] = "分享文案编辑框";

struct ShareInputs {
    QString width;
    QString height;
    QString picture;
    QString address;
    QString text;
};

// The marketplace's share widget behind a picture button of the given size.
TemplateField Template();

// Every input is required, checked in the order of the window's boxes.
Generation Fill(TemplateField &field, const ShareInputs &inputs);

}  // namespace kelvane::share_code
