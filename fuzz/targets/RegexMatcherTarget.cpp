#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "core/RegexMatcher.h"

namespace kelvane::fuzz {

// Any pattern (the first line) over any text: no crash, every match has all its groups, and the first match
// agrees with the list of all matches.
void FuzzRegexMatcher(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const RegexMatcher matcher(input.line(96));
    const QString text = input.text(4096);

    const QList<RegexMatch> matches = matcher.allMatches(text);
    if (!matcher.isValid() && !matches.isEmpty())
        Fail("RegexMatcher", QStringLiteral("a pattern that cannot be read matched"));
    qsizetype groupCount = -1;
    for (const RegexMatch &match : matches) {
        if (groupCount >= 0 && match.groups.size() != groupCount)
            Fail("RegexMatcher", QStringLiteral("matches with different numbers of groups"));
        groupCount = match.groups.size();
        if (!text.contains(match.text()))
            Fail("RegexMatcher", QStringLiteral("a match that is not in the text"));
    }
    const QString first = matcher.firstMatch(text);
    if (first != (matches.isEmpty() ? QString() : matches.first().text()))
        Fail("RegexMatcher", QStringLiteral("the first match is not the first of all matches"));
    if (!matches.isEmpty() && matcher.firstGroup(text, int(groupCount) - 1) != matches.first().groups.last())
        Fail("RegexMatcher", QStringLiteral("the last group of the first match differs"));
    // Group numbers a tool might ask for that the pattern lacks read as empty.
    if (!matcher.firstGroup(text, 99).isEmpty() || !matcher.firstGroup(text, -1).isEmpty())
        Fail("RegexMatcher", QStringLiteral("a group the pattern lacks was not empty"));
}

}  // namespace kelvane::fuzz
