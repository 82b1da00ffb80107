#pragma once

#include "FullWidthCode.h"

// A linked full-width poster with one of ten animated pendant effects (snow, ingots, petals, fireworks…)
// painted over it, as a module of its own or, cut to its link, as a slide of the custom carousel.
namespace kelvane::flash_pendant {

inline constexpr char PosterBox[] = "海报图片地址编辑框1";
inline constexpr char LinkBox[] = "宝贝链接地址编辑框1";
inline constexpr char CarouselBox[] = "选择框_自定义轮播";

inline constexpr int Effects = 10;
// The radio buttons, in the order of the effect settings PendantEffectUrl1 … PendantEffectUrl10.
inline constexpr const char *EffectBox[] = {"小雪花单选框1", "元宝单选框1",  "花瓣单选框1", "花瓣单选框2",
                                            "绿叶单选框1",   "烟花单选框1",  "烟花单选框2", "烟花单选框3",
                                            "雪霜单选框1",   "荧火光单选框1"};
inline constexpr const char *EffectName[] = {"小雪花", "元宝",  "花瓣①", "花瓣②", "绿叶",
                                             "烟花①",  "烟花②", "烟花③", "雪霜",  "荧火光"};

inline constexpr char TemplateFile[] = "quanping_flash.txt";

struct PendantInputs {
    fullwidth::FullWidthSize size;
    QString poster;
    QString link;
    QString effect;         // the chosen effect's picture address
    bool carousel = false;  // "轮播专用": only the link, as a slide of the custom carousel
};

// The address of effect 1 … 10 from the settings.
QString EffectAddress(int effect);

// The width is not required. In carousel mode the code is cut to its first whole link ("<a" … "</a>"); a
// template without one stops the generation instead of copying a broken slide.
Generation Generate(const PendantInputs &inputs, const TemplateFetcher &fetch);

}  // namespace kelvane::flash_pendant
