#include "FolderFiles.h"

#include <QDir>
#include <QSaveFile>

namespace kelvane {

QString SafeNamePart(const QString &part)
{
    QString safe;
    safe.reserve(part.size());
    for (const QChar c : part) {
        const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\');
        safe.append(separator || c.category() == QChar::Other_Control ? QLatin1Char('_') : c);
    }
    safe.replace(QStringLiteral(".."), QStringLiteral("_"));
    // A lone dot names the folder itself, not a file in it (a picture address ending in "/.").
    if (safe == QLatin1String("."))
        return QStringLiteral("_");
    return safe;
}

QString PathInsideFolder(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty() || fileName.isEmpty())
        return {};
    const QString path = folder + QLatin1Char('/') + fileName;
    // Both resolved against the working folder, so a relative folder such as "." is judged like any other.
    QString root = QDir::cleanPath(QDir(folder).absolutePath());
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString resolved = QDir::cleanPath(root + fileName);
    if (!resolved.startsWith(root) || resolved.size() == root.size())
        return {};
    // cleanPath keeps what it cannot resolve: a ".." above the root ("/" + "/..") and a leading "//".
    if (resolved.mid(root.size()).split(QLatin1Char('/')).contains(QStringLiteral("..")) ||
        (resolved.startsWith(QLatin1String("//")) && !root.startsWith(QLatin1String("//"))))
        return {};
    return path;
}

bool WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace kelvane
