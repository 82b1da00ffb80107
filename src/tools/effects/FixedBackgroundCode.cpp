/*
 * Fills the single fixed-background picture row into a body background CSS rule.
 */
#include "FixedBackgroundCode.h"

namespace kelvane::fixed_background {

TemplateField Template()
{
    return TemplateField(QStringLiteral("body{background:url(固定背景图片) no-repeat center fixed;}"));
}

Generation Fill(const QStringList &values) { return FillFromTable(Template(), Inputs, values); }

}  // namespace kelvane::fixed_background
