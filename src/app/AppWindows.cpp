#include "AppWindows.h"

#include "MainWindow.h"

namespace kelvane {

QWidget *CreateAppWindow(const QString &name)
{
    if (name == QLatin1String("MainWindow"))
        return new MainWindow;
    return nullptr;
}

}  // namespace kelvane
