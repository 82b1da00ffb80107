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

Generation Fill(TemplateField &field, const ShareInputs &inputs)
{
    if (auto missing = ValidateRequired({{inputs.width, "请输入按钮宽度", WidthBox},
                                         {inputs.height, "请输入按钮高度", HeightBox},
                                         {inputs.picture, "请输入分享按钮图片", PictureBox},
                                         {inputs.address, "请输入分享地址", AddressBox},
                                         {inputs.text, "请输入分享文案", TextBox}}))
        return *missing;
    field.substitute(QStringLiteral("分享宽度"), inputs.width)
        .substitute(QStringLiteral("分享高度"), inputs.height)
        .substitute(QStringLiteral("分享按钮图片"), inputs.picture)
        .substitute(QStringLiteral("分享链接"), inputs.address)
        .substitute(QStringLiteral("分享文案"), inputs.text);
    return field.text();
}

}  // namespace kelvane::share_code
