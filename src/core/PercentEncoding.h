#pragma once

#include <QString>

namespace kelvane {

// Every byte of the text's UTF-8 form as "%" and two upper-case hex digits, letters and digits included.
QString PercentEncodeUtf8(const QString &text);

}  // namespace kelvane
