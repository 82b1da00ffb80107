#pragma once

#include "core/InputTable.h"

namespace kelvane::signboard_full_screen {

inline constexpr InputRow Inputs[] = {
    {.control = "页头背景图片编辑框1",
     .caption = "页头背景图片地址",
     .placeholder = "页头背景图片",
     .required = "请输入页头图片地址"},
};

// The header background of a basic-edition shop, laid under the 114 px of shop sign and navigation.
TemplateField Template();

// The values of the rows, in row order.
Generation Fill(const QStringList &values);

}  // namespace kelvane::signboard_full_screen
