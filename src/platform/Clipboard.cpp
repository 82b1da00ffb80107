/*
 * Routes the Clipboard interface to the Qt application clipboard, writing and reading its plain
 * text.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kelvane {

void QtClipboard::setText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

QString QtClipboard::text() const { return QGuiApplication::clipboard()->text(); }

}  // namespace kelvane
