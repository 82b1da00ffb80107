#pragma once

#include "OnlineAddresses.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QSystemTrayIcon;
class QTabWidget;
class QWebEngineView;

namespace kelvane {

class PictureButton;
class ProgramMenu;
class ToolWindow;

// The launcher: six pages of tool tiles behind six category buttons, its own title area, the tray icon and
// the start-up checks of its first activation.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // The program runs the start-up checks when the window is first shown; the driver runs them on demand.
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

protected:
    void showEvent(QShowEvent *event) override;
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
    void toggleVisible();
    void endProgram();

    void installTray();
    void createStatisticsPage();
    void loadOnlinePages();
    void reloadBrowsers();

    bool m_startupOnFirstShow;
    bool m_shownOnce = false;
    bool m_startupRan = false;

    QTabWidget *m_pages = nullptr;
    QWidget *m_divider = nullptr;
    QWidget *m_announcementClip = nullptr;
    QWidget *m_homePage = nullptr;
    QLabel *m_hitCount = nullptr;
    QList<PictureButton *> m_categories;
    QList<PictureButton *> m_pageSelectors;
    ProgramMenu *m_menu = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    QWebEngineView *m_announcement = nullptr;
    QWebEngineView *m_banner = nullptr;
    QWebEngineView *m_statistics = nullptr;
    QHash<QString, QPointer<ToolWindow>> m_openTools;
    QPointer<QWidget> m_help;
};

}  // namespace kelvane
