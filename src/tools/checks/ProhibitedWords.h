#pragma once

#include <QString>
#include <QStringList>

// The search of the prohibited-word finder, apart from its window.
namespace kelvane::prohibited_words {

// The words of the list, one a line; lines end in CR LF or a lone LF. Empty lines are no words: an empty
// word would be "found" in every text.
QStringList SplitWordList(const QString &list);

// The words of a fetched list, or none when the list cannot be one: a page (a server's error or login page
// answered with 200), text that did not decode (random bytes, a wrong character set), or no word at all.
// Checking a text against such a list would report "no prohibited words" for any text.
QStringList ListedWords(const QString &list);

// The listed words that occur in the text, in list order: letter case significant, each word tested on its
// own (both 第一 and 第一名 are hits in 第一名), a word found many times counted once.
QStringList FindHits(const QString &text, const QStringList &words);

// The hit list as the finder shows it: each hit followed by ",".
QString HitList(const QStringList &hits);

// Where each hit occurs in the text, as (position, length), for marking.
QList<std::pair<qsizetype, qsizetype>> Occurrences(const QString &text, const QStringList &hits);

// The stretches of the text to mark, as (position, length): every character of every occurrence of every hit,
// overlapping and touching occurrences joined into one stretch ("全网最低价" holds 最, 最低 and 全网最低价 and is
// one stretch), in text order. Marks that overlap are painted in part only; these never do.
QList<std::pair<qsizetype, qsizetype>> MarkedStretches(const QString &text, const QStringList &hits);

}  // namespace kelvane::prohibited_words
