/*
 * Fuzz target for the settings-file reader. The input picks a section and two keys from fixed
 * lists, gives a value, and supplies the file's bytes. It then checks that setValue and save
 * round-trip the value and leave the other key as it was.
 */
#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "core/IniFile.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QTemporaryDir>

namespace kelvane::fuzz {
namespace {

// The temporary folder is static, so it is created once and reused for every input. Each call
// truncates the same file, so no input sees the bytes of the one before.
QString writeFile(const QByteArray &bytes)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzz.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("IniFile", QStringLiteral("could not write the input to %1").arg(path));
    return path;
}

}  // namespace

// A settings file of any bytes reads without harm; a value written then read comes back equal, and the other
// values of the file stay as they were.
void FuzzIniFile(const std::uint8_t *data, std::size_t size)
{
    static const QString sections[] = {QStringLiteral("全屏轮播"), QStringLiteral("General"), QStringLiteral("a")};
    static const QString keys[] = {QStringLiteral("宽度"), QStringLiteral("固定层内容"), QStringLiteral("key"),
                                   QStringLiteral("图片1")};
    FuzzInput input(data, size);
    // Each byte() indexes its list by modulo, so any byte, including 0 at the end of input, picks
    // a valid entry.
    const QString &section = sections[input.byte() % std::size(sections)];
    const QString &key = keys[input.byte() % std::size(keys)];
    const QString &otherKey = keys[input.byte() % std::size(keys)];
    // The value ends at the first NUL byte, and every byte after that NUL becomes the file's
    // content.
    const QString value = IncomingText(input.bytesUntilNul());
    const QString path = writeFile(input.restBytes());

    IniFile file(path);
    // Read before the write so it can be compared after the reread.
    const QString otherBefore = file.value(section, otherKey);
    // The result is discarded; this only exercises reading the key that is about to be written.
    file.value(section, key);

    file.setValue(section, key, value);
    if (!file.save())
        Fail("IniFile", QStringLiteral("could not save"));
    const IniFile reread(path);
    const QString back = reread.value(section, key);
    if (back != value)
        Fail("IniFile", QStringLiteral("wrote \"%1\", read \"%2\"").arg(value.left(100), back.left(100)));
    // Skipped when both bytes picked the same key, because writing that key is meant to change it.
    if (otherKey.compare(key, Qt::CaseInsensitive) != 0 && reread.value(section, otherKey) != otherBefore)
        Fail("IniFile", QStringLiteral("writing %1 changed %2").arg(key, otherKey));
}

}  // namespace kelvane::fuzz
