#pragma once

#include "Form.h"
#include "core/InputTable.h"

#include <QList>
#include <QStringList>

class QFormLayout;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace kelvane {

class HintText;

// The boxes of a generator's input table, built once in row order; the window lays them out as its design
// wants (or takes the plain form), reads the values for the code function and clears them.
class InputForm {
public:
    explicit InputForm(InputTable table);

    QWidget *box(const char *control) const;
    QLineEdit *line(const char *control) const;
    QPlainTextEdit *code(const char *control) const;
    QWidget *first() const { return m_boxes.value(0); }
    // The one-line boxes, in row order.
    QList<QLineEdit *> lines() const;

    // The box of a row (counted from 0) with its caption and unit: caption, box and unit in a row for a one-line box, the caption above
    // the box for a code box. A row without caption or unit leaves it out.
    QBoxLayout *captioned(int row) const;
    // Every row as caption and box (with its unit), in row order.
    QFormLayout *formLayout() const;
    // A one-line row placed into a grid of form::pairGrid(): caption, box and unit in the columns of the left
    // (pair 0) or right (pair 1) half of gridRow; placeWide lets the box take the rest of the row.
    void place(QGridLayout *grid, int gridRow, int pair, int row) const;
    void placeWide(QGridLayout *grid, int gridRow, int row) const;

    // The boxes' texts in row order, a hint that shows counting as empty: what the code function takes.
    QStringList values() const;
    // The clear buttons' rule: every box emptied, the focus on the first; a box with a hint shows it again.
    void clear() const;

private:
    int indexOf(const char *control) const;

    InputTable m_table;
    QList<QWidget *> m_boxes;
    QList<HintText *> m_hints;  // one per row, null without a hint
};

}  // namespace kelvane
