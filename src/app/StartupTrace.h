#pragma once

namespace kelvane::StartupTrace {

// Marks of the program's start-up, for finding what holds back the first paint. Nothing is recorded unless the
// environment variable KELVANE_STARTUP_TRACE is set: to 1, the marks go to standard error at the first paint;
// to "exit", the program also ends there (the start-up benchmark runs it so).
void Mark(const char *step);

// The main window's first paint: the last mark, the trace written, and the end of the program when asked.
void FirstPaint();

// True when the run ends at its first paint (KELVANE_STARTUP_TRACE=exit): the work that follows the paint is
// left out, so that the measured time is the time to the paint.
bool EndsAtFirstPaint();

}  // namespace kelvane::StartupTrace
