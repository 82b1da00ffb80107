#pragma once

#include <QString>
#include <optional>

namespace kelvane {

// Full-width forms count as their ASCII twins; the longest leading decimal number is taken (blanks before it
// skipped, as the C library does); a text that starts with no number counts as 0.
double ToNumber(const QString &text);

// A computed real as printf's "%.13g" writes it: 950/2 → "475", 951/2 → "475.5".
QString NumberToText(double value);

// Full-width (double-byte) ASCII forms and the ideographic space turned into their ASCII forms.
QString HalfWidth(const QString &text);

// The text as a number that code can carry (a widget's interval, a CSS length): an optional minus, digits and
// an optional fraction, full-width forms read as their ASCII twins. Anything else ("3秒", "10px", empty, blanks)
// is no number.
std::optional<QString> PlainNumber(const QString &text);

}  // namespace kelvane
