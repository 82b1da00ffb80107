#include "System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>

namespace kelvane {

bool QtSystem::isOffline() const
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack))
            return false;
    }
    return true;
}

QStringList QtSystem::runningExecutableNames() const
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
        if (executable.endsWith(QLatin1String(" (deleted)")))
            executable.chop(10);
        if (!executable.isEmpty())
            names.append(QFileInfo(executable).fileName());
    }
    return names;
}

QString QtSystem::ownExecutableName() const { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

QSize QtSystem::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

}  // namespace kelvane
