/*
 * Decides from the argument list alone whether the program prints something and exits or goes on
 * to start. Arguments from --webEngineArgs on are cut off. The rest go to a QCommandLineParser
 * that knows --help, --version and Qt's own options. The answer comes from the first of these that
 * applies: help, version, a parse error, or a stray positional argument. Help wins over version,
 * and both win over an unknown option on the same line.
 */
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace kelvane {
namespace {

QString usage()
{
    // The same text serves --help on standard output and follows an error message on standard
    // error.
    return QStringLiteral("usage: kelvane [--help | --version]\n"
                          "Kelvane装修助手: decoration code for Taobao and Tmall shop pages.\n"
                          "  -h, --help     prints this text\n"
                          "  -v, --version  prints the version\n"
                          "Settings: ~/.config/kelvane/kelvane.conf (the program's settings window, \"软件设置\").\n"
                          "Qt's own options (-platform NAME, -style NAME, …) are understood too; see also "
                          "kelvane-cli(1).\n");
}

// The options QGuiApplication and QApplication take themselves: they are not ours to refuse.
void addQtOptions(QCommandLineParser &parser)
{
    // Options that take a value: with them registered, "-style fusion" consumes "fusion" instead
    // of leaving it as a positional argument that would be refused.
    static const char *const valued[] = {"platform",
                                         "platformpluginpath",
                                         "platformtheme",
                                         "plugin",
                                         "qwindowgeometry",
                                         "geometry",
                                         "qwindowicon",
                                         "icon",
                                         "qwindowtitle",
                                         "title",
                                         "session",
                                         "display",
                                         "name",
                                         "style",
                                         "stylesheet",
                                         "qmljsdebugger",
                                         "fn",
                                         "font",
                                         "bg",
                                         "background",
                                         "fg",
                                         "foreground",
                                         "btn",
                                         "button",
                                         "visual",
                                         "im",
                                         "inputstyle"};
    // Options without a value, registered only so the parser accepts them instead of calling them
    // unknown.
    static const char *const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
    for (const char *name : valued) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // Kept out of the parser's generated help text.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

QString VersionLine(const QString &executable)
{
    // KELVANE_VERSION must expand to a string literal because QStringLiteral takes only a literal;
    // the trailing newline lets callers print the line as it is.
    return executable + QLatin1Char(' ') + QStringLiteral(KELVANE_VERSION) + QLatin1Char('\n');
}

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList &arguments)
{
    // What follows --webEngineArgs belongs to the web engine.
    QStringList ours = arguments;
    // Only the first --webEngineArgs counts: at index 3 it keeps arguments 0 to 2, so the program
    // name at index 0, which parse() skips, stays in place.
    const qsizetype engineArguments = ours.indexOf(QStringLiteral("--webEngineArgs"));
    if (engineArguments >= 0)
        ours = ours.mid(0, engineArguments);

    QCommandLineParser parser;
    // Qt's options come with one dash (-platform offscreen); ours with one or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    // The parse result is checked only after help and version, so "kelvane --help --bogus" still
    // prints the help and exits with 0.
    const bool parsed = parser.parse(ours);
    if (parser.isSet(help))
        return CommandLineAnswer{0, usage(), {}};
    if (parser.isSet(version))
        return CommandLineAnswer{0, VersionLine(QStringLiteral("kelvane")), {}};
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString what =
            unknown.isEmpty()
                ? parser.errorText()
                : QStringLiteral("unknown option %1%2")
                      .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown.first());
        return CommandLineAnswer{2, {}, QStringLiteral("kelvane: %1\n%2").arg(what, usage())};
    }
    // A line that parses but holds a positional argument is refused, and only the first such
    // argument is named.
    if (!parser.positionalArguments().isEmpty()) {
        return CommandLineAnswer{
            2,
            {},
            QStringLiteral("kelvane: unexpected argument %1\n%2").arg(parser.positionalArguments().first(), usage())};
    }
    return std::nullopt;
}

}  // namespace kelvane
