/*
 * Answers questions about the machine through Qt: the network interfaces, the process list, the
 * program's own file name and the primary screen.
 */
#include "System.h"

#include "RunningProcesses.h"

#include <QCoreApplication>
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
        // A single interface that is up, running and not loopback means online; a machine with no
        // interfaces at all counts as offline.
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack))
            return false;
    }
    return true;
}

QStringList QtSystem::runningExecutableNames() const { return RunningExecutableNames(); }

QString QtSystem::ownExecutableName() const { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

QSize QtSystem::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // No primary screen gives an empty size.
    return screen ? screen->size() : QSize();
}

}  // namespace kelvane
