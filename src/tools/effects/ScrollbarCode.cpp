/*
 * Supplies the scroll-box template and fills it from the three input rows through FillFromTable.
 */
#include "ScrollbarCode.h"

namespace kelvane::scrollbar_code {

TemplateField Template()
{
    return TemplateField(QStringLiteral("<div style=\"width:宽度px; height:高度px; overflow:auto\">\r\n内容</div>"));
}

Generation Fill(const QStringList &values) { return FillFromTable(Template(), Inputs, values); }

}  // namespace kelvane::scrollbar_code
