/*
 * Builds one box per row of an InputTable, in table order, so a row's place in the table is also
 * its index into m_boxes and m_hints; the two lists stay the same length, with a null entry for a
 * row without a hint. Lookups by control name go through FindInput and that index, and the layout
 * helpers wrap the same boxes with caption and unit labels in a box layout, a form layout or a
 * grid cell. values() and clear() treat a box that is showing its hint as empty.
 */
#include "InputForm.h"

#include "HintText.h"
#include "Inputs.h"
#include "PairGrid.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kelvane {
namespace {

// A null pointer gives a null QString, so a missing initial text, caption or unit becomes empty
// text.
QString text(const char *utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

}  // namespace

InputForm::InputForm(InputTable table)
    : m_table(table)
{
    for (const InputRow &row : table) {
        // Code rows get a multi-line code box; any other kind gets a one-line edit.
        QWidget *box = row.kind == InputKind::Code
                           ? static_cast<QWidget *>(form::codeBox(row.control, text(row.initial)))
                           : form::edit(row.control, text(row.initial));
        m_boxes.append(box);
        m_hints.append(row.hint ? new HintText(box, text(row.hint)) : nullptr);
    }
}

int InputForm::indexOf(const char *control) const
{
    const InputRow *row = FindInput(m_table, control);
    Q_ASSERT_X(row, "InputForm", "a control outside the table");
    // The pointer difference is the row's index; a name missing from the table asserts in debug
    // builds and gives -1, for which QList::value returns a null box.
    return row ? int(row - m_table.data()) : -1;
}

QWidget *InputForm::box(const char *control) const { return m_boxes.value(indexOf(control)); }

QLineEdit *InputForm::line(const char *control) const { return qobject_cast<QLineEdit *>(box(control)); }

QPlainTextEdit *InputForm::code(const char *control) const { return qobject_cast<QPlainTextEdit *>(box(control)); }

QList<QLineEdit *> InputForm::lines() const
{
    QList<QLineEdit *> lines;
    for (QWidget *box : m_boxes) {
        if (auto *line = qobject_cast<QLineEdit *>(box))
            lines.append(line);
    }
    return lines;
}

QBoxLayout *InputForm::captioned(int index) const
{
    const InputRow &row = m_table[std::size_t(index)];
    QBoxLayout *layout = row.kind == InputKind::Code ? static_cast<QBoxLayout *>(new QVBoxLayout)
                                                     : static_cast<QBoxLayout *>(new QHBoxLayout);
    if (row.caption)
        layout->addWidget(form::label(text(row.caption)));
    // A code box gets stretch 1 so that it takes the spare height beneath its caption; a one-line
    // box keeps its own width beside its labels.
    layout->addWidget(m_boxes.at(index), row.kind == InputKind::Code ? 1 : 0);
    if (row.unit)
        layout->addWidget(form::label(text(row.unit)));
    return layout;
}

QFormLayout *InputForm::formLayout() const
{
    auto *layout = new QFormLayout;
    for (std::size_t i = 0; i < m_table.size(); ++i) {
        const InputRow &row = m_table[i];
        QWidget *box = m_boxes.at(qsizetype(i));
        if (row.unit)
            layout->addRow(text(row.caption), form::row({box, form::label(text(row.unit))}));
        else
            layout->addRow(text(row.caption), box);
    }
    return layout;
}

void InputForm::place(QGridLayout *grid, int gridRow, int pair, int index) const
{
    const InputRow &row = m_table[std::size_t(index)];
    form::placeCaptioned(grid, gridRow, pair, text(row.caption), m_boxes.at(index), text(row.unit));
}

void InputForm::placeWide(QGridLayout *grid, int gridRow, int index) const
{
    const InputRow &row = m_table[std::size_t(index)];
    form::placeWide(grid, gridRow, form::label(text(row.caption)), m_boxes.at(index));
}

QStringList InputForm::values() const
{
    QStringList values;
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        values.append(m_hints.at(i) && m_hints.at(i)->isShowing() ? QString() : InputText(m_boxes.at(i)));
    return values;
}

void InputForm::clear() const
{
    QList<QWidget *> plain;
    // Only boxes without a hint go to ClearInputs; show() below writes the hint into each of the
    // others.
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        if (!m_hints.at(i))
            plain.append(m_boxes.at(i));
    }
    ClearInputs(plain);
    // A box with a hint is emptied without the focus, so its own rule gives it the hint back.
    for (HintText *hint : m_hints) {
        if (hint)
            hint->show();
    }
}

}  // namespace kelvane
