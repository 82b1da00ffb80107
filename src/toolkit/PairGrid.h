#pragma once

#include <QString>

class QGridLayout;
class QWidget;

// Control rows as a grid of two captioned boxes side by side, each caption, box and unit in a column of its own,
// so that a long caption takes the room it needs, the boxes of a column line up and share one width, and no unit
// runs into the next caption.
namespace kelvane::form {

inline constexpr int ColumnsPerPair = 3;

QGridLayout *pairGrid();

// Caption, box and unit (where given) in row, in the left (pair 0) or right (pair 1) half.
void placeCaptioned(QGridLayout *grid, int row, int pair, QWidget *caption, QWidget *box, QWidget *unit = nullptr);
void placeCaptioned(QGridLayout *grid, int row, int pair, const QString &caption, QWidget *box,
                    const QString &unit = {});

// A caption and a box that takes the rest of the row, up to lastColumn.
void placeWide(QGridLayout *grid, int row, QWidget *caption, QWidget *box, int lastColumn = 2 * ColumnsPerPair - 1);

}  // namespace kelvane::form
