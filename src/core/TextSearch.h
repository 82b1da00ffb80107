#pragma once

#include <QString>
#include <QStringList>

namespace kelvane {

// Every occurrence of placeholder, scanned from the start; replaced text is never scanned again.
// Letter case is significant; an empty placeholder leaves the text unchanged.
QString ReplaceAll(const QString &text, const QString &placeholder, const QString &value);

// The text between the first start marker and the next end marker after it; empty when either is missing.
// "#引号" in a marker stands for a double quote. Only ASCII A–Z fold unless caseSensitive is set.
QString TextBetween(const QString &text, QString startMarker, QString endMarker, qsizetype from = 0,
                    bool caseSensitive = false);

// Left-to-right list of trimmed texts between start and end markers (ASCII case ignored); stops at the first
// missing marker or empty text, and searches on from where the last end marker begins.
QStringList AllTextsBetween(const QString &text, const QString &startMarker, const QString &endMarker);

// The text after the last occurrence of marker (case significant); empty when the marker does not occur.
QString TextAfterLast(const QString &text, const QString &marker);

// A copy with only ASCII A–Z turned to lower case, so positions in it are positions in the original.
QString FoldAsciiCase(QStringView text);

}  // namespace kelvane
