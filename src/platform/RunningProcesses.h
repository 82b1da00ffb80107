#pragma once

#include <QStringList>

namespace kelvane {

// The executable file names (without folder) of the running processes, one per process, as the operating
// system lists them: /proc on Linux, a Toolhelp snapshot on Windows. The only place that knows how.
QStringList RunningExecutableNames();

}  // namespace kelvane
