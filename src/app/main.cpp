#include "MainWindow.h"
#include "ProgramHooks.h"
#include "ProgramSetup.h"
#include "StartupTrace.h"
#include "core/Settings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    kelvane::StartupTrace::Mark("main");
    QApplication app(argc, argv);
    kelvane::StartupTrace::Mark("application");
    kelvane::SetUpProgram(app);
    kelvane::StartupTrace::Mark("skin");
    // The tray keeps the program running while its main window is hidden; only ending it quits.
    QApplication::setQuitOnLastWindowClosed(false);

    kelvane::ProgramSettings().load(kelvane::Settings::defaultPath());
    kelvane::StartupTrace::Mark("settings");
    kelvane::InstallProgramHooks();

    kelvane::MainWindow window(true);
    window.show();
    return QApplication::exec();
}
