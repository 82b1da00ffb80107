/*
 * Compares tool runs whose copied code holds random class names. NumberedClasses swaps each name
 * for a stable CLASSn. ComparePopupRun feeds every generation through it before the comparison and
 * checks that no name recurs in a later one.
 */
#include "PopupRuns.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace kelvane::testing {

QString NumberedClasses(const QString &code, const QString &prefix, QStringList *names)
{
    // The prefix followed by a lower, an upper and a lower letter and three digits; with prefix
    // p_, "p_aBc123 p_dEf456 p_aBc123" becomes "CLASS1 CLASS2 CLASS1".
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
    QStringList repeated;
    const CliResult run = CompareToolRun(tool, options, [&](const QStringList &history) {
        QStringList numbered;
        QSet<QString> earlier;
        for (const QString &code : history) {
            QStringList names;
            numbered.append(NumberedClasses(code, prefix, &names));
            for (const QString &name : names) {
                if (earlier.contains(name))
                    repeated.append(name);
            }
            for (const QString &name : names)
                earlier.insert(name);
        }
        return numbered;
    });
    // QVERIFY2 returns from its function on failure, which needs a void function, hence the
    // lambda; the failure is recorded and the run is still returned.
    [&] { QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(", ") + " came back in a later generation")); }();
    return run;
}

}  // namespace kelvane::testing
