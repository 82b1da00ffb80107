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

    QString text(const TextSetting &setting) const;
    qint64 number(const NumberSetting &setting) const;

    // Tests and the driver point settings at their own servers.
    void set(const SettingDefinition &setting, const QString &value);
    void reset();

private:
    QString raw(const SettingDefinition &setting) const;

    mutable QReadWriteLock m_lock;
    QHash<QString, QString> m_values;
};

// The program's settings.
Settings &ProgramSettings();

}  // namespace kelvane
