#include "Folders.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace kelvane {

QString QtFolders::desktop() const { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

QString QtFolders::data() const
{
    // The generic location (honouring XDG_DATA_HOME) plus our own folder, as for the settings:
    // AppLocalDataLocation would add the organisation and the application name a second time.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kelvane");
    QDir().mkpath(folder);
    TakeOverEarlierData(folder);
    return folder;
}

void TakeOverEarlierData(const QString &folder)
{
    // Earlier versions kept their data one level deeper (kelvane/kelvane). The saved inputs move up once, whole
    // (a rename inside one folder); a folder that already has its own is left as it is.
    const QDir dir(folder);
    const QString saved = QStringLiteral("数据保存");
    const QString earlier = QStringLiteral("kelvane/") + saved;
    if (dir.exists(earlier) && !dir.exists(saved))
        QDir(folder).rename(earlier, saved);
}

QString QtFolders::pick(const QString &title)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, desktop()).trimmed();
}

}  // namespace kelvane
