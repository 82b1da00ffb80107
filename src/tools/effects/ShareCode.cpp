/*
 * Holds the share-widget template, with one placeholder per input row, and fills it through
 * FillFromTable with the row values in row order.
 */
#include "ShareCode.h"

namespace kelvane::share_code {

TemplateField Template()
{
    return TemplateField(QStringLiteral(
        "<div class=\"sns-widget sns-sharebtn sns-sharebtn-default sns-widget-ui\" "
        "data-sharebtn=\"{'title':'Kelvane','key':'分享链接','comment':'分享文案','type':'webpage','skinType'"
        ":1,"
        "'client_id':68}\" style=\"width:分享宽度px;height:分享高度px;background:url(分享按钮图片) center "
        "center "
        "no-repeat;\">\r\n\t&nbsp;\r\n</div>"));
}

Generation Fill(const QStringList &values) { return FillFromTable(Template(), Inputs, values); }

}  // namespace kelvane::share_code
