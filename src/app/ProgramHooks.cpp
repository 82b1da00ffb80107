#include "ProgramHooks.h"

#include "MainWindow.h"
#include "platform/AppHooks.h"

#include <QApplication>

namespace kelvane {

void InstallProgramHooks()
{
    AppHooks &hooks = Hooks();
    hooks.applySkin = [](QWidget *window) { window->setWindowIcon(QApplication::windowIcon()); };
    hooks.showMainWindow = [] {
        if (MainWindow *main = MainWindow::instance())
            main->showCentred();
    };
    hooks.revealMainWindow = [] {
        if (MainWindow *main = MainWindow::instance())
            main->setVisible(true);
    };
    hooks.endProgram = [](int exitCode) {
        // Ending the program closes every tool window with it.
        QApplication::closeAllWindows();
        QApplication::exit(exitCode);
    };
}

}  // namespace kelvane
