#pragma once

#include <QString>
#include <QStringList>

namespace kelvane {

// The hit count shown in the bottom bar: the text between "累计访问：" and "&#10;" of the counter page,
// empty when either marker is missing.
QString HitCountFrom(const QString &counterPage);

// Another copy runs when two or more processes carry this program's executable file name (case significant).
bool AnotherCopyRuns(const QStringList &runningNames, const QString &ownName);

}  // namespace kelvane
