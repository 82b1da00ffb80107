#include "Driver.h"

#include "UserActions.h"
#include "app/AppWindows.h"
#include "app/MainWindow.h"
#include "app/ProgramHooks.h"
#include "core/Settings.h"
#include "platform/AppHooks.h"
#include "platform/BrowserBoxes.h"
#include "platform/doubles/RecordingServices.h"
#include "toolkit/ColorPickerButton.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace kelvane {
namespace {

QString iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QStringLiteral("information");
    case MessageIcon::Exclamation:
        return QStringLiteral("exclamation");
    case MessageIcon::Question:
        return QStringLiteral("question");
    case MessageIcon::Error:
        return QStringLiteral("error");
    case MessageIcon::None:
        break;
    }
    return QStringLiteral("none");
}

QJsonArray buttonNames(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {QStringLiteral("ok"), QStringLiteral("cancel")};
    case MessageButtons::YesNo:
        return {QStringLiteral("yes"), QStringLiteral("no")};
    case MessageButtons::Ok:
        break;
    }
    return {QStringLiteral("ok")};
}

MessageAnswer answerOf(const QString &text)
{
    if (text == QLatin1String("cancel"))
        return MessageAnswer::Cancel;
    if (text == QLatin1String("yes"))
        return MessageAnswer::Yes;
    if (text == QLatin1String("no"))
        return MessageAnswer::No;
    return MessageAnswer::Ok;
}

// The machine as it is, but for the network state the run asks for.
class NetworkOverride final : public System {
public:
    explicit NetworkOverride(bool up)
        : m_up(up)
    {
    }
    bool isOffline() const override { return !m_up; }
    QStringList runningExecutableNames() const override { return m_machine.runningExecutableNames(); }
    QString ownExecutableName() const override { return m_machine.ownExecutableName(); }
    QSize screenSize() const override { return m_machine.screenSize(); }

private:
    bool m_up;
    QtSystem m_machine;
};

bool isOrdinaryWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
           type != Qt::Desktop;
}

}  // namespace

Driver::Driver(DriverOptions options)
    : m_options(std::move(options))
{
}

void Driver::installServices()
{
    QString dataDir = m_options.dataDir;
    if (dataDir.isEmpty())
        dataDir = QDir::tempPath() + QStringLiteral("/kelvane-cli-data");
    // Pages and files are handed out by absolute address (a preview's file:// address, a saved file's path).
    dataDir = QDir(dataDir).absolutePath();
    const RecordingDesktop desktop = InstallRecordingDesktop(dataDir);
    m_messages = desktop.messages;
    m_clipboard = desktop.clipboard;
    m_browser = desktop.browser;
    m_colors = desktop.colors;
    for (const QString &answer : m_options.answers)
        m_messages->queueAnswer(answerOf(answer));
    desktop.folders->setPickAnswer(m_options.folder.value_or(QString()));
    if (m_options.clipboard)
        m_clipboard->holdFromBefore(*m_options.clipboard);

    if (m_options.networkUp)
        Services::install(std::make_unique<NetworkOverride>(*m_options.networkUp));

    ProgramSettings().load(m_options.settingsFile.isEmpty() ? Settings::defaultPath() : m_options.settingsFile);

    // The report comes at the first paint: browser boxes (and the web engine with them) wait for a pause.
    BrowserBoxes::Hold();

    InstallProgramHooks();
    Hooks().endProgram = [this](int exitCode) {
        if (!m_ended)
            m_ended = exitCode;
        // Ending the program closes every window with it.
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            window->close();
    };
}

