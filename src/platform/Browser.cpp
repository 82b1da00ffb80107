/*
 * An existing absolute file path opens as a local file URL; anything else is read as an address.
 */
#include "Browser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace kelvane {

void QtBrowser::open(const QString &addressOrFile)
{
    const bool isFile = QFileInfo(addressOrFile).isAbsolute() && QFileInfo::exists(addressOrFile);
    QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(addressOrFile) : QUrl(addressOrFile));
}

}  // namespace kelvane
