/*
 * On Windows, takes a Toolhelp snapshot of the processes and collects each entry's executable
 * name; a failed snapshot gives an empty list.
 */
#include "RunningProcesses.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <tlhelp32.h>
#include <windows.h>

namespace kelvane {

QStringList RunningExecutableNames()
{
    QStringList names;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return names;
    PROCESSENTRY32W entry;
    // dwSize must be set before Process32FirstW, or the walk fails at once.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        names.append(QString::fromWCharArray(entry.szExeFile));
    CloseHandle(snapshot);
    return names;
}

}  // namespace kelvane
#endif  // Q_OS_WIN
