/*
 * Sets up the application's look and fills the AppHooks table that lower-level windows call into.
 * LoadSkin applies the Fusion style, the accent palette, a style sheet and the program icon.
 * InstallProgramHooks resets the hooks, then gives each window the application icon, finds the
 * main window to show or reveal, and ends the program. LoadSkin should run first, since applySkin
 * copies the icon it sets.
 */
#include "ProgramHooks.h"

#include "MainWindow.h"
#include "MainWindowLook.h"
#include "platform/AppHooks.h"

#include <QApplication>
#include <QStyleFactory>

namespace kelvane {

void LoadSkin(QApplication &app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setWindowIcon(look::ProgramIcon());
    QPalette palette = app.palette();
    palette.setColor(QPalette::Highlight, look::Accent);
    // The style sheet's hover colour matches look::Accent, so the button hover and highlight
    // agree.
    palette.setColor(QPalette::Link, QColor(0x2b, 0x6c, 0xd9));
    app.setPalette(palette);
    app.setStyleSheet(QStringLiteral(
        "QPushButton { padding: 4px 12px; border: 1px solid #d4d9e2; border-radius: 4px; background: #ffffff; }"
        "QPushButton:hover { border-color: #ff5a36; color: #ff5a36; }"
        "QPushButton:pressed { background: #fff1ed; }"
        "QPushButton:disabled { color: #a0a4ab; background: #f5f6f8; }"
        "QGroupBox { border: 1px solid #e1e5ec; border-radius: 4px; margin-top: 10px; padding-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: #555d6b; }"));
}

void InstallProgramHooks()
{
    AppHooks &hooks = Hooks();
    // Resetting to a fresh AppHooks drops any callbacks installed earlier before setting these.
    hooks = AppHooks{};
    hooks.applySkin = [](QWidget *window) { window->setWindowIcon(QApplication::windowIcon()); };
    hooks.showMainWindow = [] {
        // If no main window exists yet, both show hooks do nothing.
        if (MainWindow *main = MainWindow::instance())
            main->showCentred();
    };
    hooks.revealMainWindow = [] {
        if (MainWindow *main = MainWindow::instance())
            main->setVisible(true);
    };
    hooks.endProgram = [](int exitCode) {
        // Ending the program closes every tool window with it.
        QApplication::closeAllWindows();
        // exit() makes the event loop return exitCode from exec().
        QApplication::exit(exitCode);
    };
}

}  // namespace kelvane
