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

class QtSystem final : public System {
public:
    bool isOffline() const override;
    QStringList runningExecutableNames() const override;
    QString ownExecutableName() const override;
    QSize screenSize() const override;
};

}  // namespace kelvane
