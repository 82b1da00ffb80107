#include "ScrollbarCode.h"

namespace kelvane::scrollbar_code {

TemplateField Template()
{
    return TemplateField(QStringLiteral("<div style=\"width:宽度px; height:高度px; overflow:auto\">\r\n内容</div>"));
}

Generation Fill(TemplateField &field, const QString &width, const QString &height, const QString &content)
{
    if (auto missing = ValidateRequired({{content, "请输入内容", ContentBox}}))
        return *missing;
    field.substitute(QStringLiteral("宽度"), width)
        .substitute(QStringLiteral("高度"), height)
        .substitute(QStringLiteral("内容"), content);
    return field.text();
}

}  // namespace kelvane::scrollbar_code
