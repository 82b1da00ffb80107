/*
 * Reads the whole file into a list of lines once, answers lookups and changes on that list, and
 * touches the disk again only in save. A lookup finds the first matching header with sectionLine,
 * ends the section at the next header with sectionEnd, and finds the first matching key between
 * them with keyLine, all without regard to case. Values with line breaks, over the byte limit or
 * already shaped like @Text(…) are wrapped by encodeValue and unwrapped by decodeValue; other
 * values are read raw and cut to MaxValueBytes.
 */
#include "IniFile.h"

#include "TextCodec.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace kelvane {
namespace {

const QString textPrefix = QStringLiteral("@Text(");

// Any line that starts with '[' once trimmed is a header, even without a closing ']'.
bool isSectionHeader(const QString &line) { return line.trimmed().startsWith(QLatin1Char('[')); }

QString sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // The text between '[' and the first ']', trimmed, so "[ Main ] x" gives "Main"; with no ']'
    // it is the rest of the line.
    return (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
}

// The key of a "key=value" line, or a null string for lines without "=".
QString keyOf(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isEscaped(const QString &stored) { return stored.startsWith(textPrefix) && stored.endsWith(QLatin1Char(')')); }

}  // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
    QFile file(m_path);
    // An absent or unreadable file leaves no lines: every lookup reads empty, and save writes a
    // new file.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // GBK by definition: decoded as GB18030 without guessing, since short GBK texts can be valid UTF-8. A file
    // that starts with a byte-order mark was saved by an editor as UTF-8 or UTF-16 (which Windows reads too).
    const auto marked = QStringConverter::encodingForData(bytes);
    QString text = marked ? QStringDecoder(*marked).decode(bytes) : DecodeIncoming(bytes, "charset=GB18030");
    // CR LF and a lone CR both become LF before the split.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_lines = text.split(QLatin1Char('\n'));
    // The empty piece after a final line break is dropped, so each load and save round does not
    // add a blank line.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

qsizetype IniFile::sectionLine(const QString &section) const
{
    // When a section name repeats, the first header wins.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (isSectionHeader(m_lines[i]) && sameName(sectionName(m_lines[i]), section))
            return i;
    }
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype sectionLine) const
{
    qsizetype i = sectionLine + 1;
    while (i < m_lines.size() && !isSectionHeader(m_lines[i]))
        ++i;
    return i;
}

qsizetype IniFile::keyLine(qsizetype sectionLine, const QString &key) const
{
    const qsizetype end = sectionEnd(sectionLine);
    for (qsizetype i = sectionLine + 1; i < end; ++i) {
        const QString lineKey = keyOf(m_lines[i]);
        if (!lineKey.isNull() && sameName(lineKey, key))
            return i;
    }
    return -1;
}

bool IniFile::hasSection(const QString &section) const { return sectionLine(section) >= 0; }

QString IniFile::value(const QString &section, const QString &key) const
{
    const qsizetype header = sectionLine(section);
    if (header < 0)
        return {};
    const qsizetype line = keyLine(header, key);
    if (line < 0)
        return {};
    // Everything after the first '=' is the value, spaces included, so "k = v" reads " v".
    const QString stored = m_lines[line].mid(m_lines[line].indexOf(QLatin1Char('=')) + 1);
    // Only a value this class wrote itself is in the escaped form; it comes back whole whatever its length.
    if (isEscaped(stored))
        return decodeValue(stored);
    return TruncateToGbkBytes(stored, MaxValueBytes);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    // The key is written as the caller gives it, so an existing line takes the caller's letter
    // case.
    const QString entry = key + QLatin1Char('=') + encodeValue(value);
    qsizetype header = sectionLine(section);
    if (header < 0) {
        // A missing section goes to the end of the file with its one entry.
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(entry);
        return;
    }
    const qsizetype line = keyLine(header, key);
    if (line >= 0) {
        m_lines[line] = entry;
        return;
    }
    // After the section's last entry, before any blank lines that separate it from the next section.
    qsizetype insertAt = sectionEnd(header);
    // With lines "[A]", "x=1", "", "[B]", sectionEnd gives 3 and the blank moves insertAt to 2, so
    // the new entry follows "x=1"; the loop never passes the header.
    while (insertAt > header + 1 && m_lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, entry);
}

bool IniFile::save() const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text;
    // Every line ends in CR LF, the last one too.
    for (const QString &line : m_lines)
        text += line + QStringLiteral("\r\n");
    const QByteArray bytes = EncodeGbk(text);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString IniFile::encodeValue(const QString &value)
{
    // A value that already looks like @Text(…) is wrapped again; otherwise value would unwrap it
    // on the way back.
    const bool needsEscape = value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')) ||
                             isEscaped(value) || GbkByteCount(value) > MaxValueBytes;
    if (!needsEscape)
        return value;
    QString escaped = textPrefix;
    escaped.reserve(value.size() + 16);
    for (const QChar c : value) {
        // The backslash is doubled so that decodeValue can tell a line break, stored as \n, from a
        // typed backslash and n, stored as \\n.
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else
            escaped += c;
    }
    escaped += QLatin1Char(')');
    return escaped;
}

QString IniFile::decodeValue(const QString &stored)
{
    if (!isEscaped(stored))
        return stored;
    // The body lies between the prefix and the closing ')'.
    const QStringView body = QStringView(stored).sliced(textPrefix.size(), stored.size() - textPrefix.size() - 1);
    QString value;
    value.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        // A backslash at the very end of the body has nothing to escape and is kept as it is.
        if (body[i] != QLatin1Char('\\') || i + 1 == body.size()) {
            value += body[i];
            continue;
        }
        // Any other escaped character, such as the second backslash of \\, stands for itself.
        const QChar next = body[++i];
        if (next == QLatin1Char('r'))
            value += QLatin1Char('\r');
        else if (next == QLatin1Char('n'))
            value += QLatin1Char('\n');
        else
            value += next;
    }
    return value;
}

}  // namespace kelvane
