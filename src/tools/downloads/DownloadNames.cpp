/*
 * Builds the number suffix and the extension that picture file names end with.
 */
#include "DownloadNames.h"

#include "core/FolderFiles.h"
#include "core/TextSearch.h"

namespace kelvane::downloads {

// For example, 3 gives "_03".
QString NumberSuffix(int number) { return QStringLiteral("_0") + QString::number(number); }

QString ExtensionOf(const QString &address)
{
    // Whatever follows the last dot is kept: "a.jpg?x=1" gives ".jpg?x=1" once made safe.
    return QLatin1Char('.') + SafeNamePart(TextAfterLast(address, QStringLiteral(".")));
}

}  // namespace kelvane::downloads
