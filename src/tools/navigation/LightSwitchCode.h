#pragma once

#include "core/InputTable.h"

namespace kelvane {
class RandomSource;
}

// The lights-off effect over six linked pictures: the pointed picture stays lit while a coloured, half-clear
// veil covers the other five.
namespace kelvane::light_switch {

inline constexpr char ColorBox[] = "开关颜色编辑框";
inline constexpr char OpacityBox[] = "开关颜色透明度编辑框";
inline constexpr int Pictures = 6;

// Checked and substituted in row order: the veil, then picture and link of each number in turn.
inline constexpr InputRow Inputs[] = {
    {.control = ColorBox,
     .caption = "关灯颜色：",
     .placeholder = "开灯颜色",
     .required = "请输入关灯颜色",
     .initial = "#000000"},
    {.control = OpacityBox,
     .caption = "透明度",
     .placeholder = "透明度",
     .required = "请输入透明度数值",
     .initial = "0.3"},
    {.control = "开关图片地址编辑框1",
     .caption = "图片地址1",
     .placeholder = "图片地址1",
     .required = "请输入图片地址1"},
    {.control = "开关链接地址编辑框1",
     .caption = "链接地址1",
     .placeholder = "链接地址1",
     .required = "请输入链接地址1"},
    {.control = "开关图片地址编辑框2",
     .caption = "图片地址2",
     .placeholder = "图片地址2",
     .required = "请输入图片地址2"},
    {.control = "开关链接地址编辑框2",
     .caption = "链接地址2",
     .placeholder = "链接地址2",
     .required = "请输入链接地址2"},
    {.control = "开关图片地址编辑框3",
     .caption = "图片地址3",
     .placeholder = "图片地址3",
     .required = "请输入图片地址3"},
    {.control = "开关链接地址编辑框3",
     .caption = "链接地址3",
     .placeholder = "链接地址3",
     .required = "请输入链接地址3"},
    {.control = "开关图片地址编辑框4",
     .caption = "图片地址4",
     .placeholder = "图片地址4",
     .required = "请输入图片地址4"},
    {.control = "开关链接地址编辑框4",
     .caption = "链接地址4",
     .placeholder = "链接地址4",
     .required = "请输入链接地址4"},
    {.control = "开关图片地址编辑框5",
     .caption = "图片地址5",
     .placeholder = "图片地址5",
     .required = "请输入图片地址5"},
    {.control = "开关链接地址编辑框5",
     .caption = "链接地址5",
     .placeholder = "链接地址5",
     .required = "请输入链接地址5"},
    {.control = "开关图片地址编辑框6",
     .caption = "图片地址6",
     .placeholder = "图片地址6",
     .required = "请输入图片地址6"},
    {.control = "开关链接地址编辑框6",
     .caption = "链接地址6",
     .placeholder = "链接地址6",
     .required = "请输入链接地址6"},
};

enum class ShopType { Tmall990, Tmall790, Taobao950 };

struct ShopTypeInfo {
    const char *folder;
    const char *file;
    const char *sizeNote;  // what the size label says
};
const ShopTypeInfo &InfoOf(ShopType type);

struct LightSwitchInputs {
    ShopType type = ShopType::Tmall990;
    bool sameWindow = false;  // "本窗口": links open where the page is
    QStringList values;       // one per Inputs row
};

// Checks in row order, fetches the type's template and fills it. The template's six picture classes become
// new random names, different from each other, at every generation, whatever the shop type.
Generation Generate(const LightSwitchInputs &inputs, const TemplateFetcher &fetch, RandomSource &random);

}  // namespace kelvane::light_switch