bool Driver::openWindow()
{
    QWidget *window = CreateAppWindow(m_options.window);
    if (!window)
        window = CreateTool(m_options.window);
    if (!window) {
        m_error = QStringLiteral("unknown window %1").arg(m_options.window);
        return false;
    }
    m_window = window;
    // --watch and --dump reach the window itself by its name.
    if (window->objectName().isEmpty())
        window->setObjectName(m_options.window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->activateWindow();
    m_caption = window->windowTitle();
    settle();
    return true;
}

bool Driver::eventFilter(QObject *watched, QEvent *event)
{
    // Every effect of a background run is one event of the UI thread, so a text shown between two events
    // is a text the user could see.
    sampleWatched();
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!isOrdinaryWindow(widget) || widget == m_window || widget->property("kelvaneSeen").toBool())
        return false;
    widget->setProperty("kelvaneSeen", true);
    m_openedWindows.append(widget->windowTitle());
    // A modal window waits for its user inside the step that opened it: the following steps that name its
    // controls run in there, then it is closed as the user would close it and the run goes on.
    if (widget->isModal())
        QTimer::singleShot(0, widget, [this, widget] { keepModalOpen(widget); });
    return false;
}

void Driver::keepModalOpen(QWidget *modal)
{
    const QPointer<QWidget> window(modal);
    runSteps(modal);
    if (window && window->isVisible())
        window->close();
}

namespace {

// The steps that act on or read a control by its name.
bool NamesAControl(const DriverStep &step)
{
    switch (step.kind) {
    case DriverStep::Kind::Set:
    case DriverStep::Kind::SetFile:
    case DriverStep::Kind::Click:
    case DriverStep::Kind::Dump:
    case DriverStep::Kind::Watch:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool Driver::namesControlIn(QWidget *window, const DriverStep &step) const
{
    if (NamesAControl(step))
        return FindControl({window}, step.control) != nullptr;
    switch (step.kind) {
    case DriverStep::Kind::Grab:
    case DriverStep::Kind::Hover:
        return !step.control.isEmpty() &&
               (window->objectName() == step.control || window->windowTitle() == step.control);
    default:
        break;
    }
    return false;
}

void Driver::runSteps(QWidget *modal)
{
    const QPointer<QWidget> window(modal);
    while (!m_failed && !m_ended && m_nextStep < m_options.steps.size()) {
        const DriverStep &step = m_options.steps[m_nextStep];
        // The window a generation opens is its result: its work has ended, and a wait for it is met at once, so
        // that the steps on its buttons after the wait still find it open.
        if (modal && window && window->isVisible() && step.kind == DriverStep::Kind::Wait && !anyToolBusy()) {
            ++m_nextStep;
            continue;
        }
        if (modal && (!window || !window->isVisible() || !namesControlIn(window, step)))
            return;
        // A control that is not there yet while the window works (the success window of a generation whose
        // template is still on its way): the user waits for it. A window that opens meanwhile runs the step.
        if (!modal && namesAbsentControl(step)) {
            const size_t before = m_nextStep;
            awaitControl(step);
            if (m_nextStep != before)
                continue;
        }
        ++m_nextStep;
        if (!runStep(step)) {
            m_failed = true;
            return;
        }
    }
}

void Driver::sampleWatched()
{
    if (m_reportTaken)
        return;
    for (Watch &watch : m_watches) {
        if (!watch.control)
            continue;
        const QString text = ShownText(watch.control);
        if (watch.shown.isEmpty() || watch.shown.last() != text)
            watch.shown.append(text);
    }
}

void Driver::turnEventLoop()
{
    // The event loop itself, not processEvents and a sleep: the web engine does its share of a page load on this
    // thread, one small task after another, and each would wait out the sleep.
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
}

void Driver::settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    sampleWatched();
    if (m_window)
        m_caption = m_window->windowTitle();
}

void Driver::waitForStartup()
{
    // The start-up fetches run beside the window; the checks have run once they have come back.
    const QDeadlineTimer deadline(std::chrono::seconds(m_options.timeoutSeconds));
    auto startingUp = [this] {
        bool pending = false;
        return m_window && !m_ended &&
               QMetaObject::invokeMethod(m_window, "isStartingUp", Qt::DirectConnection, Q_RETURN_ARG(bool, pending)) &&
               pending;
    };
    while (startingUp() && !deadline.hasExpired()) {
        turnEventLoop();
    }
    settle();
}

bool Driver::anyToolBusy()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *tool = qobject_cast<ToolWindow *>(window); tool && tool->isBusy())
            return true;
    }
    return false;
}

