// Start-up paths of the program against the yardstick (a minimal Qt Widgets program), run in alternation so that
// both see the same machine: the median of the per-pair ratios, one line per path.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

struct Command {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
};

// Wall time of one run from start to exit, in milliseconds; negative when it failed.
double timedRun(const Command &command)
{
    QProcess process;
    process.setProcessEnvironment(command.environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(command.program, command.arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

// Processor time used so far by the process and every process under it (the web engine's helpers), in seconds.
double treeSeconds(qint64 root)
{
    std::map<qint64, qint64> parents;
    std::map<qint64, double> used;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The fields after the command's closing parenthesis: state, ppid, ... utime (14th), stime (15th).
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        parents[pid] = fields[1].toLongLong();
        used[pid] = (fields[11].toDouble() + fields[12].toDouble()) / ticks;
    }
    double total = 0;
    for (const auto &[pid, seconds] : used) {
        for (qint64 at = pid; at > 1; at = parents.count(at) ? parents[at] : 0) {
            if (at == root) {
                total += seconds;
                break;
            }
        }
    }
    return total;
}

// The share of one core the command's processes use while it sits idle: measured over measureMs after it has
// had settleMs to start and load its pages.
double idleShare(const Command &command, int settleMs, int measureMs)
{
    QProcess process;
    process.setProcessEnvironment(command.environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(command.program, command.arguments);
    if (!process.waitForStarted())
        return -1;
    QThread::msleep(settleMs);
    const double before = treeSeconds(process.processId());
    QThread::msleep(measureMs);
    const double after = treeSeconds(process.processId());
    const bool ran = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();
    return ran ? (after - before) * 1000.0 / measureMs : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument("yardstick", "the minimal Qt Widgets program");
    parser.addPositionalArgument("kelvane", "the program");
    parser.addPositionalArgument("kelvane-cli", "the driver");
    parser.addOption({"pairs", "pairs of runs per path (at least 9)", "n", "11"});
    parser.process(app);
    const QStringList programs = parser.positionalArguments();
    if (programs.size() != 3)
        parser.showHelp(2);
    const int pairs = std::max(9, parser.value("pairs").toInt());

    // Every run starts from the same empty settings and data folders, offscreen.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.remove("KELVANE_STARTUP_TRACE");
    QProcessEnvironment traced = environment;
    traced.insert("KELVANE_STARTUP_TRACE", "exit");

    const Command yardstick{programs[0], {}, environment};
    const QString dataDir = home.filePath("cli-data");
    const QList<QPair<QString, Command>> paths = {
        {"generator",
         {programs[2],
          {"--data-dir", dataDir, "FixedBackgroundTool", "--set", "固定背景图片编辑框1=https://img.example/bg.jpg",
           "--click", "生成固定背景代码按钮1"},
          environment}},
        {"main-window", {programs[2], {"--data-dir", dataDir, "MainWindow"}, environment}},
        {"program-first-paint", {programs[1], {}, traced}},
    };

    for (const auto &[name, command] : paths) {
        // One run of each first, so that both start with their files in the page cache.
        timedRun(command);
        timedRun(yardstick);
        std::vector<double> ratios, ours, theirs;
        for (int pair = 0; pair < pairs; ++pair) {
            double path = 0, stick = 0;
            if (pair % 2 == 0) {
                path = timedRun(command);
                stick = timedRun(yardstick);
            } else {
                stick = timedRun(yardstick);
                path = timedRun(command);
            }
            if (path < 0 || stick <= 0) {
                std::printf("startup %s: failed to run\n", qPrintable(name));
                return 1;
            }
            ratios.push_back(path / stick);
            ours.push_back(path);
            theirs.push_back(stick);
        }
        std::printf("startup %s: %.2fx  (median %.0f ms against %.0f ms, %d pairs)\n", qPrintable(name), median(ratios),
                    median(ours), median(theirs), pairs);
        std::fflush(stdout);
    }

    // The main window at rest, its two online boxes loaded from the built-in pack: offscreen, and on an X
    // server of its own when Xvfb is installed.
    const Command idle{programs[1], {}, environment};
    std::printf("idle main-window offscreen: %.1f %% of a core over 10 s\n", 100 * idleShare(idle, 8000, 10000));
    std::fflush(stdout);
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (!xvfb.isEmpty()) {
        QProcess server;
        server.start(xvfb, {":97", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (server.waitForStarted()) {
            QThread::msleep(1000);
            Command onX = idle;
            onX.environment.insert("QT_QPA_PLATFORM", "xcb");
            onX.environment.insert("DISPLAY", ":97");
            std::printf("idle main-window Xvfb: %.1f %% of a core over 10 s\n", 100 * idleShare(onX, 8000, 10000));
            server.terminate();
            server.waitForFinished();
        }
    }
    return 0;
}
