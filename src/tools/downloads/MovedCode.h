#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Description code prepared for the listing tool: slice addresses pointing at local files, and picture addresses
// replaced by short links so that another shop takes the pictures over.
namespace kelvane::moved_code {

// Every "images/" of the slice code pointing into the slice folder, as the listing tool reads local files.
QString LocalSliceCode(const QString &code, const QString &slicePrefix);
// "FILE:///" + the folder's path without its leading separator + the "images" folder, in native separators.
QString SlicePrefix(const QString &folder);

// The code with schemes written out and webp suffixes gone, as the move reads it.
QString NormalisedCode(const QString &code);
// Picture addresses of the code: sources first, then backgrounds.
QStringList PictureSources(const QString &text);
QStringList BackgroundAddresses(const QString &text);

// The body that asks the short-link service for a short link; the address travels form-encoded.
QByteArray ShortLinkRequest(const QString &address);
// The short link of the service's answer, empty when it holds none or holds something that is not one http(s)
// address without blanks, quotes or angle brackets (an error text, a page, markup).
QString ShortLinkInAnswer(const QString &answer);
// The text with the short link's leading "www." label dropped wherever it stands.
QString WithoutWwwLabel(const QString &text, const QString &shortLink);

// Percent-encodes a form value: UTF-8, every byte outside A-Z a-z 0-9 - . _ ~ as upper-case %XX.
QString FormValue(const QString &value);

}  // namespace kelvane::moved_code
