#pragma once

#include <QByteArray>
#include <QString>

namespace kelvane::testing {

// A file of the template pack as the program has it built in (":/templates/<path>", the path from templates/
// on, such as "ruanjian/2.2/quanping.txt"): its bytes, and its text decoded as the program decodes a template
// (the pack is GBK). Empty when the file is not in the pack.
QByteArray PackBytes(const QString &path);
QString PackText(const QString &path);

}  // namespace kelvane::testing
