#include "SignboardFullScreenCode.h"

namespace kelvane::signboard_full_screen {

TemplateField Template()
{
    return TemplateField(QStringLiteral("body{background:url(页头背景图片) center 114px no-repeat transparent;}"));
}

Generation Fill(TemplateField &field, const QString &pictureAddress)
{
    if (auto missing = ValidateRequired({{pictureAddress, "请输入页头图片地址", AddressBox}}))
        return *missing;
    field.substitute(QStringLiteral("页头背景图片"), pictureAddress);
    return field.text();
}

}  // namespace kelvane::signboard_full_screen
