#include "TextSearch.h"

namespace kelvane {
namespace {

// A match may not start between the two halves of a surrogate pair: a character is a whole code point.
bool startsInsideCharacter(QStringView text, qsizetype pos)
{
    return pos > 0 && pos < text.size() && text[pos].isLowSurrogate() && text[pos - 1].isHighSurrogate();
}

// First occurrence of needle at or after from that starts on a character boundary, or -1.
qsizetype findWhole(QStringView haystack, QStringView needle, qsizetype from)
{
    qsizetype pos = haystack.indexOf(needle, from, Qt::CaseSensitive);
    while (pos >= 0 && startsInsideCharacter(haystack, pos))
        pos = haystack.indexOf(needle, pos + 1, Qt::CaseSensitive);
    return pos;
}

}  // namespace

QString FoldAsciiCase(QStringView text)
{
    QString folded = text.toString();
    for (QChar &c : folded) {
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return folded;
}

QString ReplaceAll(const QString &text, const QString &placeholder, const QString &value)
{
    if (placeholder.isEmpty() || text.isEmpty())
        return text;
    qsizetype match = findWhole(text, placeholder, 0);
    if (match < 0)
        return text;

    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    while (match >= 0) {
        result.append(QStringView(text).sliced(copied, match - copied));
        result.append(value);
        copied = match + placeholder.size();
        match = findWhole(text, placeholder, copied);
    }
    result.append(QStringView(text).sliced(copied));
    return result;
}

QString TextBetween(const QString &text, QString startMarker, QString endMarker, qsizetype from, bool caseSensitive)
{
    static const QString quoteWord = QStringLiteral("#引号");
    startMarker = ReplaceAll(startMarker, quoteWord, QStringLiteral("\""));
    endMarker = ReplaceAll(endMarker, quoteWord, QStringLiteral("\""));
    if (from < 0 || from > text.size())
        return {};

    const QString haystack = caseSensitive ? text : FoldAsciiCase(text);
    const QString start = caseSensitive ? startMarker : FoldAsciiCase(startMarker);
    const QString end = caseSensitive ? endMarker : FoldAsciiCase(endMarker);

    const qsizetype startPos = findWhole(haystack, start, from);
    if (startPos < 0)
        return {};
    const qsizetype p = startPos + start.size();
    const qsizetype endPos = findWhole(haystack, end, p);
    if (endPos < 0)
        return {};
    return text.sliced(p, endPos - p);
}

QStringList AllTextsBetween(const QString &text, const QString &startMarker, const QString &endMarker)
{
    const QString haystack = FoldAsciiCase(text);
    const QString start = FoldAsciiCase(startMarker);
    const QString end = FoldAsciiCase(endMarker);

    QStringList found;
    qsizetype from = 0;
    for (;;) {
        const qsizetype startPos = findWhole(haystack, start, from);
        if (startPos < 0)
            break;
        const qsizetype p = startPos + start.size();
        const qsizetype endPos = findWhole(haystack, end, p);
        if (endPos < 0)
            break;
        const QString taken = QStringView(text).sliced(p, endPos - p).trimmed().toString();
        if (taken.isEmpty())
            break;
        found.append(taken);
        from = endPos;
    }
    return found;
}

QString TextAfterLast(const QString &text, const QString &marker)
{
    if (marker.isEmpty())
        return {};
    qsizetype pos = text.lastIndexOf(marker, -1, Qt::CaseSensitive);
    while (pos >= 0 && startsInsideCharacter(text, pos))
        pos = pos > 0 ? text.lastIndexOf(marker, pos - 1, Qt::CaseSensitive) : -1;
    if (pos < 0)
        return {};
    return text.sliced(pos + marker.size());
}

}  // namespace kelvane
