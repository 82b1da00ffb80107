/*
 * Sorts what a server sent back three ways: by its announced content type, by whether the text
 * starts or reads like markup, and by whether decoded text holds characters that betray a wrong
 * decoding. The byte overload reads its head as Latin-1 and hands it to the text check.
 */
#include "FetchedBodies.h"

namespace kelvane {

bool IsPageContentType(const QByteArray &contentType)
{
    const QByteArray type = contentType.trimmed().toLower();
    return type.startsWith("text/") || type.contains("html") || type.contains("xml");
}

bool LooksLikePage(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && (text.at(at).isSpace() || text.at(at) == QChar(0xFEFF)))
        ++at;
    // A character must follow the '<', and only an ASCII letter, '!' or '?' counts, so "<5" or "<"
    // before a CJK character does not.
    if (at + 1 < text.size() && text.at(at) == u'<') {
        const QChar next = text.at(at + 1);
        if ((next.unicode() < 0x80 && next.isLetter()) || next == u'!' || next == u'?')
            return true;
    }
    // Only the first 1024 characters are searched, so a tag name deep in a long text body is not
    // taken as markup.
    const QStringView head = QStringView(text).left(1024);
    for (const QLatin1StringView tag : {QLatin1StringView("<html"), QLatin1StringView("<head"),
                                        QLatin1StringView("<body"), QLatin1StringView("<!doctype")}) {
        if (head.contains(tag, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool LooksLikePage(const QByteArray &head)
{
    // Markup is ASCII; Latin-1 keeps every byte in its place without decoding anything else.
    return LooksLikePage(QString::fromLatin1(head.left(1024)));
}

bool HasUndecodableText(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // U+FFFD is what a decoder puts in for bytes it could not read; C0 controls other than
        // tab, LF and CR, and DEL, come from bytes that were never text.
        if (u == 0xFFFD || (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F)
            return true;
    }
    return false;
}

}  // namespace kelvane
