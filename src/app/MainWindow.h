#pragma once

#include "OnlineAddresses.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QSystemTrayIcon;
class QTabWidget;

class QTimer;

namespace kelvane {

class PictureButton;
class ProgramMenu;
class ToolWindow;

// The launcher: six pages of tool tiles behind six category buttons, its own title area, the tray icon and
// the start-up checks of its first activation.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // The program runs the start-up checks once the window has first painted; the driver runs them on demand.
    explicit MainWindow(bool startupOnFirstShow = false);
    ~MainWindow() override;

    // The one main window, or nullptr when none exists.
    static MainWindow *instance();

    // ShowMainWindow(): visible, restored and centred on the screen, without being activated.
    void showCentred();
    // "隐藏软件": into the tray where there is one, else minimised.
    void hideToTray();

    // The start-up checks: network, tray icon, second copy, version file, then the online parts.
    Q_INVOKABLE void runStartupChecks();
    // True while the start-up fetches (version file, hit counter) are still out.
    Q_INVOKABLE bool isStartingUp() const { return m_startupFetches > 0; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildSidePanel();
    void buildTitleArea();
    void buildPages();
    void buildBottomBar();

    void chooseCategory(PictureButton *category);
    void showCodePages();
    void showToolsPage();
    void showActivitiesPage();
    void openTutorials();
    void openSite();
    void openShops();
    void showCodePage(int page);
    void goHome();
    void setPageSelectorsVisible(bool visible);
    void openTool(const QString &name);
    void openShare(ShareService service);
    void openHelp();
    void openSettings();
    void toggleVisible();
    void endProgram();

    void installTray();
    void continueAfterVersionCheck(const QString &versionFile);
    void createStatisticsPage();
    void loadOnlinePages();
    void reloadBrowsers();

    // How often a box showing the "cannot connect" page tries its own page again.
    static constexpr int OnlineRetryMs = 30000;
    QTimer *m_onlineRetry = nullptr;
    bool m_startupOnFirstShow;
    bool m_paintedOnce = false;
    bool m_startupRan = false;
    int m_startupFetches = 0;

    QTabWidget *m_pages = nullptr;
    QWidget *m_divider = nullptr;
    QWidget *m_announcementClip = nullptr;
    QWidget *m_homePage = nullptr;
    QLabel *m_hitCount = nullptr;
    QList<PictureButton *> m_categories;
    QList<PictureButton *> m_pageSelectors;
    ProgramMenu *m_menu = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    // Browser boxes, created on demand (BrowserBoxes); null until then or when the web engine is missing.
    QWidget *m_announcement = nullptr;
    QWidget *m_banner = nullptr;
    QWidget *m_statistics = nullptr;
    QHash<QString, QPointer<ToolWindow>> m_openTools;
    QPointer<QWidget> m_help;
    QPointer<QWidget> m_settings;
};

}  // namespace kelvane
