#pragma once

#include <QString>
#include <QStringList>

// The search of the prohibited-word finder, apart from its window.
namespace kelvane::prohibited_words {

// The words of the list, one a line; lines end in CR LF or a lone LF. Empty lines are no words: an empty
// word would be "found" in every text.
QStringList SplitWordList(const QString &list);

// The listed words that occur in the text, in list order: letter case significant, each word tested on its
// own (both 第一 and 第一名 are hits in 第一名), a word found many times counted once.
QStringList FindHits(const QString &text, const QStringList &words);

// The hit list as the finder shows it: each hit followed by ",".
QString HitList(const QStringList &hits);

// Where each hit occurs in the text, as (position, length), for marking.
QList<std::pair<qsizetype, qsizetype>> Occurrences(const QString &text, const QStringList &hits);

}  // namespace kelvane::prohibited_words
