/*
 * Saves a tool's inputs as key/value pairs in one section of an INI file inside a fixed subfolder
 * of the given data folder, and loads them back. The object holds only the file name, section and
 * key list. Save and load both build the path afresh from the data folder each call. The three
 * factories at the end give the general, custom and sidebar carousels' descriptors.
 */
#include "CarouselSettingsFile.h"

#include "core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kelvane::carousel {
namespace {

const QString folderName = QStringLiteral("数据保存");

QStringList settingsAndTiming()
{
    return {QStringLiteral("宽度"),   QStringLiteral("高度"),   QStringLiteral("正常颜色"), QStringLiteral("激活颜色"),
            QStringLiteral("左箭头"), QStringLiteral("右箭头"), QStringLiteral("时间"),     QStringLiteral("速度")};
}

QStringList pictureRows()
{
    QStringList keys;
    for (int i = 1; i <= 5; ++i)
        keys << QStringLiteral("图片") + QString::number(i) << QStringLiteral("链接") + QString::number(i);
    return keys;
}

QStringList fixedLayerKeys() { return {QStringLiteral("距离中间"), QStringLiteral("固定层内容")}; }

}  // namespace

CarouselSettingsFile::CarouselSettingsFile(QString fileName, QString section, QStringList keys)
    : m_fileName(std::move(fileName))
    , m_section(std::move(section))
    , m_keys(std::move(keys))
{
}

QString CarouselSettingsFile::path(const QString &dataFolder) const
{
    // For example, data folder D and file lunbo1.ini give D/数据保存/lunbo1.ini.
    return dataFolder + QLatin1Char('/') + folderName + QLatin1Char('/') + m_fileName;
}

CarouselSettingsFile::Outcome CarouselSettingsFile::save(const QString &dataFolder,
                                                         const QHash<QString, QString> &values) const
{
    // mkpath creates the subfolder and any missing parents, and also succeeds when the folder
    // already exists.
    if (!QDir(dataFolder).mkpath(folderName))
        return Outcome::Failed;
    // Other sections a user keeps in the file stay as they are.
    IniFile file(path(dataFolder));
    // Every listed key is written. A key absent from values is stored as an empty string, and keys
    // outside m_keys are never written.
    for (const QString &key : m_keys)
        file.setValue(m_section, key, values.value(key));
    return file.save() ? Outcome::Done : Outcome::Failed;
}

CarouselSettingsFile::Outcome CarouselSettingsFile::load(const QString &dataFolder,
                                                         QHash<QString, QString> &values) const
{
    const QString filePath = path(dataFolder);
    // An absent file is reported as NoSavedData, not Failed, so a tool used for the first time
    // reads as nothing saved rather than as an error.
    if (!QFileInfo::exists(filePath))
        return Outcome::NoSavedData;
    // Opening the file once checks that it is readable before IniFile parses it. A directory at
    // that path, or a file that cannot be opened, gives Failed.
    QFile probe(filePath);
    if (!QFileInfo(filePath).isFile() || !probe.open(QIODevice::ReadOnly))
        return Outcome::Failed;
    probe.close();
    const IniFile file(filePath);
    // A file without the tool's section holds nothing of it (a damaged or foreign file): the boxes keep what
    // the user typed rather than being emptied.
    if (!file.hasSection(m_section))
        return Outcome::NoSavedData;
    // Cleared only after the section is found, so a failed or empty load leaves the caller's
    // values untouched. After this, values holds exactly the listed keys.
    values.clear();
    for (const QString &key : m_keys)
        values.insert(key, file.value(m_section, key));
    return Outcome::Done;
}

CarouselSettingsFile GeneralCarouselFile()
{
    return {QStringLiteral("lunbo1.ini"), QStringLiteral("全屏轮播"),
            settingsAndTiming() + pictureRows() + fixedLayerKeys()};
}

CarouselSettingsFile CustomCarouselFile()
{
    QStringList keys = settingsAndTiming();
    for (int i = 1; i <= 5; ++i)
        keys << QStringLiteral("缩略图地址") + QString::number(i);
    for (const char *ordinal : {"一", "二", "三", "四", "五"})
        keys << QStringLiteral("第%1屏内容").arg(QString::fromUtf8(ordinal));
    return {QStringLiteral("lunbo2.ini"), QStringLiteral("自定义轮播"), keys + fixedLayerKeys()};
}

CarouselSettingsFile SidebarCarouselFile()
{
    return {QStringLiteral("190_lunbo1.ini"), QStringLiteral("190轮播"), settingsAndTiming() + pictureRows()};
}

}  // namespace kelvane::carousel
