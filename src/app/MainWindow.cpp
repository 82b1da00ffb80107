/*
 * Builds and runs the frameless launcher window. The constructor lays out the tabbed tile pages,
 * the side panel of category buttons, the drawn title buttons and the bottom bar, then wires the
 * shared program menu to its actions. The tab bar is hidden, so pages change only through
 * setCurrentIndex calls from the category, page-selector and home buttons. The first paint
 * schedules the start-up checks and the hidden statistics box. The checks then chain network test,
 * tray, second-copy test, version fetch, hit-counter fetch and the two online boxes, and
 * m_startupFetches counts the fetches still out. Tool, help and settings windows are held by
 * guarded pointers, so a second request reuses a window that is still open.
 */
#include "MainWindow.h"

#include "HelpWindow.h"
#include "LauncherTable.h"
#include "MainWindowLook.h"
#include "NewVersionWindow.h"
#include "ProgramMenu.h"
#include "SettingsWindow.h"
#include "StartupChecks.h"
#include "StartupTrace.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "platform/AppHooks.h"
#include "platform/BackgroundCall.h"
#include "platform/BrowserBoxes.h"
#include "platform/RemoteTemplates.h"
#include "platform/Services.h"
#include "toolkit/Conventions.h"
#include "toolkit/PictureButton.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <string_view>

namespace kelvane {
namespace {

// Set by the constructor and cleared by the destructor only if it still points at the window being
// destroyed, so instance() never returns a destroyed window.
MainWindow *theMainWindow = nullptr;

// Left edges of the five tile columns and top edges of the three rows inside a page, indexed by a
// tile's 1-based column and row. Column 3, row 2 puts a 100-pixel tile at (252, 120), which leaves
// gaps of 19 pixels across and 5 pixels down.
constexpr int tileColumns[] = {14, 133, 252, 371, 490};
constexpr int tileRows[] = {15, 120, 225};

// Makes a label with no background of its own, in 12-pixel text of the given colour. adjustSize
// fits it to its current text, so a label filled later must be resized by its caller, as the hit
// count is. The parent owns the label.
QLabel *transparentLabel(const char *name, const QString &text, QWidget *parent, QPoint at, QColor colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(colour.name()));
    label->move(at);
    label->adjustSize();
    return label;
}

// A browser box whose frame and scroll bars fall outside its clipping parent; null without the web engine.
QWidget *browserBox(const char *name, QWidget *parent, const QRect &geometry)
{
    // Geometry is applied only when a box was created; every caller checks for null itself.
    QWidget *view = BrowserBoxes::Create(parent, QString::fromUtf8(name));
    if (view)
        view->setGeometry(geometry);
    return view;
}

// Shown in the banner and announcement boxes when the template server cannot be reached: it comes with the
// program, so it loads without a network.
QUrl unreachablePage() { return QUrl(QStringLiteral("qrc:/templates/ruanjian/2.2/lianjie_shibai.html")); }

// The setting is clamped to at least one second, so a zero or negative value still gives the
// fetches and page loads a non-zero limit.
int startupTimeoutSeconds()
{
    return int(std::max<qint64>(1, ProgramSettings().number(setting::StartupTimeoutSeconds)));
}

}  // namespace

