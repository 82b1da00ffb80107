#pragma once

#include "core/InputTable.h"

namespace kelvane::countdown {

inline constexpr char BackgroundBox[] = "倒计时背景图片编辑框1";

// The end time goes in as typed ("年-月-日 时:分:秒", no leading zeros added, nothing range-checked): the
// widget reads the text. The end content is optional and goes in last, so 年 or 时 in it stay as typed.
inline constexpr InputRow Inputs[] = {
    {.control = "年编辑框", .placeholder = "年", .required = "请输入年份", .unit = "年", .initial = "2015"},
    {.control = "月编辑框", .placeholder = "月", .required = "请输入月份", .unit = "月", .initial = "11"},
    {.control = "日编辑框", .placeholder = "日", .required = "请输入天数", .unit = "日", .initial = "11"},
    {.control = "时编辑框", .placeholder = "时", .required = "请输入小时", .unit = "时", .initial = "23"},
    {.control = "分编辑框", .placeholder = "分", .required = "请输入分钟", .unit = "分", .initial = "59"},
    {.control = "秒编辑框", .placeholder = "秒", .required = "请输入秒钟", .unit = "秒", .initial = "59"},
    // Its first text is the sample background of the settings.
    {.control = BackgroundBox, .caption = "背景图片", .placeholder = "背景图片", .required = "请输入背景图片"},
    {.control = "倒计时结束显示编辑框1",
     .caption = "倒计时结束显示的内容↓（HTML代码）",
     .placeholder = "结束显示的内容",
     .kind = InputKind::Code,
     .hint = "倒计时结束显示的内容(没有则无需填写)"},
};

// The marketplace's countdown widget on a 250 × 30 background: days, hours, minutes and seconds.
TemplateField Template();

// The values of the rows, in row order.
Generation Fill(const QStringList &values);

}  // namespace kelvane::countdown
