#pragma once

#include <QByteArray>
#include <QString>

// Files that a tool writes into a folder the user chose, under names partly taken from outside (a page, a
// link, pasted code). Such a name must never lead out of the folder.
namespace kelvane {

// A piece of a file name taken from outside: every "/", "\", ".." and control character, and a lone ".", becomes
// "_", so the piece can name nothing but one file in the folder.
QString SafeNamePart(const QString &part);

// folder + "/" + fileName, or the empty text when that path, once "." and ".." are resolved, would not lie
// inside the folder (a name that climbs out, names the folder itself, or is empty).
QString PathInsideFolder(const QString &folder, const QString &fileName);

// Writes the bytes as the whole file, creating or replacing it in one step: a failed write leaves any earlier
// file as it was. False when the file could not be written.
bool WriteWholeFile(const QString &path, const QByteArray &bytes);

}  // namespace kelvane
