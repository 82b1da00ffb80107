#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kelvane {

// One step of a driver run, in the order given on the command line.
struct DriverStep {
    enum class Kind { Set, SetFile, Click, Wait, WaitPages, Pause, Dump, Watch, Grab, Close, Hover };
    Kind kind;
    QString control;  // Set, SetFile, Click, Dump, Watch; Grab (when not the driver's own) and Hover: the window
    // Set: the value; SetFile: the file's path; Grab: the PNG file to write; Pause: milliseconds; Hover: "X,Y" in
    // the window's pixels, as its grab shows them
    QString value;
};

struct DriverOptions {
    QString settingsFile;
    QString dataDir;
    QStringList answers;  // ok, cancel, yes, no
    std::optional<QString> folder;
    std::optional<QString> clipboard;  // what the clipboard holds as the window opens
    int timeoutSeconds = 60;
    std::optional<bool> networkUp;     // the machine's own answer when not given
    QString window;
    bool startup = false;
    bool help = false;  // --help: the usage, nothing run
    bool version = false;  // --version: the program's name and version, nothing run
    bool list = false;  // --list: every window name with its caption, nothing run
    std::vector<DriverStep> steps;
};

// The options, or an error text for a bad argument.
struct ParsedOptions {
    std::optional<DriverOptions> options;
    QString error;
};

ParsedOptions ParseDriverOptions(const QStringList &arguments);

// A Hover step's point, or none when its value is not two whole numbers "X,Y" of zero or more.
std::optional<QPoint> PointOfStep(const DriverStep &step);

// The usage text that --help prints and bad arguments end with.
QString DriverUsage();

}  // namespace kelvane
