#pragma once

#include <QString>
#include <QStringList>

namespace kelvane {

// A settings file with the rules of Windows private profiles, as the tools' saved inputs use them:
// [section] and key=value lines, names without regard to letter case, the value raw up to the end of its line,
// an absent file, section or key reading as the empty text, one-line values read up to 10,239 GBK bytes. On disk the
// file is GB18030 with CR LF line ends, written atomically.
//
// A value that holds a line break would end at the first one under those rules; it is stored as
// @Text(…) with \\, \r and \n escaped, so it comes back whole; so is a value longer than the byte limit, which
// other programs would cut but this class reads back whole. Files written the old way still read, and so do
// files an editor saved as UTF-8 or UTF-16 with a byte-order mark.
class IniFile {
public:
    static constexpr qsizetype MaxValueBytes = 10239;

    explicit IniFile(QString path);

    bool hasSection(const QString &section) const;
    QString value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    // Writes the whole file atomically; false when it could not be written (the old file stays).
    bool save() const;

    const QString &path() const { return m_path; }

    static QString encodeValue(const QString &value);
    static QString decodeValue(const QString &stored);

private:
    // Index of the line "[section]", or -1.
    qsizetype sectionLine(const QString &section) const;
    // Index of the key's line within the section that starts at sectionLine, or -1.
    qsizetype keyLine(qsizetype sectionLine, const QString &key) const;
    qsizetype sectionEnd(qsizetype sectionLine) const;

    QString m_path;
    QStringList m_lines;
};

}  // namespace kelvane
