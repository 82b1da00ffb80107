#include "MainWindow.h"
#include "ProgramHooks.h"
#include "core/Settings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvane装修助手"));
    QApplication::setOrganizationName(QStringLiteral("kelvane"));

    kelvane::ProgramSettings().load(kelvane::Settings::defaultPath());
    kelvane::InstallProgramHooks();

    kelvane::MainWindow window;
    window.show();
    return QApplication::exec();
}
