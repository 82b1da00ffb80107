/*
 * Two pure start-up helpers: one reads the hit count from the counter page text, and the other
 * tells whether a second copy of the program is running.
 */
#include "StartupChecks.h"

#include "core/TextSearch.h"

namespace kelvane {

QString HitCountFrom(const QString &counterPage)
{
    return TextBetween(counterPage, QStringLiteral("累计访问："), QStringLiteral("&#10;"));
}

bool AnotherCopyRuns(const QStringList &runningNames, const QString &ownName)
{
    return runningNames.count(ownName) >= 2;
}

}  // namespace kelvane
