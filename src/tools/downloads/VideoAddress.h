#pragma once

#include <QString>

// The player address of an item's main video and the MP4 file the video cloud serves beside it.
namespace kelvane::video_address {

// An address without "http" gets it in front of every "//".
QString WithScheme(const QString &address);
// The MP4 form: every "e/1" as "e/6", every ".swf" as ".mp4".
QString Mp4Address(const QString &address);
// "淘宝视频" + the video id + ".mp4"; the id, taken from the address, names one file and nothing else.
QString FileName(const QString &address);

}  // namespace kelvane::video_address
