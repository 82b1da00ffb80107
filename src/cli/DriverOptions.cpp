#include "DriverOptions.h"

namespace kelvane {
namespace {

// "N=V" split at the first "="; the name must not be empty.
bool splitAssignment(const QString &text, QString &name, QString &value)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return false;
    name = text.left(equals);
    value = text.mid(equals + 1);
    return true;
}

}  // namespace

QString DriverUsage()
{
    return QStringLiteral(
        "usage: kelvane-cli [--settings FILE] [--data-dir DIR] [--answer ok|cancel|yes|no]... [--folder PATH]\n"
        "                   [--timeout S] [--network up|down] [--clipboard TEXT] WINDOW STEP...\n"
        "steps: --set N=V | --set-file N=PATH | --click N | --wait | --pause MS | --dump N | --watch N | --grab FILE.png | --startup\n");
}

ParsedOptions ParseDriverOptions(const QStringList &arguments)
{
    DriverOptions options;
    auto fail = [](const QString &message) { return ParsedOptions{std::nullopt, message}; };

    static const QStringList valueOptions{
        QStringLiteral("--settings"), QStringLiteral("--data-dir"), QStringLiteral("--folder"),
        QStringLiteral("--answer"),   QStringLiteral("--timeout"),  QStringLiteral("--network"),
        QStringLiteral("--set"),      QStringLiteral("--set-file"), QStringLiteral("--click"),
        QStringLiteral("--dump"),     QStringLiteral("--grab"),     QStringLiteral("--pause"),
        QStringLiteral("--watch"),    QStringLiteral("--clipboard")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        auto next = [&]() -> QString { return arguments[++i]; };

        if (argument == QLatin1String("--startup")) {
            options.startup = true;
        } else if (argument == QLatin1String("--wait")) {
            options.steps.push_back({DriverStep::Kind::Wait, {}, {}});
        } else if (valueOptions.contains(argument) && !hasValue) {
            return fail(QStringLiteral("%1 needs a value").arg(argument));
        } else if (argument == QLatin1String("--settings")) {
            options.settingsFile = next();
        } else if (argument == QLatin1String("--data-dir")) {
            options.dataDir = next();
        } else if (argument == QLatin1String("--clipboard")) {
            options.clipboard = next();
        } else if (argument == QLatin1String("--folder")) {
            options.folder = next();
        } else if (argument == QLatin1String("--answer")) {
            const QString answer = next().toLower();
            static const QStringList known{QStringLiteral("ok"), QStringLiteral("cancel"), QStringLiteral("yes"),
                                           QStringLiteral("no")};
            if (!known.contains(answer))
                return fail(QStringLiteral("--answer takes ok, cancel, yes or no, not %1").arg(answer));
            options.answers.append(answer);
        } else if (argument == QLatin1String("--network")) {
            const QString state = next();
            if (state != QLatin1String("up") && state != QLatin1String("down"))
                return fail(QStringLiteral("--network takes up or down"));
            options.networkUp = state == QLatin1String("up");
        } else if (argument == QLatin1String("--timeout")) {
            bool ok = false;
            options.timeoutSeconds = next().toInt(&ok);
            if (!ok || options.timeoutSeconds <= 0)
                return fail(QStringLiteral("--timeout takes a whole number of seconds"));
        } else if (argument == QLatin1String("--set") || argument == QLatin1String("--set-file")) {
            DriverStep step{
                argument == QLatin1String("--set") ? DriverStep::Kind::Set : DriverStep::Kind::SetFile, {}, {}};
            if (!splitAssignment(next(), step.control, step.value))
                return fail(QStringLiteral("%1 takes NAME=VALUE").arg(argument));
            options.steps.push_back(step);
        } else if (argument == QLatin1String("--click")) {
            options.steps.push_back({DriverStep::Kind::Click, next(), {}});
        } else if (argument == QLatin1String("--pause")) {
            bool ok = false;
            const QString milliseconds = next();
            if (milliseconds.toInt(&ok) < 0 || !ok)
                return fail(QStringLiteral("--pause takes milliseconds"));
            options.steps.push_back({DriverStep::Kind::Pause, {}, milliseconds});
        } else if (argument == QLatin1String("--grab")) {
            options.steps.push_back({DriverStep::Kind::Grab, {}, next()});
        } else if (argument == QLatin1String("--dump")) {
            options.steps.push_back({DriverStep::Kind::Dump, next(), {}});
        } else if (argument == QLatin1String("--watch")) {
            options.steps.push_back({DriverStep::Kind::Watch, next(), {}});
        } else if (argument.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option %1").arg(argument));
        } else if (options.window.isEmpty()) {
            options.window = argument;
        } else {
            return fail(QStringLiteral("unexpected argument %1").arg(argument));
        }
    }
    if (options.window.isEmpty())
        return fail(QStringLiteral("no WINDOW given"));
    return {options, {}};
}

}  // namespace kelvane
