#pragma once

#include <QString>

namespace kelvane {

// Full-width forms count as their ASCII twins; the longest leading decimal number is taken (blanks before it
// skipped, as the C library does); a text that starts with no number counts as 0.
double ToNumber(const QString &text);

// A computed real as printf's "%.13g" writes it: 950/2 → "475", 951/2 → "475.5".
QString NumberToText(double value);

// Full-width (double-byte) ASCII forms and the ideographic space turned into their ASCII forms.
QString HalfWidth(const QString &text);

}  // namespace kelvane
