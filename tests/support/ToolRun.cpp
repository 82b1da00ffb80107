/*
 * Turns a kelvane-cli report into plain string lists and drives table tests. AddToolRunColumns
 * declares a row's columns. CompareToolRun fetches the current row, runs the tool with its steps,
 * and compares clipboard history, messages, focus and dumped texts.
 */
#include "ToolRun.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

namespace kelvane::testing {

QString Shown(const QString &text, const QString &title, const QString &icon)
{
    // With the header's defaults, Shown("x") gives "x [信息：, none]".
    return QStringLiteral("%1 [%2, %3]").arg(text, title, icon);
}

QStringList ShownMessages(const CliResult &run)
{
    QStringList shown;
    const QJsonArray messages = run.report.value(QStringLiteral("messages")).toArray();
    for (const QJsonValue &value : messages) {
        const QJsonObject message = value.toObject();
        shown.append(Shown(message.value(QStringLiteral("text")).toString(),
                           message.value(QStringLiteral("title")).toString(),
                           message.value(QStringLiteral("icon")).toString()));
    }
    return shown;
}

QStringList DumpedTexts(const QStringList &steps, const CliResult &run)
{
    QStringList dumped;
    // The loop stops one short of the end, so a --dump with no name after it is skipped.
    for (qsizetype i = 0; i + 1 < steps.size(); ++i) {
        if (steps.at(i) == QLatin1String("--dump"))
            dumped.append(steps.at(i + 1) + u'=' +
                          run.control(steps.at(i + 1)).value(QStringLiteral("text")).toString());
    }
    return dumped;
}

QByteArray TestData(const QString &path)
{
    QFile file(QStringLiteral(KELVANE_SOURCE_DIR "/tests/data/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(file.fileName()));
    return file.readAll();
}

void AddToolRunColumns()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("clipboardHistory");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("dumped");
}

CliResult CompareToolRun(const QString &tool, const QStringList &options, const ClipboardView &view)
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, clipboardHistory);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    QFETCH(QStringList, dumped);

    const CliResult run = RunCli(options + QStringList{tool} + steps);
    // QVERIFY and QCOMPARE return on failure, which a function returning CliResult cannot do; the
    // void lambda gives them something to return from, and the run is still returned.
    [&] {
        // The exit code is checked first, so a failing run shows its error output.
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(view ? view(run.clipboardHistory()) : run.clipboardHistory(), clipboardHistory);
        QCOMPARE(ShownMessages(run), messages);
        QCOMPARE(run.focus(), focus);
        QCOMPARE(DumpedTexts(steps, run), dumped);
    }();
    return run;
}

}  // namespace kelvane::testing
