/*
 * Holds one process-wide set of hooks, made on first use, and calls each one only when it is set.
 * EndProgram sets ending before it calls endProgram, and from then on both main-window calls do
 * nothing.
 */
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
    if (Hooks().showMainWindow && !Hooks().ending)
        Hooks().showMainWindow();
}

void RevealMainWindow()
{
    if (Hooks().revealMainWindow && !Hooks().ending)
        Hooks().revealMainWindow();
}

bool IsProgramEnding() { return Hooks().ending; }

void EndProgram(int exitCode)
{
    Hooks().ending = true;
    if (Hooks().endProgram)
        Hooks().endProgram(exitCode);
}

}  // namespace kelvane
