#include "Folders.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace kelvane {

QString QtFolders::desktop() const { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

QString QtFolders::data() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QString QtFolders::pick(const QString &title)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, desktop()).trimmed();
}

}  // namespace kelvane
