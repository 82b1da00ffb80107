#include "ProgramSetup.h"

#include "ProgramHooks.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kelvane {

void SetUpProgram(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("kelvane"));
    QApplication::setOrganizationName(QStringLiteral("kelvane"));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    // No display name: the platform would append it to every window title, and titles are the captions.

    // The program speaks Chinese whatever the desktop's language, so its questions ("请点击‘确定’") match the
    // buttons under them.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);

    LoadSkin(app);
}

}  // namespace kelvane
