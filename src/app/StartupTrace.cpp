/*
 * Records named start-up timestamps in one process-wide Trace, created on first use from
 * KELVANE_STARTUP_TRACE. Mark appends a mark only while tracing is on and before the first paint.
 * FirstPaint prints each mark with its gap from the one before it, then ends the run when the
 * variable is "exit".
 */
#include "StartupTrace.h"

#include "platform/BrowserBoxes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <cstdio>

namespace kelvane::StartupTrace {
namespace {

struct Trace {
    bool on = false;
    bool exitAtFirstPaint = false;
    bool painted = false;
    QElapsedTimer clock;
    QList<QPair<const char *, qint64>> marks;
};

Trace &trace()
{
    static Trace theTrace = [] {
        Trace fresh;
        const QByteArray setting = qgetenv("KELVANE_STARTUP_TRACE");
        // Any non-empty value other than "0" turns tracing on, so "exit" turns it on as well as
        // asking for the exit.
        fresh.on = !setting.isEmpty() && setting != "0";
        fresh.exitAtFirstPaint = setting == "exit";
        fresh.clock.start();
        return fresh;
    }();
    return theTrace;
}

}  // namespace

void Mark(const char *step)
{
    Trace &state = trace();
    if (state.on && !state.painted)
        state.marks.append({step, state.clock.nsecsElapsed()});
}

bool EndsAtFirstPaint() { return trace().exitAtFirstPaint; }

void FirstPaint()
{
    Trace &state = trace();
    if (!state.on || state.painted)
        return;
    // The paint is marked before painted is set, so it appears in the list. Later calls to either
    // function then do nothing.
    Mark("first paint");
    state.painted = true;
    qint64 previous = 0;
    for (const auto &[step, at] : std::as_const(state.marks)) {
        std::fprintf(stderr, "startup-trace %8.2f ms  (+%7.2f)  %s\n", double(at) / 1e6, double(at - previous) / 1e6,
                     step);
        previous = at;
    }
    std::fflush(stderr);
    if (state.exitAtFirstPaint) {
        // The run ends at the paint: nothing after it (the web engine above all) may add to the measured time.
        BrowserBoxes::Hold();
        // The exit is posted to the event loop instead of being called here, so the paint handler
        // returns first.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
}

}  // namespace kelvane::StartupTrace
