#pragma once

#include "SettingsTable.h"

#include <QHash>
#include <QReadWriteLock>
#include <QString>

namespace kelvane {

// The values of the settings table: a missing key takes its default. Read by any thread.
class Settings {
public:
    // Reads the INI file (QSettings format, keys in [General]); a missing file leaves every default.
    void load(const QString &path);
    // The file the program reads: kelvane.conf in the user's config folder.
    static QString defaultPath();
    // The file last loaded (the one the settings window writes), or defaultPath() when none was.
    QString path() const;
    // The value the file gave for the setting; empty when the file left it to its default.
    QString stored(const SettingDefinition &setting) const;

    // Writes the values given (key to text) into the file at path in one atomic replacement: an empty value or
    // the default removes the key, so the setting follows its default; keys the table does not know stay as
    // they were. False when the file could not be written (the old file is then untouched).
    static bool write(const QString &path, const QHash<QString, QString> &values);

    QString text(const TextSetting &setting) const;
    qint64 number(const NumberSetting &setting) const;

    // Tests and the driver point settings at their own servers.
    void set(const SettingDefinition &setting, const QString &value);
    void reset();

private:
    QString raw(const SettingDefinition &setting) const;

    mutable QReadWriteLock m_lock;
    QHash<QString, QString> m_values;
    QString m_path;
};

// The program's settings.
Settings &ProgramSettings();

}  // namespace kelvane
