#pragma once

#include <QString>

// Pieces of the file names the download tools give their pictures.
namespace kelvane::downloads {

// "_0" followed by the number, also for 10 and above: the tenth picture's name ends in "_010".
QString NumberSuffix(int number);

// "." followed by what comes after the address's last dot ("jpg", "png", …; nothing for an address without
// a dot), made safe to stand in a file name.
QString ExtensionOf(const QString &address);

}  // namespace kelvane::downloads
