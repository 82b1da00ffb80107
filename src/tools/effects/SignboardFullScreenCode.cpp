/*
 * Provides the one-rule CSS template whose background-image placeholder is filled from the single
 * input row.
 */
#include "SignboardFullScreenCode.h"

namespace kelvane::signboard_full_screen {

TemplateField Template()
{
    return TemplateField(QStringLiteral("body{background:url(页头背景图片) center 114px no-repeat transparent;}"));
}

Generation Fill(const QStringList &values) { return FillFromTable(Template(), Inputs, values); }

}  // namespace kelvane::signboard_full_screen
