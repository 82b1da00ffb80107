/*
 * Wraps a LoopbackServer that serves the marketplace fixtures as an HTTP proxy, and writes the
 * settings files that point kelvane-cli at it. Each settingsArguments call writes a fresh numbered
 * file in a temporary folder, so files given to earlier runs stay unchanged.
 */
#include "MarketplaceServer.h"

#include "CliRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace kelvane::testing {

MarketplaceServer::MarketplaceServer() { m_server.serveFolder(fixturePath(QString())); }

QStringList MarketplaceServer::settingsArguments(const QStringList &extraLines)
{
    const QString proxy = m_server.baseUrl().mid(QStringLiteral("http://").size());
    // The first call writes kelvane1.conf, the next kelvane2.conf.
    const QString path =
        WriteSettingsFile(m_settingsDir.path(), QStringList{QStringLiteral("HttpProxy=") + proxy} + extraLines,
                          QStringLiteral("kelvane%1.conf").arg(++m_settingsFiles));
    return {QStringLiteral("--settings"), path};
}

QStringList MarketplaceServer::requestedAddresses() const
{
    QStringList addresses;
    for (const LoopbackServer::Request &request : m_server.requests())
        addresses.append(QString::fromUtf8(request.target));
    return addresses;
}

QString MarketplaceServer::fixturePath(const QString &relative)
{
    return QStringLiteral(KELVANE_SOURCE_DIR "/tests/data/marketplace/") + relative;
}

QByteArray MarketplaceServer::fixtureBytes(const QString &relative)
{
    QFile file(fixturePath(relative));
    // A missing or unreadable fixture gives empty bytes, just as an empty file does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> FilesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    // Hidden and system files from every subfolder are included, keyed by '/'-separated relative
    // paths such as "sub/a.png"; an unreadable file maps to empty bytes.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(root.relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

}  // namespace kelvane::testing