bool Driver::namesAbsentControl(const DriverStep &step) const
{
    return NamesAControl(step) && FindControl(searchWindows(), step.control) == nullptr;
}

void Driver::awaitControl(const DriverStep &step)
{
    // As long as a window works, and a moment after: its result may open a window once the work has ended.
    const QDeadlineTimer deadline(std::chrono::seconds(m_options.timeoutSeconds));
    const QDeadlineTimer moment(1000);
    const size_t waiting = m_nextStep;
    while (m_nextStep == waiting && !m_ended && !deadline.hasExpired() && namesAbsentControl(step) &&
           (anyToolBusy() || !moment.hasExpired()))
        turnEventLoop();
    settle();
}

void Driver::waitWhileBusy()
{
    const QDeadlineTimer deadline(std::chrono::seconds(m_options.timeoutSeconds));
    while (anyToolBusy() && !deadline.hasExpired()) {
        turnEventLoop();
    }
    settle();
}

void Driver::waitForPages()
{
    const QDeadlineTimer deadline(std::chrono::seconds(m_options.timeoutSeconds));
    auto loading = [] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            const auto boxes = window->findChildren<QWidget *>();
            for (QWidget *box : boxes) {
                if (BrowserBoxes::IsLoading(box))
                    return true;
            }
        }
        return false;
    };
    while (loading() && !deadline.hasExpired() && !m_ended) {
        turnEventLoop();
    }
    settle();
}

QList<QWidget *> Driver::searchWindows() const
{
    QList<QWidget *> windows;
    if (m_window)
        windows.append(m_window);
    const auto all = QApplication::topLevelWidgets();
    for (QWidget *window : all) {
        if (window != m_window)
            windows.append(window);
    }
    return windows;
}

QWidget *Driver::openWindowNamed(const QString &name) const
{
    QWidget *window = nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *candidate : windows) {
        if (candidate->isVisible() && (candidate->objectName() == name || candidate->windowTitle() == name))
            window = candidate;
    }
    return window;
}

bool Driver::runStep(const DriverStep &step)
{
    if (step.kind == DriverStep::Kind::Wait) {
        waitWhileBusy();
        return true;
    }
    if (step.kind == DriverStep::Kind::WaitPages) {
        BrowserBoxes::Release();
        waitForPages();
        return true;
    }
    if (step.kind == DriverStep::Kind::Close) {
        // What the window does on closing, and after: a run it cancels must leave nothing behind.
        if (m_window)
            m_window->close();
        settle();
        return true;
    }
    if (step.kind == DriverStep::Kind::Pause) {
        // Time passing while the user looks: timers fire, pages load.
        BrowserBoxes::Release();
        const QDeadlineTimer deadline(step.value.toInt());
        while (!deadline.hasExpired() && !m_ended)
            turnEventLoop();
        settle();
        return true;
    }
    if (step.kind == DriverStep::Kind::Grab) {
        // A picture of the window as it stands, for looking at layouts: the driver's own, or a window it opened.
        QWidget *window = step.control.isEmpty() ? m_window.data() : openWindowNamed(step.control);
        if (!window && !step.control.isEmpty()) {
            m_error = QStringLiteral("no open window %1").arg(step.control);
            return false;
        }
        if (!window || !window->grab().save(step.value, "PNG")) {
            m_error = QStringLiteral("cannot write %1").arg(step.value);
            return false;
        }
        return true;
    }
    if (step.kind == DriverStep::Kind::Hover) {
        QWidget *window = openWindowNamed(step.control);
        if (!window) {
            m_error = QStringLiteral("no open window %1").arg(step.control);
            return false;
        }
        if (!HoverAsUser(window, *PointOfStep(step), m_error))
            return false;
        settle();
        return true;
    }
    QObject *control = FindControl(searchWindows(), step.control);
    if (!control) {
        m_error = QStringLiteral("unknown control %1").arg(step.control);
        return false;
    }
    const bool acts = step.kind == DriverStep::Kind::Set || step.kind == DriverStep::Kind::SetFile ||
                      step.kind == DriverStep::Kind::Click;
    if (acts && !CanReach(control, m_error))
        return false;
    switch (step.kind) {
    case DriverStep::Kind::Set:
        if (auto *picker = qobject_cast<ColorPickerButton *>(control)) {
            if (!PickColorAsUser(picker, *m_colors, step.value, m_error))
                return false;
        } else if (!SetAsUser(control, step.value, m_error)) {
            return false;
        }
        break;
    case DriverStep::Kind::SetFile: {
        QFile file(step.value);
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("cannot read %1").arg(step.value);
            return false;
        }
        if (!SetAsUser(control, QString::fromUtf8(file.readAll()), m_error))
            return false;
        break;
    }
    case DriverStep::Kind::Click:
        if (!ClickAsUser(control, m_error))
            return false;
        break;
    case DriverStep::Kind::Dump:
        m_dumps[step.control] = DumpControl(control);
        break;
    case DriverStep::Kind::Watch:
        m_watches.append({step.control, control, {ShownText(control)}});
        break;
    case DriverStep::Kind::Wait:
    case DriverStep::Kind::WaitPages:
    case DriverStep::Kind::Close:
    case DriverStep::Kind::Pause:
    case DriverStep::Kind::Grab:
    case DriverStep::Kind::Hover:
        break;
    }
    settle();
    return true;
}

