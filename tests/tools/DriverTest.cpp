#include "support/CliRun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

class DriverTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without --settings the driver, like the program, reads kelvane/kelvane.conf in the user's config folder.
    void settingsComeFromTheUserConfigFolder()
    {
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath("kelvane"));
        WriteSettingsFile(config.path() + "/kelvane", {"CountdownSampleBackground=http://img.test/from-config.png"});
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const CliResult run = RunCli({"CountdownTool", "--dump", "倒计时背景图片编辑框1"});
        if (before.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", before);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.control("倒计时背景图片编辑框1").value("text").toString(), QString("http://img.test/from-config.png"));
    }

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
    }
    void badRunsExitWithTwoAndSayWhy()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const CliResult run = RunCli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errorOutput.contains(reason), qPrintable(run.errorOutput));
        QVERIFY(run.report.isEmpty());
    }

    void setFileGivesTheWholeUtf8Text()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("address.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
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
        const CliResult run =
            RunCli({"FixedBackgroundTool", "--set", "固定背景图片编辑框1=a", "--watch", "固定背景图片编辑框1",
                    "--watch", "FixedBackgroundTool", "--set", "固定背景图片编辑框1=b", "--set",
                    "固定背景图片编辑框1=b", "--set", "固定背景图片编辑框1=c"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.watched("固定背景图片编辑框1"), QStringList({"a", "b", "c"}));
        QCOMPARE(run.watched("FixedBackgroundTool"), QStringList{"生成天猫淘宝固定背景代码"});
    }

    void stepsRunInOrder()
    {
        const CliResult run =
            RunCli({"FixedBackgroundTool", "--dump", "固定背景图片编辑框1", "--set", "固定背景图片编辑框1=later"});
        QCOMPARE(run.control("固定背景图片编辑框1").value("text").toString(), QString());
    }
};

QTEST_GUILESS_MAIN(DriverTest)
#include "DriverTest.moc"
