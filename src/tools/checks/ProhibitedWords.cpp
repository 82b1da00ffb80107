#include "ProhibitedWords.h"

#include <QRegularExpression>

namespace kelvane::prohibited_words {

QStringList SplitWordList(const QString &list)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    return list.split(lineEnd, Qt::SkipEmptyParts);
}

QStringList FindHits(const QString &text, const QStringList &words)
{
    QStringList hits;
    for (const QString &word : words) {
        if (!word.isEmpty() && text.contains(word, Qt::CaseSensitive))
            hits.append(word);
    }
    return hits;
}

QString HitList(const QStringList &hits)
{
    QString list;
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
        for (qsizetype at = text.indexOf(hit); at >= 0; at = text.indexOf(hit, at + 1))
            found.append({at, hit.size()});
    }
    return found;
}

}  // namespace kelvane::prohibited_words
