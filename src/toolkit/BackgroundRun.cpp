#include "BackgroundRun.h"

#include "ToolWindow.h"
#include "platform/StopRequest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <vector>

namespace kelvane {

struct RunState {
    std::stop_source stop;
    // Held by every guarded write; the stop takes it once, so no write is under way when the stop returns.
    QMutex writeGuard;

    // Called on the UI thread only, so that an effect and the stop never overlap.
    void requestStop()
    {
        stop.request_stop();
        QMutexLocker barrier(&writeGuard);
    }
};

namespace {

// The threads of all runs, so that the program can stop and wait for them before it goes down (a thread still
// running while the application object is destroyed would post to nothing). UI thread only.
struct RunningThread {
    std::weak_ptr<RunState> state;
    QPointer<QThread> thread;
};

std::vector<RunningThread> &runningThreads()
{
    static std::vector<RunningThread> threads;
    return threads;
}

void forgetEndedThreads()
{
    std::erase_if(runningThreads(),
                  [](const RunningThread &running) { return !running.thread || running.thread->isFinished(); });
}

// Called while the application object is destroyed, before Qt's own threads are waited for.
void stopAllRuns()
{
    for (const RunningThread &running : runningThreads()) {
        if (const auto state = running.state.lock())
            state->requestStop();
    }
    for (const RunningThread &running : runningThreads()) {
        if (running.thread)
            running.thread->wait();
    }
    runningThreads().clear();
}

}  // namespace

RunContext::RunContext(std::shared_ptr<RunState> state)
    : m_state(std::move(state))
{
}

bool RunContext::stopRequested() const { return m_state->stop.stop_requested(); }

void RunContext::post(std::function<void()> effect)
{
    if (stopRequested())
        return;
    // All effects go to the application object, so they keep their order whatever widget they touch.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [state = m_state, effect = std::move(effect)] {
            if (!state->stop.stop_requested())
                effect();
        },
        Qt::QueuedConnection);
}

bool RunContext::callAndWait(std::function<void()> call)
{
    struct Done {
        std::mutex mutex;
        std::condition_variable_any changed;
        bool done = false;
    };
    auto done = std::make_shared<Done>();
    post([done, call = std::move(call)] {
        call();
        std::lock_guard lock(done->mutex);
        done->done = true;
        done->changed.notify_all();
    });
    std::unique_lock lock(done->mutex);
    return done->changed.wait(lock, m_state->stop.get_token(), [&] { return done->done; });
}

bool RunContext::pause(int milliseconds)
{
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait_for(lock, m_state->stop.get_token(), std::chrono::milliseconds(milliseconds), [] { return false; });
    return !stopRequested();
}

bool RunContext::guarded(const std::function<bool()> &write)
{
    QMutexLocker lock(&m_state->writeGuard);
    if (m_state->stop.stop_requested())
        return false;
    return write();
}

BackgroundRun::BackgroundRun(ToolWindow *window, QWidget *trigger)
    : QObject(window)
    , m_window(window)
    , m_trigger(trigger)
{
    connect(window, &ToolWindow::closing, this, &BackgroundRun::stop);
}

BackgroundRun::~BackgroundRun()
{
    // The window is being destroyed around us: stop the run, but touch neither the window nor its controls.
    if (m_state)
        m_state->requestStop();
}

bool BackgroundRun::start(std::function<void(RunContext &)> work)
{
    if (m_state)
        return false;
    static const bool stopsAtExit = [] {
        qAddPostRoutine(stopAllRuns);
        return true;
    }();
    Q_UNUSED(stopsAtExit);

    auto state = std::make_shared<RunState>();
    m_state = state;
    showBusy(true);

    QPointer<BackgroundRun> self(this);
    QThread *thread = QThread::create([state, work = std::move(work), self] {
        const StopTokenScope scope(state->stop.get_token());
        RunContext context(state);
        work(context);
        // Posted last, so the window stays busy until every effect of the run has happened.
        context.post([self, state] {
            if (self)
                self->finish(state);
        });
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    forgetEndedThreads();
    runningThreads().push_back({state, thread});
    thread->start();
    return true;
}

int BackgroundRun::threadsUnderWay()
{
    forgetEndedThreads();
    return int(runningThreads().size());
}

void BackgroundRun::finish(const std::shared_ptr<RunState> &state)
{
    if (m_state != state)
        return;
    m_state.reset();
    showBusy(false);
}

void BackgroundRun::showBusy(bool busy)
{
    if (m_trigger) {
        // A disabled trigger hands its focus on; it takes it back at the end unless the run's effects put the
        // focus somewhere on purpose (the box a message speaks of).
        const bool hadFocus = busy && !m_waitCaption.isEmpty() && m_trigger->hasFocus();
        if (!busy && m_focusHandedTo && QApplication::focusWidget() == m_focusHandedTo) {
            m_trigger->setEnabled(true);
            m_trigger->setFocus(Qt::OtherFocusReason);
        }
        m_trigger->setEnabled(!busy);
        m_focusHandedTo = hadFocus ? QApplication::focusWidget() : nullptr;
        auto *button = qobject_cast<QAbstractButton *>(m_trigger.data());
        if (button && !m_waitCaption.isEmpty()) {
            if (busy) {
                m_triggerCaption = button->text();
                button->setText(m_waitCaption);
            } else {
                button->setText(m_triggerCaption);
            }
        }
    }
    if (m_window)
        m_window->setBusy(busy);
}

void BackgroundRun::stop()
{
    if (!m_state)
        return;
    m_state->requestStop();
    // A stopped run posts nothing more, so the window is not busy any longer.
    finish(m_state);
}

}  // namespace kelvane
