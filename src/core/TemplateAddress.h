#pragma once

#include <QString>
#include <QUrl>

namespace kelvane {

// Where <base>/ruanjian/<folder>/<file> lives for a TemplateServer setting: an http(s) base, a file:// base,
// a folder path, or (empty) the pack built into the program. On local sources a folder address ("x/")
// means the folder's index.html, as a web server would serve it.
QUrl TemplateAddress(const QString &serverBase, const QString &folder, const QString &file);

// The path of a qrc: or file: address for QFile, or empty when the address must be fetched over the network.
QString LocalPathOf(const QUrl &address);

}  // namespace kelvane
