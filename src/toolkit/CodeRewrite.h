#pragma once

#include "core/Generation.h"
#include "core/Message.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class QPlainTextEdit;
class QWidget;

namespace kelvane {

class BackgroundRun;
class ToolWindow;

// What a rewrite of pasted code gives: the new text of the box that shows the rewritten code (none: the box keeps
// its text), and the code to hand out with its success message, or the check that failed.
struct Rewrite {
    std::optional<QString> boxText;
    Generation result;
    Message success;
};

// The usual rewrite: the result both shown in the box and handed out (when it is code, not a refusal).
inline Rewrite RewriteInBox(const Generation &result, const Message &success)
{
    return {result.succeeded() ? std::optional<QString>(result.code()) : std::nullopt, result, success};
}

// The run of a repair tool: the code read from its boxes, turned into a Rewrite by a plain function, the box
// refilled and the result presented. Code of ordinary size is rewritten at once. Megabytes of it would hold the
// window for a second and more (reading the box, the rewrite, and above all laying the result out as the box's
// text), so they are rewritten on a background run, the window busy meanwhile: the text is taken from the box in
// one piece, and the result comes back as a document built beside the window, which the box then shows in one
// step.
class CodeRewriteRun final : public QObject {
    Q_OBJECT

public:
    // The rewrite of the codes, in the order of the boxes; called on either thread, so it touches no widget.
    using Compute = std::function<Rewrite(const QStringList &codes)>;
    // Hands the result out (the window's present()); on the UI thread.
    using Present = std::function<void(const Generation &result, const Message &success)>;

    // Code boxes holding more characters than this, together, are rewritten on a background run.
    static constexpr qsizetype ImmediateLimit = 256 * 1024;

    // shows: the box that takes the rewritten code; trigger: the button, disabled while a run is under way, and the
    // window's main button unless the window chose another.
    CodeRewriteRun(ToolWindow *window, QWidget *trigger, QPlainTextEdit *shows, Present present);

    void start(const QList<QPlainTextEdit *> &codeBoxes, Compute compute);

private:
    BackgroundRun *m_run;
    QPlainTextEdit *m_shows;
    Present m_present;
};

}  // namespace kelvane
