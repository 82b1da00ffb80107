/*
 * Attaches input behaviours to existing widgets by creating filter objects parented to the box
 * they watch, so each filter is deleted with its box and needs no other owner. Select-all, the
 * hint label over an empty code box and double-click clearing all work by filtering focus and
 * mouse events on the box and, for a code box, on its viewport, which is where its mouse events
 * arrive. A temporary button caption is kept apart from the button's own caption by saving the own
 * caption in a dynamic property and restoring it from a single-shot timer kept as a named child of
 * the button. Combo boxes switch editability when an item is activated, and addresses open through
 * the platform browser and message services.
 */
#include "Conventions.h"

#include "Inputs.h"
#include "platform/Services.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace kelvane {
namespace {

// Only line edits and code boxes are selected; any other widget is left as it is.
void selectAll(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
    else if (auto *code = qobject_cast<QPlainTextEdit *>(box))
        code->selectAll();
}

// The viewport of a scrolling box receives its mouse events; the box itself receives the focus.
QWidget *mouseTarget(QWidget *box)
{
    if (auto *code = qobject_cast<QPlainTextEdit *>(box))
        return code->viewport();
    return box;
}

// Watches the box for focus and the box's mouse target for left-button releases; parenting to the
// box ties the filter's lifetime to it.
class SelectAllFilter final : public QObject {
public:
    SelectAllFilter(QWidget *box)
        : QObject(box)
        , m_box(box)
    {
        box->installEventFilter(this);
        // Only a code box needs this second installation, since its mouse events reach the
        // viewport and never the box itself.
        if (mouseTarget(box) != box)
            mouseTarget(box)->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched == m_box) {
            // After the click that brought the focus has placed its cursor.
            QTimer::singleShot(0, m_box, [box = m_box] { selectAll(box); });
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // A left release selects again, so a click into a box that already has the focus also
            // replaces its text instead of leaving a cursor.
            selectAll(m_box);
        }
        // Returning false lets the box handle every event as usual; the filter only adds the
        // selection.
        return false;
    }

private:
    QWidget *m_box;
};

// Watches three objects: the label for clicks, the viewport for presses and the box for losing the
// focus.
class HintLabelFilter final : public QObject {
public:
    HintLabelFilter(QPlainTextEdit *box, QLabel *label, bool clickIntoBoxHides)
        : QObject(box)
        , m_box(box)
        , m_viewport(box->viewport())
        , m_label(label)
        , m_clickIntoBoxHides(clickIntoBoxHides)
    {
        box->installEventFilter(this);
        m_viewport->installEventFilter(this);
        label->installEventFilter(this);
        // A box emptied while the seller is elsewhere (a clear button) shows its hint again at once.
        QObject::connect(box, &QPlainTextEdit::textChanged, label, [box, label] {
            // Text present always hides the hint, but emptying shows it again only while the box
            // is unfocused, so the hint never covers a box being typed in.
            if (!box->document()->isEmpty())
                label->hide();
            else if (!box->hasFocus())
                label->show();
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool leftRelease = event->type() == QEvent::MouseButtonRelease &&
                                 static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        if (watched == m_label && leftRelease) {
            m_label->hide();
            if (m_box->document()->isEmpty())
                m_box->setFocus(Qt::MouseFocusReason);
            // The label's left release is consumed so that it goes no further than this filter.
            return true;
        }
        // Only presses on the viewport count, and only when the option was chosen at attach time.
        if (watched == m_viewport && m_clickIntoBoxHides && event->type() == QEvent::MouseButtonPress)
            m_label->hide();
        // The box loses its focus while it is being destroyed too; by then it is no code box any more.
        if (event->type() == QEvent::FocusOut) {
            if (auto *box = qobject_cast<QPlainTextEdit *>(watched); box == m_box && box->document()->isEmpty())
                m_label->show();
        }
        return false;
    }

private:
    QPlainTextEdit *m_box;
    QWidget *m_viewport;
    QLabel *m_label;
    bool m_clickIntoBoxHides;
};

class DoubleClickClearFilter final : public QObject {
public:
    DoubleClickClearFilter(QPlainTextEdit *box, bool focusAfter, std::function<void()> afterClear)
        : QObject(box)
        , m_box(box)
        , m_focusAfter(focusAfter)
        , m_afterClear(std::move(afterClear))
    {
        box->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Every event other than a double-click passes through untouched.
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        // Focused first: a box emptied under the seller's hand keeps its hint away.
        if (m_focusAfter)
            m_box->setFocus(Qt::MouseFocusReason);
        ClearInput(m_box);
        if (m_afterClear)
            m_afterClear();
        // The double-click is consumed, so the box's own double-click handling does not run on the
        // emptied text.
        return true;
    }

private:
    QPlainTextEdit *m_box;
    bool m_focusAfter;
    std::function<void()> m_afterClear;
};

// Holds the button's own caption while a temporary one is shown; a valid value is what marks a
// temporary caption as showing.
const char *const ownCaptionProperty = "kelvaneOwnCaption";

}  // namespace

// The filter is not kept by the caller; its parent, the box, owns it.
void SelectOnClick(QWidget *box) { new SelectAllFilter(box); }

QLabel *AttachHintLabel(QPlainTextEdit *box, const char *name, const QString &text, bool clickIntoBoxHides)
{
    auto *label = new QLabel(text, box);
    label->setObjectName(QString::fromUtf8(name));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QStringLiteral("color: #999999; background: transparent;"));
    label->adjustSize();
    // Placed 4 pixels in from the viewport's top-left, computed once when it is attached.
    label->move(box->viewport()->geometry().topLeft() + QPoint(4, 4));
    label->setVisible(box->document()->isEmpty());
    new HintLabelFilter(box, label, clickIntoBoxHides);
    return label;
}

