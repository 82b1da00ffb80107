/*
 * Reads a file of the built-in template pack from Qt resources, as raw bytes or as decoded text.
 */
#include "PackFiles.h"

#include "core/TextCodec.h"

#include <QFile>

namespace kelvane::testing {

QByteArray PackBytes(const QString &path)
{
    QFile built(QStringLiteral(":/templates/") + path);
    return built.open(QIODevice::ReadOnly) ? built.readAll() : QByteArray();
}

QString PackText(const QString &path) { return DecodeIncoming(PackBytes(path)); }

}  // namespace kelvane::testing
