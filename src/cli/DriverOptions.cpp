/*
 * Turns the command line into DriverOptions. Every flag and valued option is registered with a
 * QCommandLineParser, and the options are then walked in the order they were given, so steps land
 * in options.steps in the same sequence. Parse failures are reworded in the usage's terms, and
 * --help and --version cut everything else short. Exactly one positional WINDOW is required,
 * except with --list, which allows none. PointOfStep is also what the driver uses to read a Hover
 * step's point.
 */
#include "DriverOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>

namespace kelvane {
namespace {

// "N=V" split at the first "="; the name must not be empty.
bool splitAssignment(const QString &text, QString &name, QString &value)
{
    // indexOf gives -1 with no "=" and 0 with a leading one, so "=x" and "x" both fail, while "a="
    // passes with an empty value.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return false;
    // Only the first "=" splits: "N=a=b" gives name N and value "a=b".
    name = text.left(equals);
    value = text.mid(equals + 1);
    return true;
}

}  // namespace

std::optional<QPoint> PointOfStep(const DriverStep &step)
{
    // " 3 , 4 " gives (3,4) after trimming. "3,4,5" fails the size check, and "3" fails because
    // parts.value(1) is an empty string that toInt rejects.
    const QStringList parts = step.value.split(QLatin1Char(','));
    bool xOk = false;
    bool yOk = false;
    const int x = parts.value(0).trimmed().toInt(&xOk);
    const int y = parts.value(1).trimmed().toInt(&yOk);
    // Zero is allowed and negatives are not, so "0,0" is the window's top left corner.
    if (parts.size() != 2 || !xOk || !yOk || x < 0 || y < 0)
        return std::nullopt;
    return QPoint(x, y);
}

QString DriverUsage()
{
    return QStringLiteral(
        "usage: kelvane-cli [--settings FILE] [--data-dir DIR] [--answer ok|cancel|yes|no]... [--folder PATH]\n"
        "                   [--clipboard TEXT] [--timeout S] [--network up|down] WINDOW STEP...\n"
        "       kelvane-cli --list | --help | --version\n"
        "Opens WINDOW offscreen, runs the steps in order as a user would and prints a JSON report.\n"
        "steps:\n"
        "  --set N=V        control N takes V: pasted over an edit box, chosen in a combo box or list,\n"
        "                   1 or 0 for check boxes, #RRGGBB for colour pickers, a tab's title for a tab widget\n"
        "  --set-file N=PATH  the same with the text of a UTF-8 file\n"
        "  --click N        clicks the button, label, picture or action N\n"
        "  --wait           waits until the window's background work has ended\n"
        "  --wait-pages     lets pages load and waits until every browser box has loaded its page\n"
        "  --close          closes the window as its user would; later steps see what happens after\n"
        "  --pause MS       lets time pass: timers run, pages load\n"
        "  --dump N         adds control N's state to the report\n"
        "  --watch N        records every text control N shows from then on\n"
        "  --grab FILE.png  saves a picture of the window\n"
        "  --grab-window W=FILE.png  saves a picture of the open window W (one the tool opened), named by its\n"
        "                   name or its caption\n"
        "  --hover W=X,Y    moves the pointer over the point X,Y of the open window W (its pixels as --grab-window\n"
        "                   pictures them), as a user's mouse comes to rest there\n"
        "  --startup        for MainWindow: runs the start-up checks before the steps\n"
        "Options take their value as the next argument or after \"=\" (--set=N=V).\n"
        "--list prints every window name with its caption, --version the program's version; exit status 2\n"
        "means an unknown window or control, a control a user cannot reach, or a bad argument.\n");
}

ParsedOptions ParseDriverOptions(const QStringList &arguments)
{
    DriverOptions options;
    // Every error return carries no options, only the message.
    auto fail = [](const QString &message) { return ParsedOptions{std::nullopt, message}; };

    QCommandLineParser parser;
    // A single dash starts a long name, so "-set" is read as --set rather than as the letters s,
    // e, t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Options may follow WINDOW: "Dialog --click ok" still sees --click.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QStringList flags{QStringLiteral("help"), QStringLiteral("version"), QStringLiteral("list"),
                            QStringLiteral("startup"), QStringLiteral("wait"),
                            QStringLiteral("wait-pages"), QStringLiteral("close")};
    const QStringList valued{QStringLiteral("settings"), QStringLiteral("data-dir"), QStringLiteral("folder"),
                             QStringLiteral("answer"),   QStringLiteral("timeout"),  QStringLiteral("network"),
                             QStringLiteral("set"),      QStringLiteral("set-file"), QStringLiteral("click"),
                             QStringLiteral("dump"),     QStringLiteral("grab"),     QStringLiteral("pause"),
                             QStringLiteral("watch"),    QStringLiteral("clipboard"), QStringLiteral("grab-window"),
                             QStringLiteral("hover")};
    // "help" is registered here with its "h" alias, so the loop below skips it with mid(1) and no
    // name is registered twice.
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    for (const QString &flag : flags.mid(1))
        parser.addOption(QCommandLineOption(flag));
    for (const QString &name : valued)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));

    // The parser's own words for a bad argument, in the words the usage uses.
    if (!parser.parse(QStringList{QStringLiteral("kelvane-cli")} + arguments)) {
        // Even when parsing failed, a --help among the arguments asks for the usage rather than an
        // error.
        if (parser.isSet(QStringLiteral("help")))
            return {DriverOptions{.help = true}, {}};
        // A one-letter unknown name is shown with one dash ("-x") and a longer one with two
        // ("--foo").
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return fail(
                QStringLiteral("unknown option %1%2")
                    .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown.first()));
        // Only a bare option as the very last argument is caught here, for example a trailing
        // "--click" gives "--click needs a value".
        for (const QString &name : valued) {
            if (arguments.endsWith(QStringLiteral("--") + name))
                return fail(QStringLiteral("--%1 needs a value").arg(name));
        }
        return fail(parser.errorText());
    }
    // Whatever else was given: the caller asked how to call, or which version this is.
    if (parser.isSet(QStringLiteral("help")))
        return {DriverOptions{.help = true}, {}};
    // --help is tested first, so giving both --help and --version prints the usage.
    if (parser.isSet(QStringLiteral("version")))
        return {DriverOptions{.version = true}, {}};

    // The steps run in the order given, so the options are read in their order, each name's values in turn.
    QHash<QString, qsizetype> taken;
    // parser.values(name) holds every value of that name in order, and taken[name] counts how many
    // were used. For "--click a --dump b --click c", optionNames() is [click, dump, click], and
    // the two clicks take "a" and then "c".
    auto nextValue = [&](const QString &name) { return parser.values(name).value(taken[name]++); };
    // optionNames() lists each option each time it was seen. Names that no branch handles (help,
    // h, version) fall through silently.
    for (const QString &name : parser.optionNames()) {
        // Used only in error texts, so they name the option as the user typed it.
        const QString option = QStringLiteral("--") + name;
        if (name == QLatin1String("startup")) {
            options.startup = true;
        } else if (name == QLatin1String("list")) {
            options.list = true;
        } else if (name == QLatin1String("wait")) {
            // Flags that are steps are queued at their position, with no control and no value.
            options.steps.push_back({DriverStep::Kind::Wait, {}, {}});
        } else if (name == QLatin1String("wait-pages")) {
            options.steps.push_back({DriverStep::Kind::WaitPages, {}, {}});
        } else if (name == QLatin1String("close")) {
            options.steps.push_back({DriverStep::Kind::Close, {}, {}});
        } else if (name == QLatin1String("settings")) {
            // A repeated --settings, like the other single-valued options, ends with the later
            // value replacing the earlier.
            options.settingsFile = nextValue(name);
        } else if (name == QLatin1String("data-dir")) {
            options.dataDir = nextValue(name);
        } else if (name == QLatin1String("folder")) {
            options.folder = nextValue(name);
        } else if (name == QLatin1String("clipboard")) {
            options.clipboard = nextValue(name);
        } else if (name == QLatin1String("answer")) {
            // Lowercased before the check, so "OK" is accepted and stored as "ok". Answers pile up
            // in the order given.
            const QString answer = nextValue(name).toLower();
            static const QStringList known{QStringLiteral("ok"), QStringLiteral("cancel"), QStringLiteral("yes"),
                                           QStringLiteral("no")};
            if (!known.contains(answer))
                return fail(QStringLiteral("--answer takes ok, cancel, yes or no, not %1").arg(answer));
            options.answers.append(answer);
        } else if (name == QLatin1String("network")) {
            const QString state = nextValue(name);
            if (state != QLatin1String("up") && state != QLatin1String("down"))
                return fail(QStringLiteral("--network takes up or down"));
            // Without --network, networkUp stays empty.
            options.networkUp = state == QLatin1String("up");
        } else if (name == QLatin1String("timeout")) {
            bool ok = false;
            options.timeoutSeconds = nextValue(name).toInt(&ok);
            // "0", "-5" and "abc" are all rejected: the timeout must be one second or more.
            if (!ok || options.timeoutSeconds <= 0)
                return fail(QStringLiteral("--timeout takes a whole number of seconds"));
        } else if (name == QLatin1String("set") || name == QLatin1String("set-file")) {
            // --set and --set-file are parsed alike. For --set-file the value is the path, and the
            // file is not read here.
            DriverStep step{name == QLatin1String("set") ? DriverStep::Kind::Set : DriverStep::Kind::SetFile, {}, {}};
            if (!splitAssignment(nextValue(name), step.control, step.value))
                return fail(QStringLiteral("%1 takes NAME=VALUE").arg(option));
            options.steps.push_back(step);
        } else if (name == QLatin1String("click")) {
            options.steps.push_back({DriverStep::Kind::Click, nextValue(name), {}});
        } else if (name == QLatin1String("pause")) {
            bool ok = false;
            const QString milliseconds = nextValue(name);
            // toInt returns 0 on failure, so !ok is what catches "abc". "0" passes, and the text
            // is kept as given.
            if (milliseconds.toInt(&ok) < 0 || !ok)
                return fail(QStringLiteral("--pause takes milliseconds"));
            options.steps.push_back({DriverStep::Kind::Pause, {}, milliseconds});
        } else if (name == QLatin1String("grab")) {
            // A --grab step leaves control empty, meaning the driver's own window.
            options.steps.push_back({DriverStep::Kind::Grab, {}, nextValue(name)});
        } else if (name == QLatin1String("grab-window")) {
            DriverStep step{DriverStep::Kind::Grab, {}, {}};
            // --grab-window puts the window's name into control, which is what tells it apart from
            // --grab.
            if (!splitAssignment(nextValue(name), step.control, step.value) || step.control.isEmpty())
                return fail(QStringLiteral("%1 takes WINDOW=FILE.png").arg(option));
            options.steps.push_back(step);
        } else if (name == QLatin1String("hover")) {
            DriverStep step{DriverStep::Kind::Hover, {}, {}};
            // The point is checked here so that a bad "X,Y" fails before anything runs. The step
            // keeps the text, which is parsed again when it runs.
            if (!splitAssignment(nextValue(name), step.control, step.value) || !PointOfStep(step))
                return fail(QStringLiteral("%1 takes WINDOW=X,Y").arg(option));
            options.steps.push_back(step);
        } else if (name == QLatin1String("dump")) {
            options.steps.push_back({DriverStep::Kind::Dump, nextValue(name), {}});
        } else if (name == QLatin1String("watch")) {
            options.steps.push_back({DriverStep::Kind::Watch, nextValue(name), {}});
        }
    }
    const QStringList positional = parser.positionalArguments();
    // The second positional is the one named: "A B" gives "unexpected argument B".
    if (positional.size() > 1)
        return fail(QStringLiteral("unexpected argument %1").arg(positional[1]));
    // Empty when no positional was given.
    options.window = positional.value(0);
    if (options.list && !options.window.isEmpty())
        return fail(QStringLiteral("--list takes no WINDOW"));
    if (options.window.isEmpty() && !options.list)
        return fail(QStringLiteral("no WINDOW given"));
    return {options, {}};
}

}  // namespace kelvane
