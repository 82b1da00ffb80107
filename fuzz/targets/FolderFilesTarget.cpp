#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "core/FolderFiles.h"

#include <QDir>

namespace kelvane::fuzz {
namespace {

// The path's folders after "." and ".." are walked one by one, as the file system would without links.
QStringList walked(const QString &path)
{
    const QString absolute = path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    QStringList parts;
    for (const QString &part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return parts;
}

bool liesInside(const QString &path, const QString &folder)
{
    const QStringList inner = walked(path);
    const QStringList outer = walked(folder);
    return inner.size() > outer.size() && inner.mid(0, outer.size()) == outer;
}

}  // namespace

// A name taken from outside, made safe, names one file in the folder; and any name that PathInsideFolder lets
// through lies inside the folder.
void FuzzFolderFiles(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString folder = input.line(128);
    const QString name = input.rest();

    const QString safe = SafeNamePart(name);
    if (safe.contains(QLatin1Char('/')) || safe.contains(QLatin1Char('\\')) || safe.contains(QLatin1String("..")))
        Fail("FolderFiles", QStringLiteral("SafeNamePart left \"%1\"").arg(safe));
    if (!name.isEmpty() && safe != QLatin1String(".") && !IsOneFileName(safe))
        Fail("FolderFiles", QStringLiteral("SafeNamePart left \"%1\"").arg(safe));

    const QString kept = PathInsideFolder(folder, name);
    if (!kept.isEmpty()) {
        if (kept != folder + QLatin1Char('/') + name)
            Fail("FolderFiles", QStringLiteral("PathInsideFolder changed the path to \"%1\"").arg(kept));
        if (!liesInside(kept, folder))
            Fail("FolderFiles", QStringLiteral("\"%1\" leaves the folder \"%2\"").arg(kept, folder));
    }
    // Prefixed like every tool's names, a safe part always gets its path in any folder a file can be written to:
    // no folder name holds a NUL, and Qt reads a path that starts with ":" as its read-only resources.
    const QString prefixed = QStringLiteral("主图") + safe;
    const bool writableFolder = !folder.isEmpty() && !folder.contains(QChar(0)) && !folder.startsWith(QLatin1Char(':'));
    if (writableFolder && PathInsideFolder(folder, prefixed).isEmpty())
        Fail("FolderFiles", QStringLiteral("\"%1\" was refused in \"%2\"").arg(prefixed, folder));
}

}  // namespace kelvane::fuzz
