#include "Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace kelvane {

void Settings::load(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    QHash<QString, QString> values;
    for (const SettingDefinition *definition : AllSettings()) {
        const QString key = QString::fromLatin1(definition->key);
        if (!file.contains(key))
            continue;
        const QVariant value = file.value(key);
        // QSettings reads an unquoted value with commas as a list; the setting wants the text as written.
        values.insert(key, value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                    : value.toString());
    }
    QWriteLocker locker(&m_lock);
    m_values = std::move(values);
    m_path = path;
}

bool Settings::write(const QString &path, const QHash<QString, QString> &values)
{
    QSettings file(path, QSettings::IniFormat);
    // A crash or a full disk must never leave half a settings file: QSettings then writes through a save file.
    file.setAtomicSyncRequired(true);
    if (file.status() != QSettings::NoError || !file.isWritable())
        return false;
    for (const SettingDefinition *definition : AllSettings()) {
        const QString key = QString::fromLatin1(definition->key);
        const auto given = values.constFind(key);
        if (given == values.cend())
            continue;
        const QString value = given->trimmed();
        if (value.isEmpty() || value == QString::fromUtf8(definition->defaultValue))
            file.remove(key);
        else
            file.setValue(key, value);
    }
    file.sync();
    return file.status() == QSettings::NoError;
}

QString Settings::path() const
{
    QReadLocker locker(&m_lock);
    return m_path.isEmpty() ? defaultPath() : m_path;
}

QString Settings::stored(const SettingDefinition &setting) const
{
    QReadLocker locker(&m_lock);
    return m_values.value(QString::fromLatin1(setting.key));
}

QString Settings::defaultPath()
{
    // The generic location (honouring XDG_CONFIG_HOME) plus our own folder: AppConfigLocation would add the
    // organisation and the application name a second time.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kelvane/kelvane.conf");
}

QString Settings::raw(const SettingDefinition &setting) const
{
    QReadLocker locker(&m_lock);
    const auto found = m_values.constFind(QString::fromLatin1(setting.key));
    return found != m_values.cend() ? *found : QString::fromUtf8(setting.defaultValue);
}

QString Settings::text(const TextSetting &setting) const { return raw(setting); }

qint64 Settings::number(const NumberSetting &setting) const
{
    bool ok = false;
    const qint64 value = raw(setting).trimmed().toLongLong(&ok);
    return ok ? value : QByteArray(setting.defaultValue).toLongLong();
}

void Settings::set(const SettingDefinition &setting, const QString &value)
{
    QWriteLocker locker(&m_lock);
    m_values.insert(QString::fromLatin1(setting.key), value);
}

void Settings::reset()
{
    QWriteLocker locker(&m_lock);
    m_values.clear();
}

Settings &ProgramSettings()
{
    static Settings settings;
    return settings;
}

}  // namespace kelvane
