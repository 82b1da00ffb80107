#pragma once

#include <QWidget>
#include <functional>

namespace kelvane {

// What windows below the application layer ask of it. The application installs these at start; the driver
// installs its own. An unset hook does nothing.
struct AppHooks {
    std::function<void(QWidget *)> applySkin;
    std::function<void()> showMainWindow;    // ShowMainWindow(): visible, restored, centred
    std::function<void()> revealMainWindow;  // visible only, where it was
    std::function<void(int exitCode)> endProgram;
    bool ending = false;  // set by EndProgram()
};

AppHooks &Hooks();

void ApplySkin(QWidget *window);
void ShowMainWindow();
void RevealMainWindow();
// Ends the program; from then on IsProgramEnding() is true, so closing windows neither asks nor brings the
// main window back.
void EndProgram(int exitCode);
bool IsProgramEnding();

}  // namespace kelvane
