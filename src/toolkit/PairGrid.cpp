/*
 * Builds and fills the two-pair grid: each pair takes ColumnsPerPair columns, in the order
 * caption, box and unit, so pair 0 uses columns 0–2 and pair 1 columns 3–5. Only the two box
 * columns stretch, so the captions and units keep their natural widths.
 */
#include "PairGrid.h"

#include "Form.h"

#include <QGridLayout>
#include <QLabel>

namespace kelvane::form {

QGridLayout *pairGrid()
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(3);
    // The boxes share what the captions leave.
    grid->setColumnStretch(1, 1);
    // Column 4 is the box column of the right pair.
    grid->setColumnStretch(1 + ColumnsPerPair, 1);
    return grid;
}

void placeCaptioned(QGridLayout *grid, int row, int pair, QWidget *caption, QWidget *box, QWidget *unit)
{
    // For pair 1 the caption goes to column 3, the box to column 4 and the unit to column 5.
    const int column = pair * ColumnsPerPair;
    if (caption)
        grid->addWidget(caption, row, column);
    grid->addWidget(box, row, column + 1);
    if (unit)
        grid->addWidget(unit, row, column + 2);
}

void placeCaptioned(QGridLayout *grid, int row, int pair, const QString &caption, QWidget *box, const QString &unit)
{
    // An empty caption or unit makes no label and leaves its cell empty.
    placeCaptioned(grid, row, pair, caption.isEmpty() ? nullptr : label(caption), box,
                   unit.isEmpty() ? nullptr : label(unit));
}

void placeWide(QGridLayout *grid, int row, QWidget *caption, QWidget *box, int lastColumn)
{
    grid->addWidget(caption, row, 0);
    // The box spans lastColumn columns from column 1, so it ends at lastColumn; the default of 5
    // covers both pairs.
    grid->addWidget(box, row, 1, 1, lastColumn);
}

}  // namespace kelvane::form
