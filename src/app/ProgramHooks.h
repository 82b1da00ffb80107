#pragma once

namespace kelvane {

// The application's answers to what windows below it ask: the skin, ShowMainWindow(), ending the program.
void InstallProgramHooks();

}  // namespace kelvane