// Pages are built first, then the side panel, title area and bottom bar, and siblings created
// later stack above earlier ones. The menu is created after the title buttons, which is fine
// because the menu button reads m_menu only when clicked.
MainWindow::MainWindow(bool startupOnFirstShow)
    : m_startupOnFirstShow(startupOnFirstShow)
{
    theMainWindow = this;
    StartupTrace::Mark("main window: start");
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Kelvane装修助手"));
    setWindowIcon(look::ProgramIcon());
    // The window draws its own title area (menu, minimise and close buttons), as its skin always did.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    // Every child geometry below is in fixed pixels for this 737 by 440 size.
    setFixedSize(737, 440);

    buildPages();
    StartupTrace::Mark("main window: launcher pages");
    buildSidePanel();
    buildTitleArea();
    buildBottomBar();
    m_menu = new ProgramMenu(this);
    StartupTrace::Mark("main window: built");
    connect(m_menu, &ProgramMenu::shareRequested, this, &MainWindow::openShare);
    connect(m_menu, &ProgramMenu::helpRequested, this, &MainWindow::openHelp);
    connect(m_menu, &ProgramMenu::settingsRequested, this, &MainWindow::openSettings);
    connect(m_menu, &ProgramMenu::siteRequested, this, &MainWindow::openSite);
    connect(m_menu, &ProgramMenu::showRequested, this, &MainWindow::showCentred);
    connect(m_menu, &ProgramMenu::hideRequested, this, &MainWindow::hideToTray);
    connect(m_menu, &ProgramMenu::exitRequested, this, &MainWindow::endProgram);
}

