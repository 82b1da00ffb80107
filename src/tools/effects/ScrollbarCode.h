#pragma once

#include "core/InputTable.h"

namespace kelvane::scrollbar_code {

inline constexpr char ContentBox[] = "滚动条内容编辑框";

// Width and height may be empty (the code then reads "width:px"); the content is required. The content goes
// in last, so the words 宽度 and 高度 in it stay as typed. The window captions the content box itself.
inline constexpr InputRow Inputs[] = {
    {.control = "滚动条宽度编辑框", .caption = "宽度", .placeholder = "宽度", .unit = "px"},
    {.control = "滚动条高度编辑框", .caption = "高度", .placeholder = "高度", .unit = "px"},
    {.control = ContentBox, .placeholder = "内容", .required = "请输入内容", .kind = InputKind::Code},
};

// A box of fixed size that scrolls its content both ways.
TemplateField Template();

// The values of the rows, in row order.
Generation Fill(const QStringList &values);

}  // namespace kelvane::scrollbar_code
