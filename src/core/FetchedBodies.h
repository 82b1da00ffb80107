#pragma once

#include <QByteArray>
#include <QString>

// What an outside server answered, checked for being what was asked for. Servers answer a missing file, a
// login wall or a maintenance notice with a page and status 200, so the status alone says little.
namespace kelvane {

// A Content-Type that announces a page or other text (text/…, …html…, …xml…): never a video or a picture.
bool IsPageContentType(const QByteArray &contentType);

// A body that starts as markup does (after blanks and a byte-order mark: "<" and a letter, "!" or "?"), or names
// html, head or body within its first kilobyte.
bool LooksLikePage(const QString &text);
// The same for the first bytes of a binary body.
bool LooksLikePage(const QByteArray &head);

// Text that came out of the wrong character set or out of bytes that are no text: it holds the replacement
// character or a control character other than tab, line feed and carriage return.
bool HasUndecodableText(const QString &text);

}  // namespace kelvane
