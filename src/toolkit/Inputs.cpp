/*
 * Reads, sets and clears the text of the common Qt input widgets by testing the widget's type with
 * qobject_cast in a fixed order, so that callers can treat edit boxes, code boxes and combo boxes
 * alike. LinkText builds on InputText, and ClearInputs builds on ClearInput and then moves the
 * focus. RevealControl walks the parent chain to bring a control into view. A widget of any other
 * type falls through: reading gives an empty string, and setting or clearing does nothing.
 */
#include "Inputs.h"

#include "core/WebAddress.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace kelvane {

QString LinkText(const QWidget *input)
{
    const QString text = InputText(input);
    const QString address = FirstWebAddress(text);
    return address.isEmpty() ? text.trimmed() : address;
}

QString InputText(const QWidget *input)
{
    // A QPlainTextEdit is not a QTextEdit, so both are tested, and each takes plain text without
    // markup.
    if (auto *edit = qobject_cast<const QLineEdit *>(input))
        return edit->text();
    if (auto *box = qobject_cast<const QPlainTextEdit *>(input))
        return box->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(input))
        return rich->toPlainText();
    if (auto *combo = qobject_cast<const QComboBox *>(input))
        return combo->currentText();
    if (auto *button = qobject_cast<const QAbstractButton *>(input))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(input))
        return label->text();
    // A null input or any other widget reads as empty.
    return {};
}

void SetInputText(QWidget *input, const QString &text)
{
    // Buttons, labels and non-editable combo boxes are left as they are: a fixed list's choice is
    // not set from text.
    if (auto *edit = qobject_cast<QLineEdit *>(input))
        edit->setText(text);
    else if (auto *box = qobject_cast<QPlainTextEdit *>(input))
        box->setPlainText(text);
    else if (auto *rich = qobject_cast<QTextEdit *>(input))
        rich->setPlainText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(input); combo && combo->isEditable())
        combo->setEditText(text);
}

namespace {

// Removes the whole text as one editing step, so that Ctrl+Z in the box brings it back (clear() and
// setPlainText() would drop the box's undo history with the text).
void removeWholeText(QTextDocument *document)
{
    // An empty box is left untouched.
    if (document->isEmpty())
        return;
    // Selecting the whole document and removing it goes through the cursor, so the document
    // records it as one undoable edit.
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

}  // namespace

void ClearInput(QWidget *input)
{
    if (auto *edit = qobject_cast<QLineEdit *>(input))
        edit->clear();
    else if (auto *box = qobject_cast<QPlainTextEdit *>(input))
        removeWholeText(box->document());
    else if (auto *rich = qobject_cast<QTextEdit *>(input))
        removeWholeText(rich->document());
    else if (auto *combo = qobject_cast<QComboBox *>(input); combo && combo->isEditable())
        combo->clearEditText();
}

void RevealControl(QWidget *input)
{
    // Every ancestor, starting with the input itself, is tested, so nested stacks all open: an
    // input in a tab page that lies inside a page of an outer stack makes both pages current,
    // innermost first.
    for (QWidget *page = input; page; page = page->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
        if (!stack)
            continue;
        // A tab control's pages live in a stack of its own; going through the tab control keeps its tab bar
        // and its currentChanged in step.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(page);
        else
            stack->setCurrentWidget(page);
    }
}

void ClearInputs(std::initializer_list<QWidget *> inputs) { ClearInputs(QList<QWidget *>(inputs)); }

// A non-clearable widget in the list is skipped by ClearInput, yet it still takes the focus when
// it comes first; an empty list changes nothing.
void ClearInputs(const QList<QWidget *> &inputs)
{
    for (QWidget *input : inputs)
        ClearInput(input);
    if (!inputs.isEmpty())
        inputs.first()->setFocus(Qt::OtherFocusReason);
}

}  // namespace kelvane
