/*
 * Wraps one QRegularExpression that always has multiline anchors and is case-insensitive when
 * LetterCase::Ignored. An invalid pattern yields no matches and empty strings rather than errors.
 */
#include "RegexMatcher.h"

namespace kelvane {

RegexMatcher::RegexMatcher(const QString &pattern, LetterCase letterCase)
    : m_expression(pattern, letterCase == LetterCase::Ignored
                                ? QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption
                                : QRegularExpression::MultilineOption)
{
}

QList<RegexMatch> RegexMatcher::allMatches(const QString &text) const
{
    QList<RegexMatch> matches;
    if (!m_expression.isValid())
        return matches;
    for (auto iterator = m_expression.globalMatch(text); iterator.hasNext();) {
        const QRegularExpressionMatch found = iterator.next();
        RegexMatch match;
        // Groups 0 to captureCount are copied for every match, so each RegexMatch has the same
        // number of groups, and a group that took no part is an empty string.
        for (int group = 0; group <= m_expression.captureCount(); ++group)
            match.groups.append(found.captured(group));
        matches.append(match);
    }
    return matches;
}

QString RegexMatcher::firstMatch(const QString &text) const { return firstGroup(text, 0); }

QString RegexMatcher::firstGroup(const QString &text, int group) const
{
    if (!m_expression.isValid())
        return {};
    // A failed match captures nothing, so any group asked of it reads empty.
    return m_expression.match(text).captured(group);
}

}  // namespace kelvane
