#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace kelvane {

// What the program asks of the machine.
class System {
public:
    virtual ~System() = default;
    // No network interface up other than loopback.
    virtual bool isOffline() const = 0;
    // The executable file names (without folder) of the running processes, one per process.
    virtual QStringList runningExecutableNames() const = 0;
    virtual QString ownExecutableName() const = 0;
    virtual QSize screenSize() const = 0;
};

// The machine as Qt and the operating system see it. The offline test, the screen and the program's own name
// come from Qt on every system; the process list (the second-copy test) from RunningProcesses, whose Linux and
// Windows sources stand side by side. The desktop folder and the default browser are Folders' and Browser's,
// through QStandardPaths and QDesktopServices, on both.
class QtSystem final : public System {
public:
    bool isOffline() const override;
    QStringList runningExecutableNames() const override;
    QString ownExecutableName() const override;
    QSize screenSize() const override;
};

}  // namespace kelvane
