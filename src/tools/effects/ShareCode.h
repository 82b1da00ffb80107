#pragma once

#include "core/InputTable.h"

namespace kelvane::share_code {

// Every input is required, checked in row order.
inline constexpr InputRow Inputs[] = {
    {.control = "分享按钮宽度编辑框",
     .caption = "按钮宽度",
     .placeholder = "分享宽度",
     .required = "请输入按钮宽度",
     .unit = "px"},
    {.control = "分享按钮高度编辑框",
     .caption = "按钮高度",
     .placeholder = "分享高度",
     .required = "请输入按钮高度",
     .unit = "px"},
    {.control = "分享按钮图片编辑框",
     .caption = "分享按钮图片",
     .placeholder = "分享按钮图片",
     .required = "请输入分享按钮图片"},
    {.control = "分享地址编辑框", .caption = "分享地址", .placeholder = "分享链接", .required = "请输入分享地址"},
    {.control = "分享文案编辑框",
     .caption = "分享文案",
     .placeholder = "分享文案",
     .required = "请输入分享文案",
     .initial = "很喜欢这个宝贝，超赞的！"},
};

// The marketplace's share widget behind a picture button of the given size.
TemplateField Template();

// The values of the rows, in row order.
Generation Fill(const QStringList &values);

}  // namespace kelvane::share_code
