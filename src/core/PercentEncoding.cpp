/*
 * Writes each byte of the text's UTF-8 form as "%" and two upper-case hex digits. For example, "a"
 * becomes "%61", and the result is always three times the byte count.
 */
#include "PercentEncoding.h"

namespace kelvane {

QString PercentEncodeUtf8(const QString &text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QString encoded;
    encoded.reserve(utf8.size() * 3);
    for (const char byte : utf8) {
        const auto b = static_cast<unsigned char>(byte);
        encoded.append(QLatin1Char('%'));
        encoded.append(QLatin1Char(hex[b >> 4]));
        encoded.append(QLatin1Char(hex[b & 0xF]));
    }
    return encoded;
}

}  // namespace kelvane
