#pragma once

#include "core/InputTable.h"

#include <QDateTime>
#include <array>

// A group-buy module: one item's picture, title, prices and buyers beside a countdown, real (its digits run
// down to an end time) or fake (fixed days, hours and minutes).
namespace kelvane::group_buy {

inline constexpr char WidthBox[] = "组合框1";
inline constexpr char PictureBox[] = "图片地址编辑框";
inline constexpr char LinkBox[] = "宝贝链接编辑框";
inline constexpr char PickerBox[] = "日期框1";
inline constexpr char PickerFormat[] = "yyyy-MM-dd HH:mm:ss";

inline constexpr char TemplateFolder[] = "2.2";
inline constexpr char RealTemplateFile[] = "tuangou_daojishi_zhen.txt";
inline constexpr char FakeTemplateFile[] = "tuangou_daojishi_wei.txt";

// The item, checked and substituted in row order after the width. A title holding a later placeholder
// (原价, 折扣) keeps it as typed.
inline constexpr InputRow ItemRows[] = {
    {.control = PictureBox, .caption = "图片地址", .placeholder = "主图图片地址", .required = "请输入宝贝图片地址"},
    {.control = LinkBox, .caption = "宝贝链接", .placeholder = "宝贝链接地址", .required = "请输入宝贝链接地址"},
    {.control = "宝贝标题编辑框",
     .caption = "宝贝标题",
     .placeholder = "宝贝标题",
     .required = "请输入宝贝标题",
     .initial = "天猫淘宝代码定制 CSS3动态特效编写 店铺代码装修 京东模块制作"},
    {.control = "编辑框_标题前缀",
     .placeholder = "今日团购：",
     .required = "请输入标题前缀，如:今日团购、冰点促销、年终大促",
     .initial = "今日团购："},
    {.control = "优惠价编辑框",
     .caption = "优惠价",
     .placeholder = "优惠价",
     .required = "请输入优惠价",
     .initial = "178.00"},
    {.control = "原价编辑框", .caption = "原价", .placeholder = "原价", .required = "请输入原价", .initial = "369.00"},
    {.control = "折扣编辑框", .caption = "折扣", .placeholder = "折扣", .required = "请输入折扣", .initial = "4.5"},
    {.control = "购买人数编辑框",
     .caption = "购买人数",
     .placeholder = "购买人数",
     .required = "请输入购买人数",
     .initial = "1180"},
};

// The real countdown's end time, box by box; the window fills the boxes from its date picker.
inline constexpr InputRow EndTimeRows[] = {
    {.control = "编辑框_年", .placeholder = "年份", .required = "请输年份", .unit = "年"},
    {.control = "编辑框_月", .placeholder = "月份", .required = "请输月份", .unit = "月"},
    {.control = "编辑框_日", .placeholder = "日期", .required = "请输日期", .unit = "日"},
    {.control = "编辑框_时", .placeholder = "小时", .required = "请输小时", .unit = "时"},
    {.control = "编辑框_分", .placeholder = "分钟", .required = "请输分钟", .unit = "分"},
    {.control = "编辑框_秒", .placeholder = "秒钟", .required = "请输秒钟", .unit = "秒"},
};

// The fake countdown's fixed digits.
inline constexpr InputRow FixedTimeRows[] = {
    {.control = "天数编辑框", .placeholder = "日期", .required = "请输天数", .unit = "天", .initial = "2"},
    {.control = "小时数编辑框", .placeholder = "小时", .required = "请输小时", .unit = "时", .initial = "2"},
    {.control = "分钟数编辑框", .placeholder = "分钟", .required = "请输分钟", .unit = "分", .initial = "2"},
};

// The texts of the six end-time boxes for a moment: the year as a plain number, the rest with two digits.
using EndTimeTexts = std::array<QString, 6>;
EndTimeTexts EndTimeOf(const QDate &date, const QTime &time);
// What the boxes show when the window opens: the picker's moment one calendar day later (the last day of a
// month goes on to the first of the next, the last of the year to the next year).
EndTimeTexts OpeningEndTime(const QDateTime &picker);

enum class ModuleWidth { Tmall990, Taobao950 };
enum class CountdownKind { Real, Fake };

struct GroupBuyInputs {
    ModuleWidth width = ModuleWidth::Tmall990;
    CountdownKind kind = CountdownKind::Real;
    QStringList item;       // one value per ItemRows row
    QStringList countdown;  // one value per EndTimeRows row (real) or FixedTimeRows row (fake)
};

// Checks the item and the chosen countdown in row order, then fetches the chosen kind's template only (the
// other kind's is never needed) and substitutes the width, the item and the countdown.
Generation Generate(const GroupBuyInputs &inputs, const TemplateFetcher &fetch);

}  // namespace kelvane::group_buy
