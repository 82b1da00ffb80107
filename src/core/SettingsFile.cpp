#include "SettingsFile.h"

#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kelvane {
namespace {

const QString folderName = QStringLiteral("数据保存");

}  // namespace

SettingsFile::SettingsFile(QString fileName, QString section, QStringList keys)
    : m_fileName(std::move(fileName))
    , m_section(std::move(section))
    , m_keys(std::move(keys))
{
}

QString SettingsFile::path(const QString &dataFolder) const
{
    return dataFolder + QLatin1Char('/') + folderName + QLatin1Char('/') + m_fileName;
}

SettingsFile::Outcome SettingsFile::save(const QString &dataFolder, const QHash<QString, QString> &values) const
{
    if (!QDir(dataFolder).mkpath(folderName))
        return Outcome::Failed;
    // Other sections a user keeps in the file stay as they are.
    IniFile file(path(dataFolder));
    for (const QString &key : m_keys)
        file.setValue(m_section, key, values.value(key));
    return file.save() ? Outcome::Done : Outcome::Failed;
}

SettingsFile::Outcome SettingsFile::load(const QString &dataFolder, QHash<QString, QString> &values) const
{
    const QString filePath = path(dataFolder);
    if (!QFileInfo::exists(filePath))
        return Outcome::NoSavedData;
    QFile probe(filePath);
    if (!QFileInfo(filePath).isFile() || !probe.open(QIODevice::ReadOnly))
        return Outcome::Failed;
    probe.close();
    const IniFile file(filePath);
    // A file without the tool's section holds nothing of it (a damaged or foreign file): the boxes keep what
    // the user typed rather than being emptied, and the tool says there is no saved data.
    if (!file.hasSection(m_section))
        return Outcome::NoSavedData;
    values.clear();
    for (const QString &key : m_keys)
        values.insert(key, file.value(m_section, key));
    return Outcome::Done;
}

}  // namespace kelvane
