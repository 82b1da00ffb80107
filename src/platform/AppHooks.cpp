#include "AppHooks.h"

namespace kelvane {

AppHooks &Hooks()
{
    static AppHooks hooks;
    return hooks;
}

void ApplySkin(QWidget *window)
{
    if (Hooks().applySkin)
        Hooks().applySkin(window);
}

void ShowMainWindow()
{
    if (Hooks().showMainWindow)
        Hooks().showMainWindow();
}

void RevealMainWindow()
{
    if (Hooks().revealMainWindow)
        Hooks().revealMainWindow();
}

void EndProgram(int exitCode)
{
    if (Hooks().endProgram)
        Hooks().endProgram(exitCode);
}

}  // namespace kelvane
