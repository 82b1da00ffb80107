#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kelvane {

class ToolWindow;
struct RunState;

// What the work of a background run has in hand on its own thread. The work never touches a widget: it posts
// every effect on the window to the UI thread, where the effects happen one after another in the order posted.
// Once the window has gone (closed or destroyed) no effect happens any more and no guarded write starts.
class RunContext {
public:
    explicit RunContext(std::shared_ptr<RunState> state);

    // True once the window has gone: the work should end.
    bool stopRequested() const;

    // Runs the effect on the UI thread after every effect posted before it, unless the window has gone first.
    void post(std::function<void()> effect);

    // Runs the query on the UI thread (after the effects posted before it) and waits for its answer; nothing
    // when the window goes first.
    template <typename T> std::optional<T> ask(const std::function<T()> &query)
    {
        auto answer = std::make_shared<std::optional<T>>();
        if (!callAndWait([answer, query] { *answer = query(); }))
            return std::nullopt;
        return *answer;
    }

    // Waits the given time on the run's thread; ends early, returning false, when the window goes.
    bool pause(int milliseconds);

    // Runs the write (a file written to disk) unless the window has gone. A window that goes while the write
    // runs waits for it, so that nothing is written after the window has gone. The write's result, or false
    // when it did not run.
    bool guarded(const std::function<bool()> &write);

private:
    bool callAndWait(std::function<void()> call);

    std::shared_ptr<RunState> m_state;
};

// The background runs of one tool window, one at a time: each click starts its work on a thread of its own,
// the window counts as busy (kelvane-cli's --wait waits for it) and the trigger stays disabled until the run and
// all of its effects have ended, so that a second click cannot start a second run. Meanwhile the window shows
// the busy cursor and, where one is given, the trigger says what it waits for. Closing the window stops the
// run: its HTTP transfers end at once, nothing more is written to disk and no effect reaches the window.
class BackgroundRun final : public QObject {
    Q_OBJECT

public:
    BackgroundRun(ToolWindow *window, QWidget *trigger);
    ~BackgroundRun() override;

    bool isRunning() const { return m_state != nullptr; }

    // The trigger's caption while a run is under way, such as "正在获取模板…"; empty keeps the caption. A run with
    // a wait caption stands in for a click that used to end at once: the trigger also gets its focus back at the
    // end, unless the run put it somewhere on purpose.
    void setWaitCaption(const QString &caption) { m_waitCaption = caption; }

    // Starts the work on a new thread; false, and nothing started, while a run is under way.
    bool start(std::function<void(RunContext &)> work);

    // Stops the run under way as closing the window does (its transfers end, no more effects); the trigger is
    // enabled again and the window no longer busy with it. A newer request supersedes an older one this way.
    void cancel() { stop(); }

    // Runs whose threads have not ended yet, in the whole program. The program waits for them when it ends.
    static int threadsUnderWay();

private:
    void finish(const std::shared_ptr<RunState> &state);
    void stop();
    void showBusy(bool busy);

    QPointer<ToolWindow> m_window;
    QPointer<QWidget> m_trigger;
    std::shared_ptr<RunState> m_state;
    QString m_waitCaption;
    QString m_triggerCaption;
    QPointer<QWidget> m_focusHandedTo;
};

}  // namespace kelvane
