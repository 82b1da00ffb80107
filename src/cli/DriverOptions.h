#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kelvane {

// One step of a driver run, in the order given on the command line.
struct DriverStep {
    enum class Kind { Set, SetFile, Click, Wait, Dump, Watch };
    Kind kind;
    QString control;  // Set, SetFile, Click, Dump, Watch
    QString value;    // Set: the value; SetFile: the file's path
};

struct DriverOptions {
    QString settingsFile;
    QString dataDir;
    QStringList answers;  // ok, cancel, yes, no
    std::optional<QString> folder;
    int timeoutSeconds = 60;
    QString window;
    bool startup = false;
    std::vector<DriverStep> steps;
};

// The options, or an error text for a bad argument.
struct ParsedOptions {
    std::optional<DriverOptions> options;
    QString error;
};

ParsedOptions ParseDriverOptions(const QStringList &arguments);

QString DriverUsage();

}  // namespace kelvane
