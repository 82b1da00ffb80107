/*
 * Maps a window's class name to a fresh instance of that window. Four names are known, each call
 * creates a new parentless window that the caller owns, and any other name gives nullptr.
 */
#include "AppWindows.h"

#include "HelpWindow.h"
#include "MainWindow.h"
#include "NewVersionWindow.h"
#include "SettingsWindow.h"

namespace kelvane {

QWidget *CreateAppWindow(const QString &name)
{
    if (name == QLatin1String("MainWindow"))
        return new MainWindow;
    if (name == QLatin1String("HelpWindow"))
        return new HelpWindow;
    if (name == QLatin1String("NewVersionWindow"))
        return new NewVersionWindow;
    if (name == QLatin1String("SettingsWindow"))
        return new SettingsWindow;
    return nullptr;
}

}  // namespace kelvane
