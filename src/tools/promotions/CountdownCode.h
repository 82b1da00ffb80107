#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

namespace kelvane::countdown {

inline constexpr char YearBox[] = "年编辑框";
inline constexpr char MonthBox[] = "月编辑框";
inline constexpr char DayBox[] = "日编辑框";
inline constexpr char HourBox[] = "时编辑框";
inline constexpr char MinuteBox[] = "分编辑框";
inline constexpr char SecondBox[] = "秒编辑框";
inline constexpr char BackgroundBox[] = "倒计时背景图片编辑框1";

struct CountdownInputs {
    QString year;
    QString month;
    QString day;
    QString hour;
    QString minute;
    QString second;
    QString background;
    QString endContent;  // optional: the HTML shown once the time is up
};

// The marketplace's countdown widget on a 250 × 30 background: days, hours, minutes and seconds.
TemplateField Template();

// The end time goes in as typed ("年-月-日 时:分:秒", no leading zeros added, nothing range-checked): the
// widget reads the text. The end content goes in last, so 年 or 时 in it stay as typed.
Generation Fill(TemplateField &field, const CountdownInputs &inputs);

}  // namespace kelvane::countdown
