/*
 * Turns a TemplateServer value plus a template's folder and file into one address, choosing by the
 * base's scheme, and maps local addresses back to paths QFile can open.
 */
#include "TemplateAddress.h"

#include <QDir>

namespace kelvane {
namespace {

QString relativePath(const QString &folder, const QString &file, bool local)
{
    // An empty file, or one ending in "/", leaves a folder address; only local sources then add
    // index.html.
    QString path = QStringLiteral("ruanjian/") + folder + QLatin1Char('/') + file;
    if (local && (path.endsWith(QLatin1Char('/'))))
        path += QStringLiteral("index.html");
    return path;
}

QString withoutTrailingSlashes(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

}  // namespace

QUrl TemplateAddress(const QString &serverBase, const QString &folder, const QString &file)
{
    const QString base = serverBase.trimmed();
    if (base.isEmpty())
        return QUrl(QStringLiteral("qrc:/templates/") + relativePath(folder, file, true));

    const QString lower = base.toLower();
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")))
        return QUrl(withoutTrailingSlashes(base) + QLatin1Char('/') + relativePath(folder, file, false));
    if (lower.startsWith(QLatin1String("qrc:")))
        return QUrl(withoutTrailingSlashes(base) + QLatin1Char('/') + relativePath(folder, file, true));

    // A base without a known scheme is a folder path; a file: base is first turned into a local
    // path.
    const QString root = lower.startsWith(QLatin1String("file:")) ? QUrl(base).toLocalFile() : base;
    return QUrl::fromLocalFile(withoutTrailingSlashes(QDir::fromNativeSeparators(root)) + QLatin1Char('/') +
                               relativePath(folder, file, true));
}

QString LocalPathOf(const QUrl &address)
{
    // qrc:/templates/x becomes :/templates/x, the form QFile uses for resources.
    if (address.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + address.path();
    if (address.isLocalFile())
        return address.toLocalFile();
    return {};
}

}  // namespace kelvane
