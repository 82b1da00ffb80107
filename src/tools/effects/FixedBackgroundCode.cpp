#include "FixedBackgroundCode.h"

namespace kelvane::fixed_background {

TemplateField Template()
{
    return TemplateField(QStringLiteral("body{background:url(固定背景图片) no-repeat center fixed;}"));
}

Generation Fill(TemplateField &field, const QString &pictureAddress)
{
    if (auto missing = ValidateRequired({{pictureAddress, "请输入背景图片地址", AddressBox}}))
        return *missing;
    field.substitute(QStringLiteral("固定背景图片"), pictureAddress);
    return field.text();
}

}  // namespace kelvane::fixed_background
