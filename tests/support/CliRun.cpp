/*
 * Runs kelvane-cli as a child process for tests and writes the settings files it reads. RunCli and
 * RunCliAs start the program with a fixed environment and a default settings path, then wait for
 * it to finish. They fill a CliResult with the exit code, standard error, standard output and that
 * output parsed as a JSON object. The CliResult accessors read named parts of that object.
 */
#include "CliRun.h"

#include <QRegularExpression>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

namespace kelvane::testing {

// A missing key, or output that was not a JSON object, yields an empty string here and empty lists
// or objects from the other accessors.
QString CliResult::clipboard() const { return report.value(QStringLiteral("clipboard")).toString(); }

QStringList CliResult::messageTexts() const
{
    QStringList texts;
    // Only each message's "text" is kept, in report order; a message without one adds an empty
    // string.
    const QJsonArray messages = report.value(QStringLiteral("messages")).toArray();
    for (const QJsonValue &message : messages)
        texts.append(message.toObject().value(QStringLiteral("text")).toString());
    return texts;
}

QString CliResult::focus() const { return report.value(QStringLiteral("focus")).toString(); }

QJsonObject CliResult::control(const QString &name) const
{
    return report.value(QStringLiteral("controls")).toObject().value(name).toObject();
}

QStringList CliResult::watched(const QString &name) const
{
    QStringList texts;
    const QJsonArray shown = report.value(QStringLiteral("watched")).toObject().value(name).toArray();
    for (const QJsonValue &text : shown)
        texts.append(text.toString());
    return texts;
}

QStringList CliResult::clipboardHistory() const
{
    QStringList texts;
    const QJsonArray history = report.value(QStringLiteral("clipboardHistory")).toArray();
    for (const QJsonValue &text : history)
        texts.append(text.toString());
    return texts;
}

QString WriteSettingsFile(const QString &folder, const QStringList &lines, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    // A test's own template server is a seller's own: what it sends is what the tool uses or refuses, unless the
    // test asks for the built-in pack to stand in.
    QStringList all = lines;
    // Any line beginning "TemplateFallback=" counts as the test's own choice, whatever its value.
    if (all.filter(QRegularExpression("^TemplateFallback=")).isEmpty())
        all << QStringLiteral("TemplateFallback=0");
    // For lines {"A=1"} the file holds "[General]\nA=1\nTemplateFallback=0\n".
    file.write("[General]\n" + all.join(u'\n').toUtf8() + "\n");
    return path;
}

CliResult RunCli(const QStringList &arguments, int timeoutMs)
{
    // KELVANE_CLI is a string-literal macro naming the kelvane-cli program.
    return RunCliAs(QStringLiteral(KELVANE_CLI), arguments, timeoutMs);
}

CliResult RunCliAs(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Offscreen always; a test may give the offscreen platform its own screens (offscreen:configfile=…).
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).startsWith(QLatin1String("offscreen")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // Hermetic by default: no user's kelvane.conf leaks into a test.
    QStringList effective = arguments;
    // Only a separate "--settings" argument counts; without one the list becomes "--settings
    // /nonexistent/kelvane.conf" followed by the test's own arguments.
    if (!effective.contains(QStringLiteral("--settings")))
        effective.prepend(QStringLiteral("--settings")),
            effective.insert(1, QStringLiteral("/nonexistent/kelvane.conf"));
    process.start(program, effective);
    CliResult result;
    // On timeout the child is killed and reaped; the result keeps exitCode -1 and an empty report,
    // with only this message on errorOutput.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.errorOutput = QStringLiteral("kelvane-cli did not finish");
        return result;
    }
    // A crash gives -1, the same value a timeout leaves.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.errorOutput = QString::fromUtf8(process.readAllStandardError());
    const QByteArray output = process.readAllStandardOutput();
    result.output = QString::fromUtf8(output);
    // Output that is no JSON object, such as --help text, leaves report empty while output still
    // holds it.
    result.report = QJsonDocument::fromJson(output).object();
    return result;
}

}  // namespace kelvane::testing
