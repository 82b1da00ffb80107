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
        "                   [--clipboard TEXT] [--timeout S] [--network up|down] WINDOW STEP...\n"
        "       kelvane-cli --list | --help\n"
        "Opens WINDOW offscreen, runs the steps in order as a user would and prints a JSON report.\n"
        "steps:\n"
        "  --set N=V        control N takes V: pasted over an edit box, chosen in a combo box or list,\n"
        "                   1 or 0 for check boxes, #RRGGBB for colour pickers\n"
        "  --set-file N=PATH  the same with the text of a UTF-8 file\n"
        "  --click N        clicks the button, label, picture or action N\n"
        "  --wait           waits until the window's background work has ended\n"
        "  --pause MS       lets time pass: timers run, pages load\n"
        "  --dump N         adds control N's state to the report\n"
        "  --watch N        records every text control N shows from then on\n"
        "  --grab FILE.png  saves a picture of the window\n"
        "  --startup        for MainWindow: runs the start-up checks before the steps\n"
        "--list prints every window name with its caption; exit status 2 means an unknown window or control,\n"
        "a control a user cannot reach, or a bad argument.\n");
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

        if (argument == QLatin1String("--help")) {
            // Whatever else was given: the caller asked how to call.
            DriverOptions help;
            help.help = true;
            return {help, {}};
        }
        if (argument == QLatin1String("--startup")) {
            options.startup = true;
        } else if (argument == QLatin1String("--list")) {
            options.list = true;
        } else if (argument == QLatin1String("--wait")) {
            options.steps.push_back({DriverStep::Kind::Wait, {}, {}});
        } else if (valueOptions.contains(argument) && !hasValue) {
            return fail(QStringLiteral("%1 needs a value").arg(argument));
        } else if (argument == QLatin1String("--settings")) {
            options.settingsFile = next();
        } else if (argument == QLatin1String("--data-dir")) {
            options.dataDir = next();
        } else if (argument == QLatin1String("--folder")) {
            options.folder = next();
        } else if (argument == QLatin1String("--clipboard")) {
            options.clipboard = next();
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
    if (options.list && !options.window.isEmpty())
        return fail(QStringLiteral("--list takes no WINDOW"));
    if (options.window.isEmpty() && !options.list)
        return fail(QStringLiteral("no WINDOW given"));
    return {options, {}};
}

}  // namespace kelvane
