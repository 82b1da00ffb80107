#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kelvane {

// One match: its whole text and its groups (group 0 is the whole match; a group that took no part is empty).
struct RegexMatch {
    QStringList groups;

    QString text() const { return groups.value(0); }
    QString group(int index) const { return groups.value(index); }
};

// The pattern engine the fetch tools read marketplace pages with. The patterns were written for an engine that
// ignores letter case (unless told otherwise), finds every match, anchors ^ and $ at line breaks and lets "." take anything but a line
// feed (a carriage return included, which is why some patterns allow for "\n?" only); \w and \d stay ASCII.
class RegexMatcher {
public:
    enum class LetterCase { Ignored, Matters };

    // Letter case is ignored unless the caller's pattern tells capitals from small letters.
    explicit RegexMatcher(const QString &pattern, LetterCase letterCase = LetterCase::Ignored);

    // False for a pattern the engine cannot read; such a pattern matches nothing.
    bool isValid() const { return m_expression.isValid(); }

    // Every match from left to right, none overlapping.
    QList<RegexMatch> allMatches(const QString &text) const;
    // The whole first match; empty when there is none.
    QString firstMatch(const QString &text) const;
    // The given group of the first match; empty when there is no match.
    QString firstGroup(const QString &text, int group = 1) const;

private:
    QRegularExpression m_expression;
};

}  // namespace kelvane
