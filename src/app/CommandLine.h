#pragma once

#include <QStringList>
#include <optional>

namespace kelvane {

// The program's own command line, answered before any window or display is needed: --help and --version
// print and end with 0, an argument the program does not know ends with 2 and says which. Qt's own options
// (-platform, -style, …) and whatever follows --webEngineArgs pass on untouched.
struct CommandLineAnswer {
    int exitCode = 0;
    QString output;  // for standard output
    QString error;   // for standard error
};

// Nothing when the program should start.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList &arguments);

// "kelvane 2.2": the name and version both executables print for --version.
QString VersionLine(const QString &executable);

}  // namespace kelvane
