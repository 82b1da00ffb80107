#pragma once

#include <QString>
#include <QWidget>

namespace kelvane {

// The application's own windows by name (MainWindow, …), or nullptr for another name.
QWidget *CreateAppWindow(const QString &name);

}  // namespace kelvane
