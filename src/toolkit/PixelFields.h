#pragma once

#include <QString>

class QLineEdit;

// Number boxes that hold a place or a size in poster pixels, kept in step with pictures on a canvas.
namespace kelvane {

// The box's number (ToNumber) truncated to whole pixels, held within what a widget can take.
int Pixels(const QString &text);

// Writes the number into the box as a typed change would, so its handler runs; a box that already holds that
// number (read as Pixels) is left alone, so that a handler writing back into boxes never sets off a cascade.
void WriteNumber(QLineEdit *box, int value);

// Up and Down (and the mouse wheel) step the box's number by 1, with Shift by 10; each step is a typed change.
void StepWithKeys(QLineEdit *box);

}  // namespace kelvane
