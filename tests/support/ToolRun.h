#pragma once

#include "CliRun.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Tables of tool runs through kelvane-cli: each row gives the steps and what the user then sees.
namespace kelvane::testing {

// A message box as the tables write it: text, title and icon on one line.
QString Shown(const QString &text, const QString &title = QStringLiteral("信息："),
              const QString &icon = QStringLiteral("none"));
QStringList ShownMessages(const CliResult &run);

// "NAME=text" for every control the steps dump, in the order of the steps. The report keeps one state per
// control: a control dumped twice shows its last state both times.
QStringList DumpedTexts(const QStringList &steps, const CliResult &run);

// The bytes of a file under tests/data/ (an expected output or a fixture page); the test stops when it is missing.
QByteArray TestData(const QString &path);

// The columns of a table of tool runs: steps (QStringList), clipboardHistory (QStringList), messages
// (QStringList of Shown), focus (QString) and dumped (QStringList of "NAME=text").
void AddToolRunColumns();

// How a run's clipboard history is compared: as it stands, unless a view writes it otherwise (random class
// names numbered, say).
using ClipboardView = std::function<QStringList(const QStringList &history)>;

// Runs the current row's steps on the tool, after the options (such as --settings FILE), and compares what the
// row expects. The run's report, for further checks.
CliResult CompareToolRun(const QString &tool, const QStringList &options = {}, const ClipboardView &view = {});

}  // namespace kelvane::testing
