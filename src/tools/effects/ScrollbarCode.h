#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

namespace kelvane::scrollbar_code {

inline constexpr char ContentBox[] = "滚动条内容编辑框";

// A box of fixed size that scrolls its content both ways.
TemplateField Template();

// Width and height may be empty (the code then reads "width:px"); the content is required. The content goes
// in last, so the words 宽度 and 高度 in it stay as typed.
Generation Fill(TemplateField &field, const QString &width, const QString &height, const QString &content);

}  // namespace kelvane::scrollbar_code
