#pragma once

#include <QByteArray>
#include <QString>

namespace kelvane {

// Bytes that come into the program (template server, marketplace pages, INI files): the charset that the
// Content-Type names; otherwise UTF-8 when the bytes are valid UTF-8; otherwise GB18030, a superset of GBK.
QString DecodeIncoming(const QByteArray &bytes, const QByteArray &contentType = {});

// Bytes for files that are GBK by definition: GB18030 writes GBK characters as GBK bytes and loses no other.
QByteArray EncodeGbk(const QString &text);

// How many bytes the text takes in a GBK file.
qsizetype GbkByteCount(const QString &text);

// The longest leading part of the text that fits in maxBytes GBK bytes, never splitting a character.
QString TruncateToGbkBytes(const QString &text, qsizetype maxBytes);

}  // namespace kelvane
