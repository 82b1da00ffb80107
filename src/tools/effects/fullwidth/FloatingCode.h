#pragma once

#include "core/Generation.h"

#include <QStringList>

namespace kelvane {
class RandomSource;
}

// Five linked pictures that float up and down one after the other beside the page (Taobao shops only).
namespace kelvane::floating {

inline constexpr char WidthBox[] = "浮动宽度组合框";
inline constexpr char HeightBox[] = "浮动高度编辑框";
inline constexpr char TimeBox[] = "浮动切换时间编辑框";
inline constexpr char AutoFloatBox[] = "是否自动浮动选择框";
inline constexpr int Pictures = 5;
inline constexpr const char *PictureBox[] = {"浮动图片地址编辑框1", "浮动图片地址编辑框2", "浮动图片地址编辑框3",
                                             "浮动图片地址编辑框4", "浮动图片地址编辑框5"};
inline constexpr const char *LinkBox[] = {"浮动链接地址编辑框1", "浮动链接地址编辑框2", "浮动链接地址编辑框3",
                                          "浮动链接地址编辑框4", "浮动链接地址编辑框5"};

inline constexpr char TemplateFile[] = "fudong_taobao.txt";

struct FloatingInputs {
    bool narrow = false;  // "750" chosen instead of "950"
    QString height;
    QString time;
    bool autoFloat = true;
    QStringList pictures;  // five
    QStringList links;     // five
};

Generation Generate(const FloatingInputs &inputs, const TemplateFetcher &fetch, RandomSource &random);

}  // namespace kelvane::floating
