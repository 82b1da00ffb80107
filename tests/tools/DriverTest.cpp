/*
 * Runs the kelvane-cli driver as a separate process and checks what it reports: the exit code, the
 * reason written to standard error, and the JSON report on standard output. Most cases go through
 * RunCli, which passes its own settings file. One case starts the process directly so that it can
 * test the lookup of the user's config folder. The cases cover the rules that make a run fail with
 * exit code 2 before any step runs. They also cover how --set-file, --watch, --help and --list
 * work, and that steps run in the order given on the command line.
 */
#include "support/TestMain.h"
#include "support/CliRun.h"
#include "tools/ToolRegistry.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

class DriverTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without --settings the driver, like the program, reads kelvane/kelvane.conf in the user's config folder.
    void settingsComeFromTheUserConfigFolder()
    {
        // The temporary folder stands in for the user's config home, and the settings go into its
        // kelvane subfolder.
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath("kelvane"));
        WriteSettingsFile(config.path() + "/kelvane", {"CountdownSampleBackground=http://img.test/from-config.png"});
        // Run directly: RunCli always names a settings file, and this run must find its own.
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the driver's windows exist without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // On XDG platforms Qt resolves the user's config folder from XDG_CONFIG_HOME, so this
        // points the lookup at the temporary folder.
        environment.insert("XDG_CONFIG_HOME", config.path());
        cli.setProcessEnvironment(environment);
        cli.start(KELVANE_CLI, {"CountdownTool", "--dump", "倒计时背景图片编辑框1"});
        // This fails if the process does not finish within two minutes or never starts, because
        // waitForFinished returns false in both cases.
        QVERIFY(cli.waitForFinished(120000));
        QCOMPARE(cli.exitCode(), 0);
        // The report maps each dumped control's name to an object whose "text" holds what the
        // control shows.
        const QJsonObject report = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
        QCOMPARE(report["controls"].toObject()["倒计时背景图片编辑框1"].toObject()["text"].toString(),
                 QString("http://img.test/from-config.png"));
    }

    // Each row gives the arguments and a piece of the message the driver must print. For example,
    // "--answer maybe" placed before the window shows that options are checked even when they come
    // first. "-1,4" is refused by the same WINDOW=X,Y rule as a missing Y. A point at 5000 passes
    // that rule but lies beyond the window.
    void badRunsExitWithTwoAndSayWhy_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown window") << QStringList{"NoSuchTool"} << "unknown window NoSuchTool";
        QTest::newRow("no window") << QStringList{} << "no WINDOW given";
        QTest::newRow("unknown control") << QStringList{"FixedBackgroundTool", "--click", "不存在的按钮"}
                                         << "unknown control 不存在的按钮";
        QTest::newRow("unknown option") << QStringList{"FixedBackgroundTool", "--frobnicate"} << "unknown option";
        QTest::newRow("bad answer") << QStringList{"--answer", "maybe", "FixedBackgroundTool"} << "--answer";
        QTest::newRow("set without a name") << QStringList{"FixedBackgroundTool", "--set", "=x"} << "NAME=VALUE";
        QTest::newRow("a button takes no value")
            << QStringList{"FixedBackgroundTool", "--set", "生成固定背景代码按钮1=1"} << "takes no value";
        QTest::newRow("missing file") << QStringList{"FixedBackgroundTool", "--set-file",
                                                     "固定背景图片编辑框1=/nonexistent/file"}
                                      << "cannot read";
        QTest::newRow("startup on a tool") << QStringList{"FixedBackgroundTool", "--startup"} << "no start-up checks";
        QTest::newRow("watch without a name")
            << QStringList{"FixedBackgroundTool", "--watch"} << "--watch needs a value";
        QTest::newRow("watch of an unknown control")
            << QStringList{"FixedBackgroundTool", "--watch", "不存在的标签"} << "unknown control 不存在的标签";
        QTest::newRow("a hidden control")
            << QStringList{"BrandFollowTool", "--set", "品牌ID1=1"} << "品牌ID1 is hidden: a user cannot reach it";
        QTest::newRow("a disabled control") << QStringList{"GeneralCarouselTool", "--set", "固定层宽度编辑框=100"}
                                            << "固定层宽度编辑框 is disabled: a user cannot reach it";
        QTest::newRow("a click on a disabled control")
            << QStringList{"GeneralCarouselTool", "--click", "固定层内容编辑框"}
            << "固定层内容编辑框 is disabled: a user cannot reach it";
        QTest::newRow("list with a window") << QStringList{"FixedBackgroundTool", "--list"} << "--list takes no WINDOW";
        QTest::newRow("a list without the entry")
            << QStringList{"CustomCarouselTool", "--set", "自定义轮播列表框1=第九屏"}
            << "自定义轮播列表框1 has no entry \"第九屏\"";
        QTest::newRow("hover without a point")
            << QStringList{"FixedBackgroundTool", "--hover", "FixedBackgroundTool=12"} << "takes WINDOW=X,Y";
        QTest::newRow("hover at a negative point")
            << QStringList{"FixedBackgroundTool", "--hover", "FixedBackgroundTool=-1,4"} << "takes WINDOW=X,Y";
        QTest::newRow("hover over no open window")
            << QStringList{"FixedBackgroundTool", "--hover", "LivePreviewWindow=10,10"}
            << "no open window LivePreviewWindow";
        QTest::newRow("hover beyond the window")
            << QStringList{"FixedBackgroundTool", "--hover", "FixedBackgroundTool=5000,10"} << "is outside";
        QTest::newRow("clipboard without a text")
            << QStringList{"FixedBackgroundTool", "--clipboard"} << "--clipboard needs a value";
    }
    void badRunsExitWithTwoAndSayWhy()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const CliResult run = RunCli(arguments);
        // Exit code 2 marks a refused run, as opposed to 0 for a run whose steps all completed.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errorOutput.contains(reason), qPrintable(run.errorOutput));
        // An empty report shows that the refusal came before any step produced output.
        QVERIFY(run.report.isEmpty());
    }

    void setFileGivesTheWholeUtf8Text()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("address.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text has non-ASCII characters, so the comparison below only passes if the file is
        // read whole and decoded as UTF-8.
        file.write("https://img.example/背景.jpg");
        file.close();
        const CliResult run = RunCli({"FixedBackgroundTool", "--set-file", "固定背景图片编辑框1=" + file.fileName(),
                                      "--dump", "固定背景图片编辑框1"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control("固定背景图片编辑框1").value("text").toString(), QString("https://img.example/背景.jpg"));
    }

    // A watched control reports every text it showed, from the moment the watch began.
    void watchRecordsEveryTextInOrder()
    {
        // "a" is set before the watch starts, but the watch still records it, because a watch
        // begins with the control's current text. "b" is set twice yet is expected once, so a set
        // that leaves the text unchanged adds no entry. Watching the window by its name records
        // its caption.
        const CliResult run =
            RunCli({"FixedBackgroundTool", "--set", "固定背景图片编辑框1=a", "--watch", "固定背景图片编辑框1",
                    "--watch", "FixedBackgroundTool", "--set", "固定背景图片编辑框1=b", "--set",
                    "固定背景图片编辑框1=b", "--set", "固定背景图片编辑框1=c"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.watched("固定背景图片编辑框1"), QStringList({"a", "b", "c"}));
        QCOMPARE(run.watched("FixedBackgroundTool"), QStringList{"生成天猫淘宝固定背景代码"});
    }

    // Controls on a page that is merely not open are reachable: the user opens the page first.
    void controlsOnClosedPagesCanBeSet()
    {
        // Setting the selection box to 1 first is what makes the width box reachable. Without it,
        // the same --set is refused as disabled, as in the "a disabled control" row of
        // badRunsExitWithTwoAndSayWhy.
        const CliResult run = RunCli({"GeneralCarouselTool", "--set", "固定层选择框1=1", "--set",
                                      "固定层宽度编辑框=120", "--dump", "固定层宽度编辑框"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control("固定层宽度编辑框").value("text").toString(), QString("120"));
    }

    void reportListsGiveTheirRowsAndSelectByCell()
    {
        // A list control dumps its rows joined by newlines. Setting it to the cell text "第三屏"
        // selects that row, which is index 2 of 0 to 4. The test expects the tab control to show
        // index 2 afterwards.
        const CliResult run = RunCli({"CustomCarouselTool", "--dump", "自定义轮播列表框1", "--set",
                                      "自定义轮播列表框1=第三屏", "--dump", "高级选择夹2"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control("自定义轮播列表框1").value("text").toString(),
                 QString("第一屏\n第二屏\n第三屏\n第四屏\n第五屏"));
        QCOMPARE(run.control("高级选择夹2").value("currentIndex").toInt(), 2);
    }

    void helpPrintsTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("alone") << QStringList{"--help"};
        // --help takes precedence even after a click on an unknown control, which would otherwise
        // end the run with exit code 2.
        QTest::newRow("with a window and steps") << QStringList{"FixedBackgroundTool", "--click", "不存在", "--help"};
    }
    void helpPrintsTheUsage()
    {
        QFETCH(QStringList, arguments);
        const CliResult run = RunCli(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.startsWith("usage: kelvane-cli"), qPrintable(run.output));
        // Every step and syntax form listed here must appear in the usage text.
        for (const char *step :
             {"--set N=V", "--set-file", "--click", "--wait", "--pause", "--dump", "--watch", "--grab", "--startup",
              "--clipboard", "--list", "#RRGGBB", "--grab-window", "--hover W=X,Y", "--wait-pages"})
            QVERIFY2(run.output.contains(QLatin1String(step)), step);
        QVERIFY(run.errorOutput.isEmpty());
    }

    void listNamesEveryWindowWithItsCaption()
    {
        const CliResult run = RunCli({"--list"});
        QCOMPARE(run.exitCode, 0);
        // Each line reads "name<TAB>caption", and the output ends with a newline, so the last
        // element of the split is empty.
        QStringList lines = run.output.split('\n');
        QCOMPARE(lines.takeLast(), QString());
        QVERIFY(lines.contains("MainWindow\tKelvane装修助手"));
        QVERIFY(lines.contains("NewVersionWindow\t检测到有新版本..."));
        QVERIFY(lines.contains("FixedBackgroundTool\t生成天猫淘宝固定背景代码"));
        QStringList names;
        for (const QString &line : lines) {
            const QStringList parts = line.split('\t');
            QCOMPARE(parts.size(), 2);
            QVERIFY2(!parts[1].isEmpty(), qPrintable(line));
            names << parts[0];
        }
        for (const ToolEntry &tool : AllTools())
            QVERIFY2(names.contains(QString::fromUtf8(tool.name)), tool.name);
        // The driver lists four windows besides the registry's tools, MainWindow and
        // NewVersionWindow among them. removeDuplicates returns the number of entries it removed,
        // so 0 proves every name is unique.
        QCOMPARE(names.size(), qsizetype(AllTools().size()) + 4);
        QCOMPARE(names.removeDuplicates(), qsizetype(0));
    }

    void stepsRunInOrder()
    {
        // The dump comes before the set, so its empty text shows the steps ran in the order given
        // rather than with all sets first.
        const CliResult run =
            RunCli({"FixedBackgroundTool", "--dump", "固定背景图片编辑框1", "--set", "固定背景图片编辑框1=later"});
        QCOMPARE(run.control("固定背景图片编辑框1").value("text").toString(), QString());
    }
};

KELVANE_TEST_GUILESS_MAIN(DriverTest)
#include "DriverTest.moc"
