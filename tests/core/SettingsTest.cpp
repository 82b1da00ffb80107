/*
 * Checks how Settings reads its values and that settings.example.conf stays in step with the
 * AllSettings table. Each test builds its own Settings and calls load before reading anything
 * back. text returns a value as stored, number parses it, set changes one key and reset brings
 * values back to their defaults. The last test reads the example file from the source tree and
 * compares it with the table in both directions.
 */
#include "support/TestMain.h"
#include "core/Settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;

class SettingsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void missingFileGivesDefaults()
    {
        Settings settings;
        // The path does not exist, so load must not fail, and the values stay at their defaults:
        // 30 seconds and 256 × 1024 × 1024 = 268435456 bytes.
        settings.load("/nonexistent/kelvane.conf");
        QCOMPARE(settings.text(setting::TemplateServer), QString());
        QCOMPARE(settings.number(setting::HttpTimeoutSeconds), qint64(30));
        QCOMPARE(settings.number(setting::HttpMaxBodyBytes), qint64(256) * 1024 * 1024);
    }

    void fileValuesOverrideDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kelvane.conf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file mixes kinds of input: a list with a blank after its comma, a valid number, a
        // value that is not a number, and a key the table does not know.
        file.write("[General]\nTemplateServer=http://127.0.0.1:8080/base\nShopUrls=http://a.test/, http://b.test/\n"
                   "HttpTimeoutSeconds=5\nHttpMaxBodyBytes=not a number\nUnknownKey=x\n");
        file.close();

        Settings settings;
        settings.load(path);
        QCOMPARE(settings.text(setting::TemplateServer), QString("http://127.0.0.1:8080/base"));
        // The expected text has no blank after the comma, so the list items are trimmed before
        // they are joined again.
        QCOMPARE(settings.text(setting::ShopUrls), QString("http://a.test/,http://b.test/"));
        QCOMPARE(settings.number(setting::HttpTimeoutSeconds), qint64(5));
        // A value that does not parse as a number leaves the default of 268435456 in place rather
        // than giving zero.
        QCOMPARE(settings.number(setting::HttpMaxBodyBytes), qint64(268435456));

        // set takes text, and number parses that text again on every read.
        settings.set(setting::HttpTimeoutSeconds, "7");
        QCOMPARE(settings.number(setting::HttpTimeoutSeconds), qint64(7));
        settings.reset();
        QCOMPARE(settings.text(setting::TemplateServer), QString());
    }

    // settings.example.conf documents every key of the table with its default, and nothing else.
    void exampleFileListsEveryKeyWithItsDefault()
    {
        // KELVANE_SOURCE_DIR comes from the build, so the file is read from the source tree and
        // not from the resources.
        QFile example(QStringLiteral(KELVANE_SOURCE_DIR "/settings.example.conf"));
        QVERIFY(example.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(example.readAll());
        QSet<QString> documented;
        // This matches lines of the form Key=value, with or without a leading semicolon.
        // MultilineOption makes ^ and $ match at each line rather than at the ends of the whole
        // text.
        static const QRegularExpression entry(QStringLiteral("^;?(\\w+)=(.*)$"), QRegularExpression::MultilineOption);
        for (auto match = entry.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            documented.insert(found.captured(1));
            bool known = false;
            // Each key found is looked up in the whole table. Its value, trimmed, must equal the
            // default text exactly, so a default of 30 must be written as 30.
            for (const SettingDefinition *definition : AllSettings()) {
                if (found.captured(1) == QLatin1String(definition->key)) {
                    known = true;
                    QCOMPARE(found.captured(2).trimmed(), QString::fromUtf8(definition->defaultValue));
                }
            }
            QVERIFY2(known, qPrintable("settings.example.conf lists an unknown key " + found.captured(1)));
        }
        // This is the reverse direction: every key in the table must appear in the file, commented
        // out or not.
        for (const SettingDefinition *definition : AllSettings())
            QVERIFY2(documented.contains(QLatin1String(definition->key)), definition->key);
    }
};

KELVANE_TEST_APPLESS_MAIN(SettingsTest)
#include "SettingsTest.moc"
