/*
 * Supplies the fixed "#hd" anchor as the back-to-top link target.
 */
#include "BackToTopCode.h"

namespace kelvane::back_to_top {

QString Link() { return QStringLiteral("#hd"); }

}  // namespace kelvane::back_to_top