MainWindow::~MainWindow()
{
    if (m_tray)
        m_tray->hide();
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

MainWindow *MainWindow::instance() { return theMainWindow; }

void MainWindow::buildSidePanel()
{
    auto *panel = new look::PaintedPanel("图片框2", look::PaintSidePanel, this);
    panel->setGeometry(0, 0, 127, 440);

    // A picture without action under the logo.
    auto *idle = new PictureButton(
        "添加倒计时按钮1", QStringLiteral("Kelvane装修助手"), [](QPainter &, const QRectF &, auto) {}, panel);
    idle->setToolTip(QStringLiteral("Kelvane装修助手"));
    idle->setGeometry(0, 0, 127, 114);
    // It ignores the mouse, and the home button created next over the same rectangle stacks above
    // it, so clicks on the logo reach goHome.
    idle->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *home = new PictureButton("软件主界面按钮", QStringLiteral("软件主页"), look::LogoPainter(), panel);
    home->setGeometry(0, 0, 127, 114);
    home->setToolTip(QStringLiteral("软件主页"));
    connect(home, &QAbstractButton::clicked, this, &MainWindow::goHome);

    // Pairs a button's control name, text and pictogram with the MainWindow method its click runs.
    struct Category {
        const char *name;
        const char *text;
        Pictogram pictogram;
        void (MainWindow::*action)();
    };
    static const Category categories[] = {
        {"代码生成按钮", "代码生成", Pictogram::Code, &MainWindow::showCodePages},
        {"其他工具按钮", "其他工具", Pictogram::Tools, &MainWindow::showToolsPage},
        {"活动模块按钮", "活动模块", Pictogram::Gift, &MainWindow::showActivitiesPage},
        {"查看教程按钮", "查看教程", Pictogram::Book, &MainWindow::openTutorials},
        {"访问官网按钮", "访问官网", Pictogram::Globe, &MainWindow::openSite},
        {"官方店铺按钮", "官方店铺", Pictogram::Shop, &MainWindow::openShops},
    };
    // Buttons stack 36 pixels apart starting at y 114, so the six land at 114, 150, 186, 222, 258
    // and 294, and the last ends at 330.
    int y = 114;
    for (const Category &category : categories) {
        const QString text = QString::fromUtf8(category.text);
        auto *button = new PictureButton(category.name, text, look::CategoryPainter(text, category.pictogram), panel);
        button->setGeometry(0, y, 127, 36);
        button->setToolTip(text);
        // chooseCategory runs before the action, so the clicked button takes the selected look
        // even for the entries that only open a web address and leave the page unchanged. Only
        // goHome enables them all again.
        connect(button, &QAbstractButton::clicked, this, [this, button, action = category.action] {
            chooseCategory(button);
            (this->*action)();
        });
        m_categories.append(button);
        y += 36;
    }

    auto *help = new PictureButton("软件设置按钮", QStringLiteral("帮助说明"), look::HelpButtonPainter(), panel);
    help->setGeometry(96, 416, 12, 12);
    help->setToolTip(QStringLiteral("帮助说明"));
    connect(help, &QAbstractButton::clicked, this, &MainWindow::openHelp);

    const QColor versionColour(0x9a, 0xa7, 0xb8);
    transparentLabel("当前版本标签", QStringLiteral("版本号"), panel, {18, 413}, versionColour);
    transparentLabel("当前版本数标签", QStringLiteral("2.2"), panel, {59, 413}, versionColour);
}

void MainWindow::buildTitleArea()
{
    // The announcement box is later placed inside this 350 by 18 strip at a negative offset, so
    // the strip crops the box's frame and scroll bars.
    m_announcementClip = new QWidget(this);
    m_announcementClip->setObjectName(QStringLiteral("外形框1"));
    m_announcementClip->setGeometry(136, 11, 350, 18);

    struct TitleButton {
        const char *name;
        const char *tip;
        Pictogram pictogram;
        int x;
    };
    static const TitleButton buttons[] = {
        {"菜单按钮", "菜单", Pictogram::Menu, 671},
        {"最小化按钮", "最小化", Pictogram::Minimise, 691},
        {"关闭软件按钮", "关闭软件", Pictogram::Close, 711},
    };
    // Buttons sit 20 pixels apart at x 671, 691 and 711. The pictogram decides each button's
    // action, and only the close button gets the danger colours.
    for (const TitleButton &spec : buttons) {
        const QString tip = QString::fromUtf8(spec.tip);
        auto *button = new PictureButton(
            spec.name, tip, look::TitleButtonPainter(spec.pictogram, spec.pictogram == Pictogram::Close), this);
        button->setGeometry(spec.x, 8, 15, 15);
        button->setToolTip(tip);
        if (spec.pictogram == Pictogram::Menu) {
            connect(button, &QAbstractButton::clicked, this, [this, button] {
                // Under the button: window left + button left, window top + button top + button height.
                m_menu->popup(mapToGlobal(QPoint(button->x(), button->y() + button->height())));
            });
        } else if (spec.pictogram == Pictogram::Minimise) {
            connect(button, &QAbstractButton::clicked, this, &QWidget::showMinimized);
        } else {
            // The close button ends the program at once, without the question that closeEvent
            // asks.
            connect(button, &QAbstractButton::clicked, this, &MainWindow::endProgram);
        }
    }
}

void MainWindow::buildPages()
{
    // Fills the area right of the side panel and under the title. With the tab bar hidden, only
    // setCurrentIndex changes the page.
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("高级选择夹1"));
    m_pages->setGeometry(127, 37, 610, 400);
    m_pages->tabBar()->hide();
    m_pages->setDocumentMode(true);
    m_pages->setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0; }"));

    // Tab order is 0 home, 1 to 3 code pages, 4 tools, 5 activities. showCodePage, showToolsPage
    // and showActivitiesPage rely on this order, and a tile's page number indexes this list
    // directly.
    static const char *const titles[] = {"软件主页", "代码生成1", "代码生成2", "代码生成3", "高级工具", "活动模块"};
    QList<QWidget *> pages;
    for (const char *title : titles) {
        auto *page = new QWidget;
        page->setAutoFillBackground(true);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, look::PageBackground);
        page->setPalette(palette);
        m_pages->addTab(page, QString::fromUtf8(title));
        pages.append(page);
    }
    m_homePage = pages[0];

    // Counts the tiles placed so far on each page. operator[] starts a new page at 0, so colours
    // run through the palette per page: the third tile on page 2 gets TileColour(2).
    QHash<int, int> tilesOnPage;
    for (const LauncherTile &tile : LauncherTiles()) {
        const QString shortName = QString::fromUtf8(tile.shortName);
        const QColor colour = look::TileColour(tilesOnPage[tile.page]++);
        auto *button = new PictureButton(tile.control, shortName, look::TilePainter(shortName, tile.pictogram, colour),
                                         pages[tile.page]);
        // The message board's tile has always sat one pixel further right.
        const int x = std::string_view(tile.control) == "淘宝留言板按钮" ? 491 : tileColumns[tile.column - 1];
        button->setGeometry(x, tileRows[tile.row - 1], 100, 100);
        // A tile without a tool keeps its normal look and a tool tip but gets no click handler.
        if (!tile.tool) {
            button->setToolTip(shortName);
            continue;
        }
        const QString tool = QString::fromLatin1(tile.tool);
        // A tool the registry lacks gives a disabled tile, which TilePainter draws greyed.
        if (!HasTool(tool)) {
            button->setEnabled(false);
            button->setToolTip(QStringLiteral("即将推出"));
            continue;
        }
        button->setToolTip(shortName);
        // The tool name is copied into the handler, so each tile opens its own tool.
        connect(button, &QAbstractButton::clicked, this, [this, tool] { openTool(tool); });
    }

    // Three selectors for the code pages, placed 32 pixels apart at x 392, 424 and 456. Selector n
    // shows tab n, which is code page n.
    for (int number = 1; number <= 3; ++number) {
        static const char *const names[] = {"第一页按钮", "第二页按钮", "第三页按钮"};
        auto *selector = new PictureButton(names[number - 1], QStringLiteral("第%1页").arg(number),
                                           look::PageSelectorPainter(number), this);
        selector->setGeometry(392 + (number - 1) * 32, 381, 18, 18);
        selector->setToolTip(QStringLiteral("第%1页").arg(number));
        connect(selector, &QAbstractButton::clicked, this, [this, number] { showCodePage(number); });
        m_pageSelectors.append(selector);
    }

    // The divider starts one pixel above the tab area and is hidden on the home page; the
    // page-showing methods show and raise it.
    m_divider = new look::PaintedPanel("分割线图片框", look::PaintDivider, this);
    m_divider->setGeometry(127, 36, 610, 10);
    m_divider->hide();
    // The selectors start hidden because the home page shows first.
    setPageSelectorsVisible(false);
}

