#include "AppWindows.h"

#include "HelpWindow.h"
#include "MainWindow.h"
#include "NewVersionWindow.h"

namespace kelvane {

QWidget *CreateAppWindow(const QString &name)
{
    if (name == QLatin1String("MainWindow"))
        return new MainWindow;
    if (name == QLatin1String("HelpWindow"))
        return new HelpWindow;
    if (name == QLatin1String("NewVersionWindow"))
        return new NewVersionWindow;
    return nullptr;
}

}  // namespace kelvane
