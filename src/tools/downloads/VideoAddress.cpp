/*
 * Rewrites an item video's player address by plain text replacement: it adds a scheme, turns the
 * swf form into the MP4 form, and cuts a file name from between "t/1/" and ".swf".
 */
#include "VideoAddress.h"

#include "core/FolderFiles.h"
#include "core/TextSearch.h"

namespace kelvane::video_address {

QString WithScheme(const QString &address)
{
    if (address.contains(QStringLiteral("http")))
        return address;
    return ReplaceAll(address, QStringLiteral("//"), QStringLiteral("http://"));
}

QString Mp4Address(const QString &address)
{
    // For example, ".../e/1/t/1/abc.swf" becomes ".../e/6/t/1/abc.mp4", and "t/1" is left
    // untouched.
    return ReplaceAll(ReplaceAll(address, QStringLiteral("e/1"), QStringLiteral("e/6")), QStringLiteral(".swf"),
                      QStringLiteral(".mp4"));
}

QString FileName(const QString &address)
{
    return QStringLiteral("淘宝视频") +
           SafeNamePart(TextBetween(address, QStringLiteral("t/1/"), QStringLiteral(".swf"))) + QStringLiteral(".mp4");
}

}  // namespace kelvane::video_address