int Driver::run()
{
    installServices();
    qApp->installEventFilter(this);
    if (!openWindow())
        return 2;
    if (m_options.startup) {
        // The first activation of the main window runs its start-up checks.
        if (!QMetaObject::invokeMethod(m_window, "runStartupChecks", Qt::DirectConnection)) {
            m_error = QStringLiteral("%1 has no start-up checks").arg(m_options.window);
            return 2;
        }
        waitForStartup();
    }
    m_stallProbe.start();
    runSteps(nullptr);
    if (m_failed)
        return 2;
    settle();
    takeReport();
    return 0;
}

void Driver::takeReport()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused && m_window)
        focused = m_window->focusWidget();
    m_focus = focused ? QJsonValue(focused->objectName()) : QJsonValue();
    m_endedBySteps = m_ended;
    m_reportTaken = true;
    m_stallProbe.stop();
    // Closing the main window asks whether to quit the program: a question for its user, not an effect of
    // the window, so the main window stays open.
    if (m_window && !m_ended && !qobject_cast<MainWindow *>(m_window.data())) {
        m_window->close();
        settle();
    }
}

QJsonObject Driver::report() const
{
    QJsonObject report;
    const QStringList &history = m_clipboard->history();
    report[QStringLiteral("clipboard")] = history.isEmpty() ? QJsonValue() : QJsonValue(history.last());
    report[QStringLiteral("clipboardHistory")] = QJsonArray::fromStringList(history);

    QJsonArray messages;
    for (const Message &message : m_messages->shown()) {
        messages.append(QJsonObject{{QStringLiteral("text"), message.text},
                                    {QStringLiteral("title"), message.shownTitle()},
                                    {QStringLiteral("icon"), iconName(message.icon)},
                                    {QStringLiteral("buttons"), buttonNames(message.buttons)}});
    }
    report[QStringLiteral("messages")] = messages;
    report[QStringLiteral("opened")] = QJsonArray::fromStringList(m_browser->opened());

    report[QStringLiteral("focus")] = m_focus;
    report[QStringLiteral("controls")] = m_dumps;
    if (!m_watches.isEmpty()) {
        QJsonObject watched;
        for (const Watch &watch : m_watches)
            watched[watch.name] = QJsonArray::fromStringList(watch.shown);
        report[QStringLiteral("watched")] = watched;
    }
    report[QStringLiteral("caption")] = m_caption;
    report[QStringLiteral("windows")] = QJsonArray::fromStringList(m_openedWindows);
    report[QStringLiteral("ended")] = m_endedBySteps ? QJsonValue(*m_endedBySteps) : QJsonValue();
    report[QStringLiteral("longestStallMs")] = m_stallProbe.longestMilliseconds();
    report[QStringLiteral("stalls")] = m_stallProbe.stalls();
    return report;
}

}  // namespace kelvane
