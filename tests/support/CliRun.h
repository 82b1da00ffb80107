#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace kelvane::testing {

// One run of kelvane-cli: its exit status, its JSON report and what it said on standard error.
struct CliResult {
    int exitCode = -1;
    QJsonObject report;
    QString errorOutput;
    QString output;  // standard output as it came (the report, or what --help and --list print)

    QString clipboard() const;
    QStringList messageTexts() const;
    QString focus() const;
    QJsonObject control(const QString &name) const;
    // Every text the control showed under --watch, in order.
    QStringList watched(const QString &name) const;
    QStringList clipboardHistory() const;
};

// A settings file for kelvane-cli --settings: the lines under [General], in folder/name; its path.
QString WriteSettingsFile(const QString &folder, const QStringList &lines,
                          const QString &name = QStringLiteral("kelvane.conf"));

CliResult RunCli(const QStringList &arguments, int timeoutMs = 120000);

// The same with a copy of kelvane-cli at program: start-up checks look for other processes of the same
// executable name, so tests that run them use a name of their own.
CliResult RunCliAs(const QString &program, const QStringList &arguments, int timeoutMs = 120000);

}  // namespace kelvane::testing
