#pragma once

#include "core/InputTable.h"

namespace kelvane::fixed_background {

inline constexpr InputRow Inputs[] = {
    {.control = "固定背景图片编辑框1",
     .caption = "固定背景图片地址",
     .placeholder = "固定背景图片",
     .required = "请输入背景图片地址"},
};

// The page background rule for the navigation area's display settings.
TemplateField Template();

// The values of the rows, in row order.
Generation Fill(const QStringList &values);

}  // namespace kelvane::fixed_background