void DoubleClickClears(QPlainTextEdit *box, bool focusAfter, std::function<void()> afterClear)
{
    new DoubleClickClearFilter(box, focusAfter, std::move(afterClear));
}

void MakeCustomOptionCombo(QComboBox *combo)
{
    QObject::connect(combo, &QComboBox::activated, combo, [combo](int index) {
        // Only an item whose text is exactly "自定义" enables editing; activating any other item
        // while editable turns editing off and selects that item again.
        if (combo->itemText(index) == QStringLiteral("自定义")) {
            combo->setEditable(true);
            combo->clearEditText();
            combo->setFocus(Qt::OtherFocusReason);
        } else if (combo->isEditable()) {
            combo->setEditable(false);
            combo->setCurrentIndex(index);
        }
    });
}

void ShowCaptionFor(QAbstractButton *button, const QString &text, int milliseconds)
{
    // The own caption is saved only on the first call: with caption "Copy", showing "Done" and
    // then "Again" before the timer ends still restores "Copy".
    if (!button->property(ownCaptionProperty).isValid())
        button->setProperty(ownCaptionProperty, button->text());
    button->setText(text);

    // One timer per button, found by its object name among direct children; each call restarts it,
    // so the duration of the last call decides.
    auto *timer = button->findChild<QTimer *>(QStringLiteral("kelvaneCaptionTimer"), Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(button);
        timer->setObjectName(QStringLiteral("kelvaneCaptionTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, button, [button] { RestoreCaption(button); });
    }
    timer->start(milliseconds);
}

void RestoreCaption(QAbstractButton *button)
{
    const QVariant own = button->property(ownCaptionProperty);
    if (!own.isValid())
        return;
    if (auto *timer = button->findChild<QTimer *>(QStringLiteral("kelvaneCaptionTimer"), Qt::FindDirectChildrenOnly))
        timer->stop();
    button->setText(own.toString());
    // An invalid property again lets the next ShowCaptionFor save the caption as it stands then.
    button->setProperty(ownCaptionProperty, QVariant());
}

void OpenAddress(const QString &address)
{
    // A whitespace-only address counts as unset and brings a message instead of a browser.
    if (address.trimmed().isEmpty()) {
        Services::messages().show({QStringLiteral("该网址尚未设置")});
        return;
    }
    Services::browser().open(address);
}

}  // namespace kelvane
