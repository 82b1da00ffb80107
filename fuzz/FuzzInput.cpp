/*
 * Splits a fuzzer's byte buffer into successive pieces using one read position that only moves
 * forward. Every reader goes through take, which clamps the count so no read passes the end. Text
 * readers decode through IncomingText, and IsOneFileName gives the targets their file-name check.
 */
#include "FuzzInput.h"

#include "core/TextCodec.h"

#include <algorithm>

namespace kelvane::fuzz {

// Keeps a pointer into the fuzzer's buffer rather than a copy, so the caller's data must outlive
// the object.
FuzzInput::FuzzInput(const std::uint8_t *data, std::size_t size)
    : m_data(reinterpret_cast<const char *>(data))
    , m_size(qsizetype(size))
{
}

QByteArray FuzzInput::take(qsizetype count)
{
    // A negative request becomes 0 and an oversized one becomes what remains: asking for 10 bytes
    // with 4 left gives 4, and the position then reaches the end.
    count = std::clamp<qsizetype>(count, 0, m_size - m_position);
    const QByteArray bytes(m_data + m_position, count);
    m_position += count;
    return bytes;
}

// The cast through unsigned char keeps results in 0..255, so targets can index fixed lists by
// modulo.
int FuzzInput::byte() { return m_position < m_size ? static_cast<unsigned char>(m_data[m_position++]) : 0; }

QString FuzzInput::text(qsizetype maxBytes) { return IncomingText(take(maxBytes)); }

QString FuzzInput::line(qsizetype maxBytes)
{
    qsizetype length = 0;
    // Scans ahead without moving the position and stops at maxBytes, the end of input, or a line
    // feed.
    while (length < maxBytes && m_position + length < m_size && m_data[m_position + length] != '\n')
        ++length;
    const QString taken = IncomingText(take(length));
    // A line feed right after the taken bytes is consumed. If maxBytes stopped the scan before any
    // line feed, nothing more is consumed.
    if (m_position < m_size && m_data[m_position] == '\n')
        ++m_position;
    return taken;
}

QByteArray FuzzInput::bytesUntilNul()
{
    qsizetype length = 0;
    while (m_position + length < m_size && m_data[m_position + length] != '\0')
        ++length;
    const QByteArray taken = take(length);
    // Skips the NUL that ended the scan; at the end of input there is nothing to skip.
    if (m_position < m_size)
        ++m_position;
    return taken;
}

QByteArray FuzzInput::restBytes() { return take(m_size - m_position); }

QString FuzzInput::rest() { return IncomingText(restBytes()); }

QString IncomingText(const QByteArray &bytes) { return DecodeIncoming(bytes); }

bool IsOneFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

}  // namespace kelvane::fuzz
