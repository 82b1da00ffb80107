/*
 * Splits a fetched word list, finds which listed words occur in a text, and turns their
 * occurrences into stretches for marking. ListedWords feeds FindHits; the hits go to HitList for
 * the hit box and, through Occurrences, to MarkedStretches, whose result TextMarks::ForStretches
 * turns into block marks.
 */
#include "ProhibitedWords.h"

#include "core/FetchedBodies.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace kelvane::prohibited_words {

QStringList SplitWordList(const QString &list)
{
    // Static, so the pattern is built once for every list split.
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    return list.split(lineEnd, Qt::SkipEmptyParts);
}

QStringList ListedWords(const QString &list)
{
    if (LooksLikePage(list) || HasUndecodableText(list))
        return {};
    return SplitWordList(list);
}

QStringList FindHits(const QString &text, const QStringList &words)
{
    QStringList hits;
    for (const QString &word : words) {
        // Empty words are skipped here too, since the word list may not come from SplitWordList.
        if (!word.isEmpty() && text.contains(word, Qt::CaseSensitive))
            hits.append(word);
    }
    return hits;
}

QString HitList(const QStringList &hits)
{
    QString list;
    // Every hit gets a comma after it, the last one too: hits 第一, 最 give "第一,最,".
    for (const QString &hit : hits)
        list += hit + QLatin1Char(',');
    return list;
}

QList<std::pair<qsizetype, qsizetype>> Occurrences(const QString &text, const QStringList &hits)
{
    QList<std::pair<qsizetype, qsizetype>> found;
    for (const QString &hit : hits) {
        if (hit.isEmpty())
            continue;
        // Searching again from at + 1, not at + length, finds overlapping occurrences: "aa" in
        // "aaa" gives (0, 2) and (1, 2).
        for (qsizetype at = text.indexOf(hit); at >= 0; at = text.indexOf(hit, at + 1))
            found.append({at, hit.size()});
    }
    return found;
}

QList<std::pair<qsizetype, qsizetype>> MarkedStretches(const QString &text, const QStringList &hits)
{
    // One flag a character: linear in the text and the occurrences, however they overlap.
    std::vector<bool> covered(std::size_t(text.size()), false);
    for (const auto &[position, length] : Occurrences(text, hits))
        std::fill_n(covered.begin() + position, length, true);
    QList<std::pair<qsizetype, qsizetype>> stretches;
    // Each run of covered characters becomes one stretch: occurrences (1, 2) and (2, 2) in "abcde"
    // cover 1 to 3 and give the single stretch (1, 3).
    for (qsizetype at = 0; at < text.size();) {
        if (!covered[std::size_t(at)]) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && covered[std::size_t(end)])
            ++end;
        stretches.append({at, end - at});
        at = end;
    }
    return stretches;
}

}  // namespace kelvane::prohibited_words
