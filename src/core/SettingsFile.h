#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace kelvane {

// A tool's saved text inputs: one INI file in the data folder's "数据保存", one section, the keys in the order
// they are written. Written through IniFile, so multi-line values come back whole and a failed write leaves
// the old file as it was.
class SettingsFile {
public:
    enum class Outcome { Done, NoSavedData, Failed };

    SettingsFile(QString fileName, QString section, QStringList keys);

    // dataFolder/数据保存/fileName
    QString path(const QString &dataFolder) const;
    const QStringList &keys() const { return m_keys; }

    // Writes every key with its value (absent values as empty text), creating "数据保存" when it is missing.
    Outcome save(const QString &dataFolder, const QHash<QString, QString> &values) const;
    // Every key's value, an absent key as empty text; NoSavedData when there is no file, Failed when the file
    // is there but cannot be read.
    Outcome load(const QString &dataFolder, QHash<QString, QString> &values) const;

private:
    QString m_fileName;
    QString m_section;
    QStringList m_keys;
};

}  // namespace kelvane
