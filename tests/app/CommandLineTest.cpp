/*
 * Checks command-line handling at two levels. answers() calls AnswerCommandLine in process, where
 * an empty answer means the program goes on to start. The other tests launch the built kelvane and
 * kelvane-cli programs with every display variable removed, then compare exit code, standard
 * output and standard error. Rows cover help and version flags, options Qt or the web engine take
 * for themselves, and unknown options or stray arguments, which end with exit code 2.
 */
#include "support/TestMain.h"
#include "app/CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace kelvane;

namespace {

struct Ran {
    // -1 stays when the process does not finish or does not exit normally, so such runs fail any
    // row expecting a real exit code.
    int exitCode = -1;
    QString output;
    QString error;
};

// A program run as from a terminal with no display at all: no X server, no Wayland, no platform chosen.
Ran runWithoutDisplay(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A process still running after 60 s yields the default Ran: exit code -1 and empty texts.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

// Both programs answer --help and --version without a display, and say what is wrong with an argument.
class CommandLineTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");  // -1: the program starts
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing") << QStringList{} << -1 << "";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "usage: kelvane";
        QTest::newRow("short help") << QStringList{"-h"} << 0 << "usage: kelvane";
        // --help wins over an unknown option given before it, giving exit 0 with the usage text
        // rather than exit 2.
        QTest::newRow("help after a bad option") << QStringList{"--frobnicate", "--help"} << 0 << "usage: kelvane";
        // KELVANE_VERSION joins the adjacent literals, so the expected text is the whole version
        // line including its newline.
        QTest::newRow("version") << QStringList{"--version"} << 0 << "kelvane " KELVANE_VERSION "\n";
        QTest::newRow("short version") << QStringList{"-v"} << 0 << "kelvane " KELVANE_VERSION "\n";
        // Options that Qt or the web engine consume are let through, so the answer is empty and
        // the program starts.
        QTest::newRow("Qt's own platform option") << QStringList{"-platform", "offscreen"} << -1 << "";
        QTest::newRow("Qt's own style option") << QStringList{"-style=fusion", "-reverse"} << -1 << "";
        QTest::newRow("web engine's own") << QStringList{"--webEngineArgs", "--no-sandbox"} << -1 << "";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << "unknown option --frobnicate";
        QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << "unknown option -x";
        QTest::newRow("a stray argument") << QStringList{"shop.html"} << 2 << "unexpected argument shop.html";
        // -style needs a value; given alone it is refused with exit 2 and an error that mentions
        // style.
        QTest::newRow("a style without its name") << QStringList{"-style"} << 2 << "style";
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const auto answer = AnswerCommandLine(QStringList{"kelvane"} + arguments);
        // An empty answer counts as -1, matching the rows where the program should start; those
        // rows stop here with nothing more checked.
        QCOMPARE(answer ? answer->exitCode : -1, exitCode);
        if (!answer)
            return;
        // A successful answer is read from output and a refusal from error; the stream not checked
        // for text must then be empty.
        const QString text = exitCode == 0 ? answer->output : answer->error;
        QVERIFY2(text.startsWith(said) || text.contains(said), qPrintable(text));
        QCOMPARE(exitCode == 0 ? answer->error : answer->output, QString());
    }

    void programsAnswerWithoutADisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("kelvane --help") << KELVANE_PROGRAM << QStringList{"--help"} << 0 << "usage: kelvane"
                                        << "";
        QTest::newRow("kelvane --version")
            << KELVANE_PROGRAM << QStringList{"--version"} << 0 << "kelvane " KELVANE_VERSION "\n"
            << "";
        // An empty expected output skips the output check, so here only the exit code and the
        // prefix of standard error decide.
        QTest::newRow("kelvane --bogus") << KELVANE_PROGRAM << QStringList{"--bogus"} << 2 << ""
                                         << "kelvane: unknown option --bogus";
        QTest::newRow("kelvane-cli --version")
            << KELVANE_CLI << QStringList{"--version"} << 0 << "kelvane-cli " KELVANE_VERSION "\n"
            << "";
        QTest::newRow("kelvane-cli --help") << KELVANE_CLI << QStringList{"--help"} << 0 << "usage: kelvane-cli"
                                            << "";
        QTest::newRow("kelvane-cli -h") << KELVANE_CLI << QStringList{"-h"} << 0 << "usage: kelvane-cli"
                                        << "";
        QTest::newRow("kelvane-cli unknown option")
            << KELVANE_CLI << QStringList{"--frobnicate", "FixedBackgroundTool"} << 2 << ""
            << "kelvane-cli: unknown option --frobnicate";
    }
    void programsAnswerWithoutADisplay()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const Ran ran = runWithoutDisplay(program, arguments);
        QCOMPARE(ran.exitCode, exitCode);
        // (A null text starts with nothing, not even "".)
        QVERIFY2(output.isEmpty() || ran.output.startsWith(output), qPrintable(ran.output));
        QVERIFY2(error.isEmpty() || ran.error.startsWith(error), qPrintable(ran.error));
        // With no error expected, any text at all on standard error fails the row, not only a
        // wrong prefix.
        if (error.isEmpty())
            QVERIFY2(ran.error.isEmpty(), qPrintable(ran.error));
    }

    // The step options keep their order whichever way their values are given.
    void cliValuesAfterAnEqualsSign()
    {
        // The set and dump steps name the same box, so the dumped text holds the URL only if the
        // --set=name=value form filled that box.
        const Ran ran = runWithoutDisplay(KELVANE_CLI,
                                          {"FixedBackgroundTool", "--set=固定背景图片编辑框1=https://img.example/a.jpg",
                                           "--dump=固定背景图片编辑框1"});
        QCOMPARE(ran.exitCode, 0);
        QVERIFY2(ran.output.contains("https://img.example/a.jpg"), qPrintable(ran.output + ran.error));
    }
};

KELVANE_TEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
