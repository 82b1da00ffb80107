#include "CodeRewrite.h"

#include "BackgroundRun.h"
#include "Inputs.h"
#include "ToolWindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
#include <memory>
#include <utility>

namespace kelvane {
namespace {

// The box's text as toPlainText() gives it, from the document's raw text: block and line separators become line
// feeds, non-breaking spaces blanks. Off the UI thread, where the pass over megabytes costs the window nothing.
QString plainTextOf(QString raw)
{
    for (QChar &c : raw) {
        switch (c.unicode()) {
        case 0xFDD0:  // beginning of a frame
        case 0xFDD1:  // end of a frame
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return raw;
}

// A document built on a background run for a box on the UI thread. Until the box takes it, it belongs here; a
// run whose window went first leaves it to be deleted on the UI thread.
struct DocumentHandover {
    QTextDocument *document = nullptr;
    ~DocumentHandover()
    {
        if (document)
            document->deleteLater();
    }
};

// Everything the box would otherwise do on the UI thread when it takes the document is done here: the text, the
// box's font, the plain-text layout and one layout object per block (the box's first relayout creates those
// one after the other, tens of milliseconds for a code of many short lines).
std::shared_ptr<DocumentHandover> documentFor(const QString &text, const QFont &font)
{
    auto handover = std::make_shared<DocumentHandover>();
    auto *document = new QTextDocument;
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(font);
    document->setPlainText(text);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        block.layout();
    document->moveToThread(QCoreApplication::instance()->thread());
    handover->document = document;
    return handover;
}

// The box shows the document in place of its text: one step, whatever the size of the text.
void showDocument(QPlainTextEdit *box, DocumentHandover &handover)
{
    QTextDocument *document = std::exchange(handover.document, nullptr);
    document->setParent(box);
    document->setUndoRedoEnabled(true);
    QTextDocument *previous = box->document();
    // The box deletes its own first document itself; one that came this way before is ours to delete.
    const bool previousIsOurs = previous->parent() == box;
    box->setDocument(document);
    if (previousIsOurs)
        previous->deleteLater();
}

}  // namespace

CodeRewriteRun::CodeRewriteRun(ToolWindow *window, QWidget *trigger, QPlainTextEdit *shows, Present present)
    : QObject(window)
    , m_run(new BackgroundRun(window, trigger))
    , m_shows(shows)
    , m_present(std::move(present))
{
    // The rewrite is what the repair window is for: its button is the one Enter clicks and "预览效果" stands by.
    if (auto *button = qobject_cast<QAbstractButton *>(trigger); button && !window->mainButton())
        window->setMainButton(button);
}

void CodeRewriteRun::start(const QList<QPlainTextEdit *> &codeBoxes, Compute compute)
{
    qsizetype size = 0;
    for (const QPlainTextEdit *box : codeBoxes)
        size += box->document()->characterCount();

    if (size <= ImmediateLimit) {
        QStringList codes;
        for (const QPlainTextEdit *box : codeBoxes)
            codes.append(box->toPlainText());
        const Rewrite rewrite = compute(codes);
        if (rewrite.result.succeeded() && rewrite.boxText)
            SetInputText(m_shows, *rewrite.boxText);
        m_present(rewrite.result, rewrite.success);
        return;
    }

    QStringList raws;
    for (const QPlainTextEdit *box : codeBoxes)
        raws.append(box->document()->toRawText());
    QPlainTextEdit *shows = m_shows;
    const Present present = m_present;
    const QFont font = m_shows->font();
    m_run->start([raws, compute = std::move(compute), shows, present, font](RunContext &context) {
        QStringList codes;
        for (const QString &raw : raws)
            codes.append(plainTextOf(raw));
        const Rewrite rewrite = compute(codes);
        if (context.stopRequested())
            return;
        std::shared_ptr<DocumentHandover> document;
        if (rewrite.result.succeeded() && rewrite.boxText)
            document = documentFor(*rewrite.boxText, font);
        context.post([shows, present, rewrite, document] {
            if (document)
                showDocument(shows, *document);
            present(rewrite.result, rewrite.success);
        });
    });
}

}  // namespace kelvane