void MainWindow::buildBottomBar()
{
    auto *bar = new look::PaintedPanel("分割线图片框1", look::PaintBottomBar, this);
    bar->setGeometry(127, 415, 610, 40);
    transparentLabel("最新版本标签", QStringLiteral("最新版本"), bar, {8, 6}, look::MutedText);
    transparentLabel("最新版本数标签1", QString(), bar, {62, 6}, look::MutedText);
    transparentLabel("使用次数标签", QStringLiteral("使用次数："), bar, {480, 5}, look::MutedText);
    // m_hitCount is the only label kept; its text comes from the hit-counter fetch in
    // continueAfterVersionCheck.
    m_hitCount = transparentLabel("使用次数值标签", QString(), bar, {539, 5}, look::Accent);
    // The count comes from an outside page: shown as text, never as markup.
    m_hitCount->setTextFormat(Qt::PlainText);
    // Widened after adjustSize sized it for empty text, so a count up to 70 pixels wide shows in
    // full.
    m_hitCount->resize(70, 16);
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // White everywhere, then the page background under the tab area, so the title strip stays
    // white.
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(127, 37, 610, 403), look::PageBackground);
    // Runs once because the flag is set first. After the early return below, neither deferred step
    // is ever scheduled from here.
    if (!m_paintedOnce) {
        m_paintedOnce = true;
        StartupTrace::FirstPaint();
        if (StartupTrace::EndsAtFirstPaint())
            return;
        // The start-up checks and the browser boxes (which load the web engine) come once the window stands
        // painted, so that the seller sees it at once.
        if (m_startupOnFirstShow)
            QTimer::singleShot(0, this, &MainWindow::runStartupChecks);
        // A zero-delay timer lets this paint finish first. The statistics box is requested after
        // the first paint whether or not the start-up checks run from here.
        QTimer::singleShot(0, this, [this] { BrowserBoxes::WhenAllowed(this, [this] { createStatisticsPage(); }); });
    }
}

