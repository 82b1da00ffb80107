// kelvane-soak: many generations and download runs in one process, with the process's resident memory and
// open file descriptors read before and after (scripts/soak.sh). Not part of the test suite: it takes minutes.
//   kelvane-soak [--generations N] [--downloads N]
// Exit status 1 when, after warm-up, resident memory grew by 5 MB or more or descriptors were left open.
#include "app/ProgramHooks.h"
#include "cli/UserActions.h"
#include "core/Settings.h"
#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "support/MarketplaceServer.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace kelvane;

namespace {

// Doubles that keep nothing but a count, so that the soak itself does not grow.
class CountingMessages final : public Messages {
public:
    // Answers every message with Ok so no dialog waits for a user, and counts it for the closing
    // summary line.
    MessageAnswer show(const Message &) override
    {
        ++shown;
        return MessageAnswer::Ok;
    }
    int shown = 0;
};

// Keeps only the latest text, so memory stays flat however many copies are made; copies feeds the
// summary.
class CountingClipboard final : public Clipboard {
public:
    void setText(const QString &text) override
    {
        ++copies;
        m_text = text;
    }
    QString text() const override { return m_text; }
    int copies = 0;

private:
    QString m_text;
};

class IgnoringBrowser final : public Browser {
public:
    void open(const QString &) override {}
};

// desktop and data both return the soak's temporary folder. pick returns an empty string without
// showing anything.
class SoakFolders final : public Folders {
public:
    explicit SoakFolders(QString data)
        : m_data(std::move(data))
    {
    }
    QString desktop() const override { return m_data; }
    QString data() const override { return m_data; }
    QString pick(const QString &) override { return {}; }

private:
    QString m_data;
};

// Reads the VmRSS line of /proc/self/status in KiB; "VmRSS:    51234 kB" gives 51234. Returns -1
// when the file or the line is missing.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Counts the entries of /proc/self/fd, one for each descriptor open in this process.
int openDescriptors() { return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size()); }

// Pumps events until no top-level ToolWindow reports busy or the deadline (60 s by default)
// passes. It then flushes deferred deletes so objects released with deleteLater are gone before
// memory is read.
void settle(QDeadlineTimer deadline = QDeadlineTimer(60000))
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (;;) {
        bool busy = false;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *tool = qobject_cast<ToolWindow *>(window); tool && tool->isBusy())
                busy = true;
        }
        if (!busy || deadline.hasExpired())
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Step {
    bool click;
    QString control;
    QString value;
};

Step Set(const QString &control, const QString &value) { return {false, control, value}; }
Step Click(const QString &control) { return {true, control, {}}; }

struct Job {
    QString window;
    QList<Step> steps;  // what one generation or run takes
};

// One window, the job's steps repeated on it; false with a message when a step could not be taken.
bool runOnOneWindow(const Job &job, int repetitions)
{
    // A null window is reported on stderr and fails the job instead of being dereferenced.
    std::unique_ptr<ToolWindow> window(CreateTool(job.window));
    if (!window) {
        std::fprintf(stderr, "no window %s\n", qPrintable(job.window));
        return false;
    }
    window->show();
    for (int i = 0; i < repetitions; ++i) {
        for (const Step &step : job.steps) {
            // Each step looks its control up again by name, searching only this window.
            QObject *control = FindControl({window.get()}, step.control);
            QString error;
            const bool done =
                control && (step.click ? ClickAsUser(control, error) : SetAsUser(control, step.value, error));
            if (!done) {
                std::fprintf(stderr, "%s: %s %s\n", qPrintable(job.window), qPrintable(step.control),
                             qPrintable(error));
                return false;
            }
            // Settling after every step means a window gets its next step only once it no longer
            // reports busy.
            settle();
        }
    }
    // Closing, destroying and settling free each window before the next one is made, so later
    // growth reflects repeated use rather than windows kept alive.
    window->close();
    window.reset();
    settle();
    return true;
}

struct Figures {
    QString name;
    int count = 0;
    double seconds = 0;
    qint64 rssAfterWarmUp = 0;
    qint64 rssAtEnd = 0;
    int fdsAfterWarmUp = 0;
    int fdsAtEnd = 0;
};

