/*
 * Runs a tool's code function twice when it needs templates. The first pass runs on the window's
 * thread with a fetcher that only notes the request. A second pass runs in a BackgroundRun with
 * real fetches, and its result is posted back to the window's thread.
 */
#include "TemplateRun.h"

#include "BackgroundRun.h"
#include "ToolWindow.h"
#include "platform/RemoteTemplates.h"

#include <QAbstractButton>

namespace kelvane {
namespace {

// The background run's context of the work running on this thread, for post().
thread_local RunContext *currentContext = nullptr;

const QString &waitCaption()
{
    static const QString caption = QStringLiteral("正在获取模板…");
    return caption;
}

}  // namespace

TemplateRun::TemplateRun(ToolWindow *window)
    : QObject(window)
    , m_window(window)
{
}

bool TemplateRun::isRunning() const { return m_run && m_run->isRunning(); }

void TemplateRun::generate(QAbstractButton *trigger, Work work, const Message &success)
{
    // The window is held by a QPointer, so if the window has gone by the time the outcome arrives,
    // nothing is presented.
    generate(trigger, std::move(work), [window = m_window, success](const Generation &generation, const QString &note) {
        if (window)
            window->present(generation, WithNote(success, note));
    });
}

void TemplateRun::generate(QAbstractButton *trigger, Work work, Outcome outcome)
{
    if (isRunning())
        return;
    // First without templates: input checks come before any fetch.
    bool asked = false;
    // The stub fetcher gives an empty template and records that one was asked for.
    const Generation checked = work([&asked](const TemplateRequest &) {
        asked = true;
        return QString();
    });
    // Either a check failed or no template was needed: the outcome comes at once, with no note.
    if (!asked) {
        outcome(checked, QString());
        return;
    }

    // The old run has ended here (isRunning was false), so it is deleted before the new one is
    // made.
    delete m_run;
    m_run = new BackgroundRun(m_window, trigger);
    m_run->setWaitCaption(waitCaption());
    m_run->start([work = std::move(work), outcome = std::move(outcome)](RunContext &context) {
        // The pointer is thread_local, so post() calls from this work reach this run's context
        // only.
        currentContext = &context;
        const TemplateFetches fetches;
        const Generation generation = work(fetches.fetcher());
        currentContext = nullptr;
        const QString note = fetches.usedBuiltIn() ? BuiltInTemplateNote() : QString();
        // The outcome gets copies of the generation and the note, which it uses on the window's
        // thread.
        context.post([outcome, generation, note] { outcome(generation, note); });
    });
}

void TemplateRun::post(std::function<void()> effect)
{
    // Outside a run, as in the first pass, the effect runs at once.
    if (currentContext)
        currentContext->post(std::move(effect));
    else
        effect();
}

Message TemplateRun::WithNote(Message success, const QString &builtInNote)
{
    if (!builtInNote.isEmpty())
        success.text += QStringLiteral("\n") + builtInNote;
    return success;
}

}  // namespace kelvane
