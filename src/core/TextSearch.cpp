#include "TextSearch.h"

#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kelvane {
namespace {

// A match may not start between the two halves of a surrogate pair: a character is a whole code point.
bool startsInsideCharacter(QStringView text, qsizetype pos)
{
    return pos > 0 && pos < text.size() && text[pos].isLowSurrogate() && text[pos - 1].isHighSurrogate();
}

template <bool FoldCase> constexpr char16_t foldedUnit(char16_t c)
{
    if constexpr (FoldCase)
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    else
        return c;
}

// The text from `text` matches the needle (already folded when FoldCase) over count code units.
template <bool FoldCase> bool sameUnits(const char16_t *text, const char16_t *needle, qsizetype count)
{
    if constexpr (!FoldCase)
        return std::memcmp(text, needle, size_t(count) * sizeof(char16_t)) == 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (foldedUnit<true>(text[i]) != needle[i])
            return false;
    }
    return true;
}

#ifdef __SSE2__
// Eight code units with ASCII A–Z turned to lower case: units shifted so that 'A' lands on the smallest signed
// value, so one signed comparison picks out exactly A–Z.
template <bool FoldCase> __m128i foldedBlock(__m128i units)
{
    if constexpr (!FoldCase)
        return units;
    const __m128i shifted = _mm_add_epi16(units, _mm_set1_epi16(short(0x8000 - u'A')));
    const __m128i upper = _mm_cmplt_epi16(shifted, _mm_set1_epi16(short(-0x8000 + 26)));
    return _mm_or_si128(units, _mm_and_si128(upper, _mm_set1_epi16(0x20)));
}
#endif

// First occurrence of needle (folded when FoldCase) in haystack at or after from, or -1. The haystack is
// searched as it stands, folding each unit as it is compared, so no folded copy of a large text is made.
// Candidates are the places where both the needle's first and last unit match, eight places at a time.
template <bool FoldCase> qsizetype findUnits(QStringView haystack, QStringView needle, qsizetype from)
{
    const qsizetype size = haystack.size();
    const qsizetype length = needle.size();
    if (from < 0 || length > size - from)
        return -1;
    const char16_t *text = haystack.utf16();
    const char16_t *pattern = needle.utf16();
    const qsizetype last = length - 1;
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi16(short(pattern[0]));
    const __m128i final = _mm_set1_epi16(short(pattern[last]));
    for (; i + 8 + last <= size; i += 8) {
        const __m128i starts = foldedBlock<FoldCase>(_mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i)));
        const __m128i ends = foldedBlock<FoldCase>(_mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i + last)));
        unsigned mask =
            unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(starts, first), _mm_cmpeq_epi16(ends, final))));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            const qsizetype candidate = i + bit / 2;
            if (length <= 2 || sameUnits<FoldCase>(text + candidate + 1, pattern + 1, length - 2))
                return candidate;
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; i + length <= size; ++i) {
        if (foldedUnit<FoldCase>(text[i]) == pattern[0] && sameUnits<FoldCase>(text + i, pattern, length))
            return i;
    }
    return -1;
}

// First occurrence of needle at or after from that starts on a character boundary, or -1. With foldCase the
// needle must already be folded; the haystack is compared with ASCII A–Z folded.
qsizetype findWhole(QStringView haystack, QStringView needle, qsizetype from, bool foldCase = false)
{
    // An empty needle matches where the search starts, as QString::indexOf has it.
    if (needle.isEmpty()) {
        qsizetype pos = haystack.indexOf(needle, from, Qt::CaseSensitive);
        while (pos >= 0 && startsInsideCharacter(haystack, pos))
            pos = haystack.indexOf(needle, pos + 1, Qt::CaseSensitive);
        return pos;
    }
    if (from < 0)
        from = std::max<qsizetype>(0, from + haystack.size());
    qsizetype pos = foldCase ? findUnits<true>(haystack, needle, from) : findUnits<false>(haystack, needle, from);
    while (pos >= 0 && startsInsideCharacter(haystack, pos))
        pos = foldCase ? findUnits<true>(haystack, needle, pos + 1) : findUnits<false>(haystack, needle, pos + 1);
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
    // One search pass that notes the matches, then the result built at its exact size: a large text is
    // neither searched twice nor copied again as the result grows.
    std::vector<qsizetype> matches;
    for (qsizetype match = findWhole(text, placeholder, 0); match >= 0;
         match = findWhole(text, placeholder, match + placeholder.size()))
        matches.push_back(match);
    if (matches.empty())
        return text;

    const qsizetype resultSize = text.size() + qsizetype(matches.size()) * (value.size() - placeholder.size());
    QString result(resultSize, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    const char16_t *in = QStringView(text).utf16();
    // An empty value may have no storage at all: memcpy must not see its null pointer, even for no bytes.
    auto put = [&out](const char16_t *from, qsizetype count) {
        if (count <= 0)
            return;
        std::memcpy(out, from, size_t(count) * sizeof(char16_t));
        out += count;
    };
    qsizetype copied = 0;
    for (const qsizetype match : matches) {
        put(in + copied, match - copied);
        put(QStringView(value).utf16(), value.size());
        copied = match + placeholder.size();
    }
    put(in + copied, text.size() - copied);
    return result;
}

QString TextBetween(const QString &text, QString startMarker, QString endMarker, qsizetype from, bool caseSensitive)
{
    static const QString quoteWord = QStringLiteral("#引号");
    startMarker = ReplaceAll(startMarker, quoteWord, QStringLiteral("\""));
    endMarker = ReplaceAll(endMarker, quoteWord, QStringLiteral("\""));
    if (from < 0 || from > text.size())
        return {};

    // Only the markers are folded; the text is searched as it stands.
    const bool fold = !caseSensitive;
    const QString start = fold ? FoldAsciiCase(startMarker) : startMarker;
    const QString end = fold ? FoldAsciiCase(endMarker) : endMarker;

    const qsizetype startPos = findWhole(text, start, from, fold);
    if (startPos < 0)
        return {};
    const qsizetype p = startPos + start.size();
    const qsizetype endPos = findWhole(text, end, p, fold);
    if (endPos < 0)
        return {};
    return text.sliced(p, endPos - p);
}

QStringList AllTextsBetween(const QString &text, const QString &startMarker, const QString &endMarker)
{
    const QString start = FoldAsciiCase(startMarker);
    const QString end = FoldAsciiCase(endMarker);

    // The places first, then the list built at its final size: a long page yields thousands of texts.
    std::vector<QStringView> taken;
    qsizetype from = 0;
    for (;;) {
        const qsizetype startPos = findWhole(text, start, from, true);
        if (startPos < 0)
            break;
        const qsizetype p = startPos + start.size();
        const qsizetype endPos = findWhole(text, end, p, true);
        if (endPos < 0)
            break;
        const QStringView between = QStringView(text).sliced(p, endPos - p).trimmed();
        if (between.isEmpty())
            break;
        taken.push_back(between);
        from = endPos;
    }
    QStringList found;
    found.reserve(qsizetype(taken.size()));
    for (const QStringView between : taken)
        found.append(between.toString());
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
