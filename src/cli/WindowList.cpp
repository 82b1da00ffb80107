#include "WindowList.h"

#include "app/AppWindows.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <memory>

namespace kelvane {

QList<WindowName> AllWindowNames()
{
    QList<WindowName> names;
    // The captions are read from windows made and dropped unshown. Tools first: a dropped tool would bring
    // the main window forward if one existed.
    QList<WindowName> tools;
    for (const ToolEntry &entry : AllTools()) {
        const std::unique_ptr<ToolWindow> window(entry.create());
        tools.append({QString::fromUtf8(entry.name), window->windowTitle()});
    }
    for (const char *name : {"MainWindow", "HelpWindow", "NewVersionWindow", "SettingsWindow"}) {
        const std::unique_ptr<QWidget> window(CreateAppWindow(QString::fromUtf8(name)));
        if (window)
            names.append({QString::fromUtf8(name), window->windowTitle()});
    }
    return names + tools;
}

QString WindowListText()
{
    QString text;
    for (const WindowName &window : AllWindowNames())
        text += window.name + QLatin1Char('\t') + window.caption + QLatin1Char('\n');
    return text;
}

}  // namespace kelvane
