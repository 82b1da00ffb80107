/*
 * Checks one tool's settings file against arbitrary input. Each of the file's keys takes the next
 * NUL-ended piece of the input, read through IncomingText, as its value. The remaining bytes are
 * written raw where the file lives and loaded once. The values are then saved and loaded again and
 * must come back equal, key for key. The folder and the SettingsFile are static, so every run
 * writes to the same path and truncates what the previous run left there.
 */
#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "core/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A tool's saved inputs (the drop-down navigation's file has the most keys): a file of any bytes loads without
// harm, and values saved then loaded come back equal.
namespace kelvane::fuzz {

void FuzzSettingsFile(const std::uint8_t *data, std::size_t size)
{
    // Static so one temporary folder serves every run and is removed only when the process ends.
    static QTemporaryDir dataFolder;
    static const SettingsFile file(QStringLiteral("diy_daohang.ini"), QStringLiteral("自定义导航下拉"),
                                   {QStringLiteral("店招内容"), QStringLiteral("导航名称1"),
                                    QStringLiteral("下拉弹出内容1"), QStringLiteral("分类链接1")});
    FuzzInput input(data, size);
    QHash<QString, QString> values;
    for (const QString &key : file.keys())
        values.insert(key, IncomingText(input.bytesUntilNul()));

    // Creates the folder that file.path() gives for the file, with any missing parents, before the
    // raw bytes are written there.
    QDir().mkpath(QFileInfo(file.path(dataFolder.path())).absolutePath());
    QFile written(file.path(dataFolder.path()));
    if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail("SettingsFile", QStringLiteral("could not write the input"));
    written.write(input.restBytes());
    written.close();
    QHash<QString, QString> loaded;
    // The load of arbitrary bytes is checked only for not crashing; its outcome and values are
    // thrown away before the round trip.
    file.load(dataFolder.path(), loaded);

    if (file.save(dataFolder.path(), values) != SettingsFile::Outcome::Done)
        Fail("SettingsFile", QStringLiteral("could not save"));
    loaded.clear();
    if (file.load(dataFolder.path(), loaded) != SettingsFile::Outcome::Done)
        Fail("SettingsFile", QStringLiteral("could not load what was saved"));
    for (const QString &key : file.keys()) {
        if (loaded.value(key) != values.value(key))
            Fail("SettingsFile", QStringLiteral("%1: saved \"%2\", loaded \"%3\"")
                                     .arg(key, values.value(key).left(100), loaded.value(key).left(100)));
    }
}

}  // namespace kelvane::fuzz