// count repetitions of the job, perWindow on each window; the first tenth warms up.
std::optional<Figures> soak(const Job &job, int count, int perWindow)
{
    // With count 1000 and perWindow 10 there are 100 windows, and readings are taken after window
    // 10. Downloads at 50 with perWindow 1 give 50 windows and a warm-up of 5.
    Figures figures{job.window, count};
    const int windows = std::max(1, count / perWindow);
    const int warmUp = std::max(1, windows / 10);
    QElapsedTimer clock;
    clock.start();
    for (int w = 0; w < windows; ++w) {
        // min keeps a count smaller than perWindow from running more repetitions than count on its
        // single window.
        if (!runOnOneWindow(job, std::min(perWindow, count)))
            return std::nullopt;
        // The baseline is read once, right after the last warm-up window, so early allocations
        // fall outside the growth figure.
        if (w + 1 == warmUp) {
            figures.rssAfterWarmUp = residentKiB();
            figures.fdsAfterWarmUp = openDescriptors();
        }
    }
    figures.seconds = double(clock.elapsed()) / 1000;
    figures.rssAtEnd = residentKiB();
    figures.fdsAtEnd = openDescriptors();
    return figures;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Only critical and fatal messages reach stderr; warnings and debug lines are dropped so they
    // cannot flood a run of thousands of steps.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // offscreen lets the soak run without a display unless the caller already chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvane"));
    QApplication::setOrganizationName(QStringLiteral("kelvane"));
    LoadSkin(app);

    int generations = 1000;
    int downloads = 50;
    const QStringList arguments = QApplication::arguments();
    // Arguments are read in pairs, so an unknown flag is skipped together with its value; toInt
    // gives 0 for text that is not a number.
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--generations"))
            generations = arguments[i + 1].toInt();
        else if (arguments[i] == QLatin1String("--downloads"))
            downloads = arguments[i + 1].toInt();
    }

    QTemporaryDir data;
    QTemporaryDir pictures;
    auto messages = std::make_unique<CountingMessages>();
    auto clipboard = std::make_unique<CountingClipboard>();
    // Raw pointers are kept before ownership moves into Services, so the counts can still be read
    // after all jobs have run.
    CountingMessages *shown = messages.get();
    CountingClipboard *copied = clipboard.get();
    Services::install(std::move(messages));
    Services::install(std::move(clipboard));
    Services::install(std::make_unique<IgnoringBrowser>());
    Services::install(std::make_unique<SoakFolders>(data.path()));

    // The marketplaces and a template-free world: only the fixtures under tests/data answer.
    testing::MarketplaceServer market;
    ProgramSettings().set(setting::HttpProxy, market.server().baseUrl().mid(7));

    const QString picture = QStringLiteral("https://img.example/soak.jpg");
    const QList<Job> generationJobs = {
        {"FixedBackgroundTool", {Set("固定背景图片编辑框1", picture), Click("生成固定背景代码按钮1")}},
        {"SignboardFullScreenTool", {Set("页头背景图片编辑框1", picture), Click("生成店招全屏按钮3")}},
        {"BackToTopTool", {Click("点击复制返回顶部按钮1")}},
        {"ScrollbarCodeTool",
         {Set("滚动条宽度编辑框", "300"), Set("滚动条高度编辑框", "200"), Set("滚动条内容编辑框", "<p>好</p>"),
          Click("点击生成滚动条代码按钮")}},
        {"ShareCodeTool",
         {Set("分享按钮宽度编辑框", "80"), Set("分享按钮高度编辑框", "30"), Set("分享按钮图片编辑框", picture),
          Set("分享地址编辑框", "https://shop.example/"), Set("分享文案编辑框", "好店"),
          Click("点击生成分享代码按钮")}},
        {"AddToCartTool",
         {Set("购物车宝贝编辑框1", "https://item.taobao.com/item.htm?id=1"), Set("购物车图片编辑框2", picture),
          Click("购物车代码生成按钮1")}},
        {"WangwangCodeTool", {Set("阿里旺旺账号编辑框1", "soak"), Click("生成在线旺旺按钮1")}},
        {"CountdownTool", {Click("生成倒计时代码按钮2")}},
        {"ActivityModuleTool", {Click("点击生成模块按钮1")}},
    };
    const Job downloadJob{"MainImageDownloader",
                          {Set("主图宝贝地址编辑框", "http://item.taobao.com/item.htm?id=520813250866"),
                           Set("保存路径编辑框", pictures.path()), Click("一键下载主图按钮")}};

    std::printf("%-26s %8s %9s %14s %12s %10s\n", "job", "runs", "seconds", "RSS after warm", "RSS growth", "fds");
    bool held = true;
    // Folds each job into held. A job that could not run, RSS growth of 5120 KiB or more, or more
    // descriptors at the end than after warm-up each make the exit status 1.
    auto report = [&](const std::optional<Figures> &figures) {
        if (!figures) {
            held = false;
            return;
        }
        const qint64 growth = figures->rssAtEnd - figures->rssAfterWarmUp;
        const bool ok = growth < 5 * 1024 && figures->fdsAtEnd <= figures->fdsAfterWarmUp;
        held = held && ok;
        std::printf("%-26s %8d %9.1f %11lld KiB %8lld KiB %4d -> %-4d %s\n", qPrintable(figures->name), figures->count,
                    figures->seconds, figures->rssAfterWarmUp, growth, figures->fdsAfterWarmUp, figures->fdsAtEnd,
                    ok ? "" : "  over the limit");
        std::fflush(stdout);
    };
    for (const Job &job : generationJobs)
        report(soak(job, generations, 10));
    report(soak(downloadJob, downloads, 1));
    std::printf("messages shown: %d, clipboard filled: %d\n", shown->shown, copied->copies);
    return held ? 0 : 1;
}
