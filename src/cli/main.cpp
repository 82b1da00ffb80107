#include "Driver.h"
#include "DriverOptions.h"
#include "WindowList.h"
#include "app/CommandLine.h"
#include "app/ProgramSetup.h"

#include <QApplication>
#include <QJsonDocument>
#include <cstdio>

namespace {

// The JSON report is the output; Qt's chatter about the offscreen platform would only bury real errors.
void onlySeriousMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

}  // namespace

// kelvane-cli: opens any window of the program offscreen and drives it as a user would.
int main(int argc, char *argv[])
{
    qInstallMessageHandler(onlySeriousMessages);
    // Headless by nature: the offscreen platform unless the caller chose another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    kelvane::SetUpProgram(app);

    const kelvane::ParsedOptions parsed = kelvane::ParseDriverOptions(QApplication::arguments().mid(1));
    if (!parsed.options) {
        std::fprintf(stderr, "kelvane-cli: %s\n%s", parsed.error.toUtf8().constData(),
                     kelvane::DriverUsage().toUtf8().constData());
        return 2;
    }

    if (parsed.options->help) {
        std::fputs(kelvane::DriverUsage().toUtf8().constData(), stdout);
        return 0;
    }
    if (parsed.options->version) {
        std::fputs(kelvane::VersionLine(QStringLiteral("kelvane-cli")).toUtf8().constData(), stdout);
        return 0;
    }
    if (parsed.options->list) {
        std::fputs(kelvane::WindowListText().toUtf8().constData(), stdout);
        return 0;
    }

    kelvane::Driver driver(*parsed.options);
    const int status = driver.run();
    if (status != 0) {
        std::fprintf(stderr, "kelvane-cli: %s\n", driver.error().toUtf8().constData());
        return status;
    }
    const QByteArray json = QJsonDocument(driver.report()).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, json.size(), stdout);
    // Out before anything that ends the process without flushing (a sanitizer's report at exit).
    std::fflush(stdout);
    return 0;
}
