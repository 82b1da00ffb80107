#include "PopupRuns.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace kelvane::testing {

QString NumberedClasses(const QString &code, const QString &prefix, QStringList *names)
{
    const QRegularExpression pattern(QRegularExpression::escape(prefix) + QStringLiteral("[a-z][A-Z][a-z][0-9]{3}"));
    QStringList seen;
    QString numbered;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(code)) {
        if (!seen.contains(match.captured()))
            seen.append(match.captured());
        numbered += code.mid(from, match.capturedStart() - from) +
                    QStringLiteral("CLASS%1").arg(seen.indexOf(match.captured()) + 1);
        from = match.capturedEnd();
    }
    if (names)
        *names = seen;
    return numbered + code.mid(from);
}

CliResult ComparePopupRun(const QString &tool, const QString &prefix, const QStringList &options)
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, clipboardHistory);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    QFETCH(QStringList, dumped);

    const CliResult run = RunCli(options + QStringList{tool} + steps);
    [&] {
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QStringList numbered;
        QSet<QString> earlier;
        for (const QString &code : run.clipboardHistory()) {
            QStringList names;
            numbered.append(NumberedClasses(code, prefix, &names));
            for (const QString &name : names)
                QVERIFY2(!earlier.contains(name), qPrintable(name + " came back in a later generation"));
            for (const QString &name : names)
                earlier.insert(name);
        }
        QCOMPARE(numbered, clipboardHistory);
        QCOMPARE(ShownMessages(run), messages);
        QCOMPARE(run.focus(), focus);
        QCOMPARE(DumpedTexts(steps, run), dumped);
    }();
    return run;
}

}  // namespace kelvane::testing
