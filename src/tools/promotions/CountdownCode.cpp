/*
 * Supplies the countdown widget's HTML and fills it through the shared input table, using the rows
 * declared with it for both checking and substitution.
 */
#include "CountdownCode.h"

namespace kelvane::countdown {

// Builds a new TemplateField on each call, so every Fill starts from the unfilled text. The
// single-character placeholders 年, 月, 日, 时, 分 and 秒 each occur once, inside endTime, so replacing
// them touches nothing else in the template.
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

// values[i] belongs to Inputs[i].
Generation Fill(const QStringList &values) { return FillFromTable(Template(), Inputs, values); }

}  // namespace kelvane::countdown
