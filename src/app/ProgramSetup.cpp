#include "ProgramSetup.h"

#include "ProgramHooks.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

namespace kelvane {

void SetUpProgram(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("kelvane"));
    QApplication::setOrganizationName(QStringLiteral("kelvane"));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    // Names the installed desktop entry, so that desktops match the windows with it (Wayland has no WM class).
    QGuiApplication::setDesktopFileName(QStringLiteral(KELVANE_APP_ID));
    // No display name: the platform would append it to every window title, and titles are the captions.

    // The program speaks Chinese whatever the desktop's language, so its questions ("请点击‘确定’") match the
    // buttons under them.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);

    LoadSkin(app);
    QuietWebEngine();
}

void QuietWebEngine()
{
    // The web engine's start-up report (GL and surface types) and the preview pages' console lines are for the
    // engine's developers, not a seller's terminal. QT_LOGGING_RULES and QTWEBENGINE_CHROMIUM_FLAGS, when the
    // caller sets them, still win.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\n"
                                                    "qt.webenginecontext.debug=false\n"
                                                    "js.info=false\n"
                                                    "js.warning=false\n"));
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--log-level=3");
}

}  // namespace kelvane