void MainWindow::setPageSelectorsVisible(bool visible)
{
    // raise keeps the selectors stacked above the tab widget that lies under them.
    for (PictureButton *selector : std::as_const(m_pageSelectors)) {
        selector->setVisible(visible);
        selector->raise();
    }
}

void MainWindow::chooseCategory(PictureButton *category)
{
    // The current category's button is disabled: that is its selected look.
    for (PictureButton *button : std::as_const(m_categories))
        button->setEnabled(button != category);
}

void MainWindow::showCodePages()
{
    // Code page 1 shows first, which also marks selector 1 as current.
    showCodePage(1);
    setPageSelectorsVisible(true);
    m_divider->show();
    m_divider->raise();
}

void MainWindow::showToolsPage()
{
    m_pages->setCurrentIndex(4);
    setPageSelectorsVisible(false);
    m_divider->show();
    m_divider->raise();
}

void MainWindow::showActivitiesPage()
{
    m_pages->setCurrentIndex(5);
    setPageSelectorsVisible(false);
    m_divider->show();
    m_divider->raise();
}

void MainWindow::openTutorials() { OpenAddress(SiteAddress(QStringLiteral("forum-56-1.html"))); }

void MainWindow::openSite() { OpenAddress(SiteAddress()); }

void MainWindow::openShops()
{
    const QStringList shops = ShopAddresses();
    OpenAddress(shops.value(0));
    if (shops.size() > 1)
        OpenAddress(shops.value(1));
}

void MainWindow::showCodePage(int page)
{
    // page is 1 to 3 here and doubles as the tab index. The selector whose number matches is
    // disabled, its selected look, so page 2 disables the second selector and enables the others.
    m_pages->setCurrentIndex(page);
    for (int i = 0; i < m_pageSelectors.size(); ++i)
        m_pageSelectors[i]->setEnabled(i + 1 != page);
}

void MainWindow::goHome()
{
    // Returns the launcher to its first state: every category enabled, the home tab shown, no
    // selectors or divider, and both online boxes reloaded.
    setPageSelectorsVisible(false);
    for (PictureButton *button : std::as_const(m_categories))
        button->setEnabled(true);
    m_pages->setCurrentIndex(0);
    m_divider->hide();
    reloadBrowsers();
}

