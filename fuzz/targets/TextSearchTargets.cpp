/*
 * Compares four text helpers (TextBetween, AllTextsBetween, ReplaceAll and TextAfterLast) with
 * slow references. Each target reads a few length or option bytes from the input, then short
 * marker strings, then the text. It runs the library function and its reference on the same
 * arguments and fails with both results quoted when they differ. The references share two rules: a
 * match never starts between the halves of a surrogate pair, and case folding touches only A to Z,
 * so folded text keeps every position.
 */
#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "core/TextSearch.h"

// The text helpers against plain, slow readings of their rules: any difference is a fault in the fast ones.
namespace kelvane::fuzz {
namespace {

// True when pos lands on the low half of a surrogate pair, so a match starting there would cut one
// character in two; position 0 and the end position never split.
bool splitsCharacter(const QString &text, qsizetype pos)
{
    return pos > 0 && pos < text.size() && text[pos].isLowSurrogate() && text[pos - 1].isHighSurrogate();
}

// Lowercases only A to Z by adding 32, for example 'Q' (0x51) becomes 'q' (0x71), so length and
// positions stay those of the original and a position found in the folded copy can index the
// original.
QString foldAscii(QString text)
{
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return text;
}

// First position at or after from where needle stands, not inside a character; -1 when there is none.
qsizetype slowFind(const QString &haystack, const QString &needle, qsizetype from)
{
    // An empty needle matches at from itself, or at the next position that is not inside a
    // character; a from past the end skips the loop and gives -1.
    for (qsizetype pos = from; pos + needle.size() <= haystack.size(); ++pos) {
        if (!splitsCharacter(haystack, pos) && QStringView(haystack).sliced(pos, needle.size()) == needle)
            return pos;
    }
    return -1;
}

QString slowReplaceAll(const QString &text, const QString &placeholder, const QString &value)
{
    // An empty placeholder leaves the text as it is rather than putting value between every
    // character.
    if (placeholder.isEmpty())
        return text;
    QString result;
    qsizetype pos = 0;
    // Walks one UTF-16 unit at a time, and a hit skips the placeholder's whole length, so hits
    // never overlap: in "aaa" with placeholder "aa" the result is value followed by "a".
    while (pos < text.size()) {
        if (!splitsCharacter(text, pos) && QStringView(text).sliced(pos).startsWith(placeholder)) {
            result += value;
            pos += placeholder.size();
        } else {
            result += text[pos++];
        }
    }
    return result;
}

QString slowTextBetween(const QString &text, QString start, QString end, qsizetype from, bool caseSensitive)
{
    // The literal #引号 in either marker becomes a double quote before any folding, so a marker can
    // name a quote.
    start.replace(QStringLiteral("#引号"), QStringLiteral("\""));
    end.replace(QStringLiteral("#引号"), QStringLiteral("\""));
    // A from before the start or past the end gives empty text; FuzzTextBetween feeds from values
    // below zero to reach this case.
    if (from < 0 || from > text.size())
        return {};
    // Searching a folded copy but cutting the result from text keeps the result in its original
    // case.
    const QString haystack = caseSensitive ? text : foldAscii(text);
    if (!caseSensitive) {
        start = foldAscii(start);
        end = foldAscii(end);
    }
    const qsizetype startPos = slowFind(haystack, start, from);
    if (startPos < 0)
        return {};
    // The end marker is searched from just after the start marker: with start "a" and end "a" in
    // "xaya", startPos is 1, p is 2, endPos is 3, and the result is "y".
    const qsizetype p = startPos + start.size();
    const qsizetype endPos = slowFind(haystack, end, p);
    return endPos < 0 ? QString() : text.mid(p, endPos - p);
}

QStringList slowAllTextsBetween(const QString &text, const QString &startMarker, const QString &endMarker)
{
    // Always folds case, unlike slowTextBetween, which folds only when asked.
    const QString haystack = foldAscii(text);
    const QString start = foldAscii(startMarker);
    const QString end = foldAscii(endMarker);
    QStringList found;
    qsizetype from = 0;
    for (;;) {
        const qsizetype startPos = slowFind(haystack, start, from);
        if (startPos < 0)
            return found;
        const qsizetype p = startPos + start.size();
        const qsizetype endPos = slowFind(haystack, end, p);
        if (endPos < 0)
            return found;
        // Each piece is trimmed, and the first piece that trims to nothing ends the list, just as
        // a missing start or end marker does.
        const QString taken = text.mid(p, endPos - p).trimmed();
        if (taken.isEmpty())
            return found;
        found.append(taken);
        // The next search starts at the end marker itself, so when start and end are the same
        // string one marker both closes a piece and opens the next.
        from = endPos;
    }
}

QString slowTextAfterLast(const QString &text, const QString &marker)
{
    if (marker.isEmpty())
        return {};
    // Scans backwards from the last position where the marker still fits, so the last occurrence
    // wins; a marker longer than the text starts the loop below zero and gives empty text.
    for (qsizetype pos = text.size() - marker.size(); pos >= 0; --pos) {
        if (!splitsCharacter(text, pos) && QStringView(text).sliced(pos, marker.size()) == marker)
            return text.mid(pos + marker.size());
    }
    return {};
}

// Quotes at most the first 200 characters so a failure message stays readable.
QString shown(const QString &text) { return QLatin1Char('"') + text.left(200) + QLatin1Char('"'); }

}  // namespace

void FuzzTextBetween(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int startLength = input.byte() % 24;
    const int endLength = input.byte() % 24;
    const int options = input.byte();
    const bool caseSensitive = options & 1;
    // Bit 0 of the option byte chooses case sensitivity, and the other bits, less 8, give from: a
    // byte of 0 gives -8, and a byte of 17 gives 0.
    const qsizetype from = (options >> 1) - 8;  // a few positions before the text, too
    const QString start = input.text(startLength);
    const QString end = input.text(endLength);
    const QString text = input.rest();

    const QString got = TextBetween(text, start, end, from, caseSensitive);
    const QString expected = slowTextBetween(text, start, end, from, caseSensitive);
    if (got != expected)
        Fail("TextBetween", QStringLiteral("gave %1, expected %2").arg(shown(got), shown(expected)));
}

void FuzzAllTextsBetween(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int startLength = input.byte() % 24;
    const int endLength = input.byte() % 24;
    const QString start = input.text(startLength);
    const QString end = input.text(endLength);
    const QString text = input.rest();

    const QStringList got = AllTextsBetween(text, start, end);
    const QStringList expected = slowAllTextsBetween(text, start, end);
    if (got != expected) {
        Fail("AllTextsBetween", QStringLiteral("gave %1 texts, expected %2; first difference at %3")
                                    .arg(got.size())
                                    .arg(expected.size())
                                    .arg(shown(got.join(QLatin1Char('|')))));
    }
}

void FuzzReplaceAll(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // The placeholder can be up to 23 units and the value up to 47, so replacements both shrink
    // and grow the text.
    const int placeholderLength = input.byte() % 24;
    const int valueLength = input.byte() % 48;
    const QString placeholder = input.text(placeholderLength);
    const QString value = input.text(valueLength);
    const QString text = input.rest();

    const QString got = ReplaceAll(text, placeholder, value);
    const QString expected = slowReplaceAll(text, placeholder, value);
    if (got != expected)
        Fail("ReplaceAll", QStringLiteral("gave %1, expected %2").arg(shown(got), shown(expected)));
}

void FuzzTextAfterLast(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // A marker of 0 to 15 units; length 0 reaches the rule that an empty marker gives empty text.
    const QString marker = input.text(input.byte() % 16);
    const QString text = input.rest();

    const QString got = TextAfterLast(text, marker);
    const QString expected = slowTextAfterLast(text, marker);
    if (got != expected)
        Fail("TextAfterLast", QStringLiteral("gave %1, expected %2").arg(shown(got), shown(expected)));
}

}  // namespace kelvane::fuzz
