#pragma once

#include "LoopbackServer.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kelvane::testing {

// The marketplaces as the tests see them: a loopback server that the program uses as its HTTP proxy, answering
// every http address from tests/data/marketplace/<host>/<path>, so pages and pictures keep their real
// addresses and the hosts keep their default settings. Nothing reaches the internet.
class MarketplaceServer {
public:
    MarketplaceServer();

    LoopbackServer &server() { return m_server; }

    // "--settings FILE" for kelvane-cli, with the proxy and any further "Key=Value" lines.
    QStringList settingsArguments(const QStringList &extraLines = {});
    // The addresses asked for so far, in order.
    QStringList requestedAddresses() const;

    static QString fixturePath(const QString &relative);
    static QByteArray fixtureBytes(const QString &relative);

private:
    LoopbackServer m_server;
    QTemporaryDir m_settingsDir;
    int m_settingsFiles = 0;
};

// Every file under folder, by its path relative to the folder, with its bytes.
QMap<QString, QByteArray> FilesUnder(const QString &folder);

}  // namespace kelvane::testing
