/*
 * Shows a hint by writing it into the box as real text in grey and removes it by clearing the box,
 * driven by focus events from its event filter and by the box's textChanged signal. The m_writing
 * flag marks the object's own writes, so that textChanged can tell them apart from text that
 * arrives any other way.
 */
#include "HintText.h"

#include "Inputs.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kelvane {

HintText::HintText(QWidget *box, QString hint)
    : QObject(box)
    , m_box(box)
    , m_hint(std::move(hint))
{
    box->installEventFilter(this);
    if (auto *code = qobject_cast<QPlainTextEdit *>(box))
        connect(code, &QPlainTextEdit::textChanged, this, &HintText::textChanged);
    else if (auto *line = qobject_cast<QLineEdit *>(box))
        connect(line, &QLineEdit::textChanged, this, &HintText::textChanged);
    show();
}

void HintText::show()
{
    // Set around the write so that the textChanged it causes is not taken for incoming text.
    m_writing = true;
    SetInputText(m_box, m_hint);
    m_writing = false;
    m_showing = true;
    setTextColour(QColor(128, 128, 128));
}

void HintText::hide()
{
    m_writing = true;
    ClearInput(m_box);
    m_writing = false;
    m_showing = false;
    setTextColour(Qt::black);
}

void HintText::textChanged()
{
    // Text that arrives without the box taking the focus first replaces the hint as well.
    if (m_showing && !m_writing) {
        // The arrived text stays in the box; only the hint state and the grey colour are dropped.
        m_showing = false;
        setTextColour(Qt::black);
    }
}

void HintText::setTextColour(const QColor &colour)
{
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Text, colour);
    m_box->setPalette(palette);
}

bool HintText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box) {
        if (event->type() == QEvent::FocusIn && m_showing)
            hide();
        else if (event->type() == QEvent::FocusOut && InputText(m_box).isEmpty())
            show();
    }
    // Events are never consumed here, so the box still receives its focus events.
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvane
