#pragma once

#include "core/Generation.h"
#include "core/Message.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;

namespace kelvane {

class BackgroundRun;
class ToolWindow;

// Generation for the windows whose code needs fetched templates, so that a slow or failing template server never
// freezes a window. The code function runs first on the window's thread with no template at hand: a failed input
// check shows at once, as in every other tool, and nothing is fetched. When it asks for a template it runs again on
// a background run with the checked fetch: the window is busy meanwhile (the trigger disabled and saying
// "正在获取模板…", the busy cursor), a second click is refused, and closing the window cancels the run so that
// nothing is copied afterwards. The outcome comes when the fetch ends, with a line saying so when the built-in
// pack stood in for the template server. The code function must not touch widgets: it gets copies of the inputs.
class TemplateRun final : public QObject {
public:
    using Work = std::function<Generation(const TemplateFetcher &fetch)>;
    // What the window does with the outcome; builtInNote is empty, or the line to add to its success message.
    using Outcome = std::function<void(const Generation &generation, const QString &builtInNote)>;

    explicit TemplateRun(ToolWindow *window);

    bool isRunning() const;

    // The outcome goes to the window's present() with the success message (and the note, when there is one).
    void generate(QAbstractButton *trigger, Work work, const Message &success);
    // The same with an outcome of the window's own (code handed out in several pieces, a window of its own).
    void generate(QAbstractButton *trigger, Work work, Outcome outcome);

    // Runs an effect of the work on the window's thread, in order (a caption saying which item is fetched); no
    // effect runs once the window has gone. Callable from the work only.
    static void post(std::function<void()> effect);

    // The success message with the note line added, when there is one.
    static Message WithNote(Message success, const QString &builtInNote);

private:
    QPointer<ToolWindow> m_window;
    BackgroundRun *m_run = nullptr;
};

}  // namespace kelvane
