#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace kelvane::fuzz {

// The fuzzer's bytes cut into the pieces a target needs: small numbers, short texts (markers, names) and the
// rest (the page). Texts are decoded the way outside bytes are, so they hold any character the program can meet.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size);

    // The next byte; 0 once the input is used up.
    int byte();
    // The next up to maxBytes bytes as text.
    QString text(qsizetype maxBytes);
    // Up to the next line feed (not included) or maxBytes bytes, whichever comes first.
    QString line(qsizetype maxBytes);
    // Up to the next NUL byte (not included), the rest when there is none.
    QByteArray bytesUntilNul();
    QByteArray restBytes();
    QString rest();

private:
    QByteArray take(qsizetype count);

    const char *m_data;
    qsizetype m_size;
    qsizetype m_position = 0;
};

// Text as it arrives from outside.
QString IncomingText(const QByteArray &bytes);

// Whether a name could stand as one file inside a folder: no separator, no control character, not "." or "..".
bool IsOneFileName(const QString &name);

}  // namespace kelvane::fuzz