void MainWindow::openTool(const QString &name)
{
    // A second click brings the open window to the front instead of opening a twin of it.
    if (ToolWindow *open = m_openTools.value(name)) {
        if (open->isMinimized())
            open->showNormal();
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // If CreateTool returns null, nothing is stored or shown. Otherwise the new window replaces
    // any stale entry under the same name.
    if (ToolWindow *tool = CreateTool(name)) {
        m_openTools.insert(name, tool);
        tool->show();
    }
}

// The share address is built from the service and that service's saved settings.
void MainWindow::openShare(ShareService service) { OpenAddress(ShareAddress(service, ShareSettingsFor(service))); }

void MainWindow::openHelp()
{
    // m_help turns null once the help window is destroyed, so the next request creates a new one;
    // while it exists it is only shown and raised.
    if (m_help) {
        m_help->show();
        m_help->raise();
        m_help->activateWindow();
        return;
    }
    auto *help = new HelpWindow;
    m_help = help;
    help->show();
}

void MainWindow::openSettings()
{
    // One settings window at a time: two would overwrite each other's file.
    if (m_settings) {
        m_settings->show();
        m_settings->raise();
        m_settings->activateWindow();
        return;
    }
    auto *settings = new SettingsWindow;
    m_settings = settings;
    // A new template server address takes effect at once in the two online boxes too.
    connect(settings, &SettingsWindow::saved, this, [this] {
        // loadOnlinePages would also create the boxes, so it runs only when at least one already
        // exists, and creating them is left to the start-up path.
        if (m_banner || m_announcement)
            loadOnlinePages();
    });
    settings->show();
}

void MainWindow::showCentred()
{
    setVisible(true);
    if (isMinimized() || isMaximized())
        showNormal();
    // The window goes to the integer halves of the free space: on a 1920 by 1080 screen it lands
    // at (591, 320).
    const QSize screen = Services::system().screenSize();
    const QPoint centred((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    // Moves only when the window is not already centred.
    if (pos() != centred)
        move(centred);
}

void MainWindow::hideToTray()
{
    // Without a tray icon nothing could bring a hidden window back, and a new start is refused as a second
    // copy: the window goes to the task bar instead.
    if (m_tray && m_tray->isVisible())
        hide();
    else
        showMinimized();
}

void MainWindow::toggleVisible()
{
    // Reached by a click on the tray icon: shows and centres a hidden window, and hides a visible
    // one.
    if (isVisible())
        hide();
    else
        showCentred();
}

void MainWindow::endProgram()
{
    // Every exit in this file goes through here: the close button, the menu, a failed start-up
    // check and an accepted close.
    if (m_tray)
        m_tray->hide();
    EndProgram(0);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // While the program is ending, the close is accepted without the question.
    if (IsProgramEnding()) {
        event->accept();
        return;
    }
    const MessageAnswer answer =
        Services::messages().show({QStringLiteral("关闭软件，请点击‘确定’\r\n\r\n继续使用，请点击‘取消’"),
                                   QStringLiteral("是否退出软件？"), MessageIcon::Question, MessageButtons::OkCancel});
    // Any answer other than Ok keeps the window open.
    if (answer != MessageAnswer::Ok) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    // The window has no system frame: dragging its background moves it.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void MainWindow::installTray()
{
    // Installs at most once per window, and not at all where the desktop has no tray, in which
    // case hideToTray falls back to minimising.
    if (m_tray || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = new QSystemTrayIcon(look::ProgramIcon(), this);
    m_tray->setToolTip(QStringLiteral("Kelvane装修助手！"));
    // The tray's context menu is the same ProgramMenu that the title menu button pops up.
    m_tray->setContextMenu(m_menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            toggleVisible();
    });
    m_tray->show();
}

void MainWindow::runStartupChecks()
{
    // The first-paint timer and a direct call through Q_INVOKABLE can both reach here; the flag
    // lets the checks run once.
    if (m_startupRan)
        return;
    m_startupRan = true;

    // The checks stop at the first one that ends the program.
    if (Services::system().isOffline()) {
        Services::messages().show({QStringLiteral("请联网再使用本软件！\r\n谢谢合作！"),
                                   QStringLiteral("网络未连接！请检查..."), MessageIcon::Exclamation});
        endProgram();
        return;
    }

    installTray();

    // AnotherCopyRuns compares the names of the running executables with this program's own name.
    if (AnotherCopyRuns(Services::system().runningExecutableNames(), Services::system().ownExecutableName())) {
        activateWindow();
        Services::messages().show({QStringLiteral("该程序已经运行,请勿重复运行!"), QStringLiteral("警告！")});
        showCentred();
        endProgram();
        return;
    }

    // The launcher is put on its home page before the fetches start.
    setPageSelectorsVisible(false);
    m_pages->setCurrentIndex(0);
    m_divider->hide();

    // The start-up fetches run beside the window, which stays in use, and give up after a short time of their
    // own: a stalled server must not freeze a window that has just opened.
    const int timeout = startupTimeoutSeconds();
    // Raised before each fetch starts and lowered in its result handler; isStartingUp reports true
    // while any fetch is out.
    ++m_startupFetches;
    BackgroundCall::start(
        this,
        [timeout] { return FetchRemoteTemplateWithin(QStringLiteral("2.2"), QStringLiteral("banben.txt"), timeout); },
        [this](const QString &versionFile) {
            --m_startupFetches;
            continueAfterVersionCheck(versionFile);
        });
}

void MainWindow::continueAfterVersionCheck(const QString &versionFile)
{
    // Any text at all in the version file, even a line break, means this version has been superseded.
    if (!versionFile.isEmpty()) {
        // exec shows the notice modally and returns only when it closes; the program then ends.
        NewVersionWindow notice(this);
        notice.exec();
        endProgram();
        return;
    }

    const int timeout = startupTimeoutSeconds();
    // The address and timeout are captured by value, so the background work reads no settings of
    // its own.
    const QString counterUrl = ProgramSettings().text(setting::HitCounterUrl);
    ++m_startupFetches;
    BackgroundCall::start(
        this,
        [counterUrl, timeout] {
            HttpCall call;
            call.url = counterUrl;
            call.timeoutSeconds = timeout;
            // The raw body is decoded to text here, and HitCountFrom extracts the count when the
            // result arrives.
            return DecodeIncoming(Services::http().fetch(call).body);
        },
        [this](const QString &counterPage) {
            --m_startupFetches;
            m_hitCount->setText(HitCountFrom(counterPage));
        });

    reloadBrowsers();
    // The two pages load a moment later, so the window is in use before they arrive.
    QTimer::singleShot(500, this, [this] { BrowserBoxes::WhenAllowed(this, [this] { loadOnlinePages(); }); });
}

void MainWindow::createStatisticsPage()
{
    // Created at most once. Without the web engine browserBox returns null and nothing more
    // happens.
    if (m_statistics)
        return;
    m_statistics = browserBox("超文本浏览框1", this, {576, 8, 48, 24});
    if (!m_statistics)
        return;
    // The 48 by 24 box stays hidden; only its navigation matters.
    m_statistics->hide();
    BrowserBoxes::Navigate(m_statistics, TemplateServerAddress(QStringLiteral("2.2"), QStringLiteral("tongji.php")));
}

void MainWindow::loadOnlinePages()
{
    // Each box is created only on the first call. Later calls, such as those after settings are
    // saved, navigate the existing boxes again with the current server address.
    if (!m_banner) {
        // Negative offsets push frame and scroll bars outside the parent: the banner starts 12
        // pixels up and left of the home page, the announcement 8 left and 13 up inside its strip.
        m_banner = browserBox("轮播首焦_超文本浏览框", m_homePage, {-12, -12, 645, 415});
        if (m_banner)
            m_banner->show();
    }
    if (!m_announcement) {
        m_announcement = browserBox("公告文本滚动_超文本浏览框", m_announcementClip, {-8, -13, 384, 42});
        if (m_announcement)
            m_announcement->show();
    }
    // The start-up timeout is for the whole page: a server that takes the connection and never answers would
    // otherwise leave both boxes blank for minutes.
    const int timeoutMs = startupTimeoutSeconds() * 1000;
    BrowserBoxes::Navigate(m_banner, TemplateServerAddress(QStringLiteral("2.2"), QStringLiteral("lunbo_shoujiao/")),
                           unreachablePage(), timeoutMs);
    BrowserBoxes::Navigate(m_announcement, TemplateServerAddress(QStringLiteral("2.2"), QStringLiteral("gonggao.html")),
                           unreachablePage(), timeoutMs);
    // A box that fell back tries its page again now and then, so the pages come back with the network or the
    // server without a restart.
    if (!m_onlineRetry) {
        m_onlineRetry = new QTimer(this);
        m_onlineRetry->setInterval(OnlineRetryMs);
        connect(m_onlineRetry, &QTimer::timeout, this, [this] {
            for (QWidget *view : {m_announcement, m_banner}) {
                if (BrowserBoxes::ShowsFallback(view))
                    BrowserBoxes::Reload(view);
            }
        });
        m_onlineRetry->start();
    }
}

void MainWindow::reloadBrowsers()
{
    // Reloads both boxes whether or not they exist yet; goHome and the version check call it.
    for (QWidget *view : {m_announcement, m_banner})
        BrowserBoxes::Reload(view);
}

}  // namespace kelvane
