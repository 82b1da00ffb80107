#pragma once

class QApplication;

namespace kelvane {

// Everything both executables configure on the application before the first window: names, Qt's own Chinese
// texts for standard buttons and dialogs, and the skin. The driver shows exactly what a user sees.
void SetUpProgram(QApplication &app);

// Keeps the web engine's diagnostics out of a normal run's terminal; part of SetUpProgram.
void QuietWebEngine();

}  // namespace kelvane
