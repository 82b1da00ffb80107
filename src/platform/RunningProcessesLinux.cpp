/*
 * Lists running programs by walking the numeric entries of /proc. Each process's executable name
 * comes from its exe link or, when that is hidden, from the first field of its command line.
 */
#include "RunningProcesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kelvane {

QStringList RunningExecutableNames()
{
    QStringList names;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool isPid = false;
        pid.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QString process = QStringLiteral("/proc/") + pid;
        QString executable = QFileInfo(process + QStringLiteral("/exe")).symLinkTarget();
        if (executable.isEmpty()) {
            // Processes of other users hide their exe link; the command line still names the program.
            QFile cmdline(process + QStringLiteral("/cmdline"));
            if (cmdline.open(QIODevice::ReadOnly))
                executable = QString::fromLocal8Bit(cmdline.readAll().split('\0').value(0));
        }
        // The exe link of a binary removed or replaced on disk ends in " (deleted)", ten
        // characters, which are cut off before the name is taken.
        if (executable.endsWith(QLatin1String(" (deleted)")))
            executable.chop(10);
        if (!executable.isEmpty())
            names.append(QFileInfo(executable).fileName());
    }
    return names;
}

}  // namespace kelvane
