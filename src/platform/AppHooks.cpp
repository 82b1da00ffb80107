#include "AppHooks.h"

namespace kelvane {
namespace {

bool programEnding = false;

}  // namespace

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
    if (Hooks().showMainWindow && !programEnding)
        Hooks().showMainWindow();
}

void RevealMainWindow()
{
    if (Hooks().revealMainWindow && !programEnding)
        Hooks().revealMainWindow();
}

bool IsProgramEnding() { return programEnding; }

void EndProgram(int exitCode)
{
    programEnding = true;
    if (Hooks().endProgram)
        Hooks().endProgram(exitCode);
}

}  // namespace kelvane
