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
    if (!m_showing || m_writing)
        return;
    // Text that arrives without the box taking the focus first (dropped, pasted from the box's menu) replaces
    // the hint as well: what was added stays, the hint around it goes.
    const QString text = InputText(m_box);
    const QString added = TextAddedTo(m_hint, text);
    m_showing = false;
    setTextColour(Qt::black);
    if (added == text)
        return;
    m_writing = true;
    SetInputText(m_box, added);
    m_writing = false;
    if (auto *code = qobject_cast<QPlainTextEdit *>(m_box))
        code->moveCursor(QTextCursor::End);
}

QString TextAddedTo(const QString &hint, const QString &text)
{
    const qsizetype room = qMin(hint.size(), text.size());
    qsizetype prefix = 0;
    while (prefix < room && hint.at(prefix) == text.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < room - prefix && hint.at(hint.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
        ++suffix;
    // The whole hint still there around one inserted piece: that piece. Anything else replaced the hint.
    if (text.size() > hint.size() && prefix + suffix == hint.size())
        return text.mid(prefix, text.size() - hint.size());
    return text;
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
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvane
