/*
 * String helpers for moving description code: pointing slice code at local files, normalising
 * addresses, collecting picture addresses, and building and reading short-link service requests.
 * Each works on plain strings only and keeps no state.
 */
#include "MovedCode.h"

#include "core/TextSearch.h"
#include "core/WebAddress.h"

#include <QDir>
#include <QUrl>

namespace kelvane::moved_code {

QString LocalSliceCode(const QString &code, const QString &slicePrefix)
{
    return ReplaceAll(code, QStringLiteral("images/"), slicePrefix);
}

QString SlicePrefix(const QString &folder)
{
    QString path = QDir::toNativeSeparators(folder);
    const QChar separator = QDir::separator();
    while (path.startsWith(separator))
        path.remove(0, 1);
    if (!path.isEmpty() && !path.endsWith(separator))
        path += separator;
    return QStringLiteral("FILE:///") + path + QStringLiteral("images") + separator;
}

QString NormalisedCode(const QString &code)
{
    QString text = ReplaceAll(code, QStringLiteral("_.webp"), {});
    // Every https becomes http wherever it stands, before the protocol-relative forms below gain
    // their http: scheme.
    text = ReplaceAll(text, QStringLiteral("https"), QStringLiteral("http"));
    text = ReplaceAll(text, QStringLiteral("href=\"//"), QStringLiteral("href=\"http://"));
    text = ReplaceAll(text, QStringLiteral("background=\"//gdp"), QStringLiteral("background=\"http://gdp"));
    text = ReplaceAll(text, QStringLiteral("(//"), QStringLiteral("(http://"));
    return ReplaceAll(text, QStringLiteral("src=\"//"), QStringLiteral("src=\"http://"));
}

QStringList PictureSources(const QString &text)
{
    return AllTextsBetween(text, QStringLiteral("src=\""), QStringLiteral("\""));
}

QStringList BackgroundAddresses(const QString &text)
{
    return AllTextsBetween(text, QStringLiteral("url("), QStringLiteral(")"));
}

QString FormValue(const QString &value)
{
    static const QByteArray unreserved = "-._~";
    QString encoded;
    // Works on UTF-8 bytes, so a non-ASCII character becomes several escapes, e.g. é gives %C3%A9,
    // and a space gives %20.
    for (const char byte : value.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || unreserved.contains(byte))
            encoded += QLatin1Char(byte);
        else
            encoded += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return encoded;
}

QByteArray ShortLinkRequest(const QString &address)
{
    return (QStringLiteral("url=") + FormValue(address) + QStringLiteral("&alias=&access_type=web")).toUtf8();
}

QString ShortLinkInAnswer(const QString &answer)
{
    const QString link = TextBetween(QString(answer).remove(QLatin1Char('\\')), QStringLiteral("\"tinyurl\":\""),
                                     QStringLiteral("\",\"status\""));
    // The link goes into src="…" and url(…): anything but one plain address would break the code around it.
    return IsWebAddress(link) ? link : QString();
}

QString WithoutWwwLabel(const QString &text, const QString &shortLink)
{
    const QString host = QUrl(shortLink).host();
    if (!host.startsWith(QStringLiteral("www.")))
        return text;
    return ReplaceAll(text, host, host.mid(4));
}

}  // namespace kelvane::moved_code
