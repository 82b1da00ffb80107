#include "CountdownCode.h"

namespace kelvane::countdown {

TemplateField Template()
{
    // One source line per line of the code, which reaches the seller with CR LF line breaks.
    // clang-format off
    return TemplateField(QStringLiteral(
        "<div style=\"width:250px; height:30px; background:url(背景图片) no-repeat\">\r\n"
        "<div class=\"J_TWidget\" data-widget-type=\"Countdown\" data-widget-config=\"{'endTime':'年-月-日 时:分:秒','interval':1000,'timeRunCls':'.ks-countdown-run','timeUnitCls':{'d':'.ks-d','h':'.ks-h','m':'.ks-m','s':'.ks-s'},'minDigit':2,'timeEndCls':'.ks-countdown-end'}\">\r\n"
        "            <div class=\"ks-countdown-run\" style=\"color:#000000;font-family:microsoft yahei;font-weight:bold;font-size:24px; line-height:30px;\">\r\n"
        "            <span class=\"ks-d\" style=\" width:24px; height:24px;float:left; margin-right:32px;\">00</span>\r\n"
        "            <span class=\"ks-h\" style=\" width:24px; height:24px;float:left; margin-right:32px;\">00</span>\r\n"
        "            <span class=\"ks-m\" style=\" width:24px; height:24px;float:left; margin-right:32px;\">00</span>\r\n"
        "            <span class=\"ks-s\" style=\" width:24px; height:24px;float:left; margin-right:32px;\">00</span>\r\n"
        "            </div>\r\n"
        "            <div class=\"ks-countdown-end\">\r\n"
        "            结束显示的内容\r\n"
        "            </div>\r\n"
        "         </div></div>"));
    // clang-format on
}

Generation Fill(TemplateField &field, const CountdownInputs &inputs)
{
    if (auto missing = ValidateRequired({{inputs.year, "请输入年份", YearBox},
                                         {inputs.month, "请输入月份", MonthBox},
                                         {inputs.day, "请输入天数", DayBox},
                                         {inputs.hour, "请输入小时", HourBox},
                                         {inputs.minute, "请输入分钟", MinuteBox},
                                         {inputs.second, "请输入秒钟", SecondBox},
                                         {inputs.background, "请输入背景图片", BackgroundBox}}))
        return *missing;
    field.substitute(QStringLiteral("年"), inputs.year)
        .substitute(QStringLiteral("月"), inputs.month)
        .substitute(QStringLiteral("日"), inputs.day)
        .substitute(QStringLiteral("时"), inputs.hour)
        .substitute(QStringLiteral("分"), inputs.minute)
        .substitute(QStringLiteral("秒"), inputs.second)
        .substitute(QStringLiteral("背景图片"), inputs.background)
        .substitute(QStringLiteral("结束显示的内容"), inputs.endContent);
    return field.text();
}

}  // namespace kelvane::countdown
