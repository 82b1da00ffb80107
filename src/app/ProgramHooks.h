#pragma once

class QApplication;

namespace kelvane {

// The application skin: style, palette and the program's icon on every window.
void LoadSkin(QApplication &app);

// The application's answers to what windows below it ask: the skin, ShowMainWindow(), ending the program.
void InstallProgramHooks();

}  // namespace kelvane
