#include "CommandLine.h"
#include "MainWindow.h"
#include "ProgramHooks.h"
#include "ProgramSetup.h"
#include "StartupTrace.h"
#include "core/Settings.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // --help, --version and bad arguments are answered before the application exists: they need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto answer = kelvane::AnswerCommandLine(arguments)) {
        std::fputs(answer->output.toUtf8().constData(), stdout);
        std::fputs(answer->error.toUtf8().constData(), stderr);
        return answer->exitCode;
    }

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
