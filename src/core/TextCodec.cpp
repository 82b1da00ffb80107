/*
 * Turns incoming bytes into text by trying the charset the Content-Type names, then UTF-8, then
 * GB18030. Text goes out as GB18030 bytes, and the byte counts and truncation use the same
 * encoder.
 */
#include "TextCodec.h"

#include <QByteArrayList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace kelvane {
namespace {

// Returns the first charset= parameter, in any letter case, with one pair of surrounding quotes
// taken off: text/html; charset="gbk" gives gbk. It is empty when no charset is named.
QByteArray charsetOf(const QByteArray &contentType)
{
    for (QByteArray part : contentType.split(';')) {
        part = part.trimmed();
        if (part.toLower().startsWith("charset=")) {
            QByteArray name = part.mid(8).trimmed();
            if (name.size() >= 2 && (name.startsWith('"') || name.startsWith('\'')))
                name = name.mid(1, name.size() - 2);
            return name;
        }
    }
    return {};
}

// True when no byte failed to decode; the text is filled either way, and each try uses a decoder
// of its own.
bool decodesCleanly(QStringDecoder &decoder, const QByteArray &bytes, QString &text)
{
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

}  // namespace

QString DecodeIncoming(const QByteArray &bytes, const QByteArray &contentType)
{
    const QByteArray charset = charsetOf(contentType);
    QString text;
    if (!charset.isEmpty()) {
        // Servers do name the wrong charset (a GBK page sent as UTF-8); bytes that are not in the named charset
        // are read as if none had been named, rather than turned into replacement characters.
        QStringDecoder named(charset.constData());
        if (named.isValid() && decodesCleanly(named, bytes, text))
            return text;
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    if (decodesCleanly(utf8, bytes, text))
        return text;
    // GB18030 comes last, and its result is kept even with errors.
    QStringDecoder gb18030("GB18030");
    return gb18030.decode(bytes);
}

QByteArray EncodeGbk(const QString &text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

qsizetype GbkByteCount(const QString &text) { return EncodeGbk(text).size(); }

QString TruncateToGbkBytes(const QString &text, qsizetype maxBytes)
{
    // No UTF-16 unit takes more than four GB18030 bytes, so 10 units with maxBytes 40 come back at
    // once without encoding anything.
    if (text.size() * 4 <= maxBytes || GbkByteCount(text) <= maxBytes)
        return text;
    QStringEncoder encoder("GB18030");
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is encoded as one character, so it is kept or dropped whole.
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const qsizetype charBytes = QByteArray(encoder.encode(QStringView(text).sliced(i, width))).size();
        if (bytes + charBytes > maxBytes)
            break;
        bytes += charBytes;
        i += width;
    }
    return text.left(i);
}

}  // namespace kelvane
