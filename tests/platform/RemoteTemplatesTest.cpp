#include "core/Settings.h"
#include "platform/RemoteTemplates.h"
#include "support/LoopbackServer.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using kelvane::testing::LoopbackServer;

namespace {

// Every file of the template pack and the placeholders its tool replaces in it. A file added to templates/
// must be added here, with its placeholders.
struct PackFile {
    const char *path;
    QStringList placeholders;
};

const PackFile packFiles[] = {
    {"ruanjian/2.2/gonggao.html", {}},
    {"ruanjian/2.2/lunbo_shoujiao/index.html", {}},
    {"ruanjian/2.2/tongji.php", {}},
};

const QString sourcePack = QStringLiteral(KELVANE_SOURCE_DIR "/templates");

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class RemoteTemplatesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { ProgramSettings().reset(); }

    void defaultIsThePackBuiltIntoTheProgram()
    {
        QCOMPARE(TemplateServerAddress("2.2", "gonggao.html"), QUrl("qrc:/templates/ruanjian/2.2/gonggao.html"));
        const QString announcement = FetchRemoteTemplate("2.2", "gonggao.html");
        QVERIFY(announcement.contains("Kelvane装修助手"));
        QCOMPARE(announcement, readAll(sourcePack + "/ruanjian/2.2/gonggao.html"));
        QVERIFY(FetchRemoteTemplate("2.2", "lunbo_shoujiao/").contains("<html"));
        QCOMPARE(FetchRemoteTemplate("2.2", "no-such-file.txt"), QString());
    }

    void servedOverHttpFromACopyOfThePack()
    {
        LoopbackServer server;
        server.serveFolder(sourcePack);
        ProgramSettings().set(setting::TemplateServer, server.baseUrl() + "/");
        QCOMPARE(FetchRemoteTemplate("2.2", "gonggao.html"), readAll(sourcePack + "/ruanjian/2.2/gonggao.html"));
        QCOMPARE(server.requests().constLast().target, QByteArray("/ruanjian/2.2/gonggao.html"));
        QCOMPARE(FetchRemoteTemplate("2.2", "missing.txt"), QString());
    }

    void readFromAFolderOrFileAddress()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("ruanjian/1.9"));
        QFile file(dir.filePath("ruanjian/1.9/t.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xCB\xD9\xB6\xC8");  // "速度" in GBK
        file.close();

        ProgramSettings().set(setting::TemplateServer, dir.path());
        QCOMPARE(FetchRemoteTemplate("1.9", "t.txt"), QString("速度"));
        ProgramSettings().set(setting::TemplateServer, QUrl::fromLocalFile(dir.path()).toString());
        QCOMPARE(FetchRemoteTemplate("1.9", "t.txt"), QString("速度"));
    }

    void unreachableServerGivesEmptyText()
    {
        ProgramSettings().set(setting::TemplateServer, "http://127.0.0.1:1");
        QCOMPARE(FetchRemoteTemplate("2.2", "gonggao.html"), QString());
    }

    void everyPackFileIsListed()
    {
        QStringList listed;
        for (const PackFile &file : packFiles)
            listed.append(QString::fromUtf8(file.path));
        QDirIterator files(sourcePack + "/ruanjian", QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = QDir(sourcePack).relativeFilePath(files.next());
            QVERIFY2(listed.contains(relative), qPrintable(relative + " is not in the pack table"));
        }
    }

    void packFilesCarryTheirPlaceholders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("placeholders");
        for (const PackFile &file : packFiles)
            QTest::newRow(file.path) << QString::fromUtf8(file.path) << file.placeholders;
    }
    void packFilesCarryTheirPlaceholders()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, placeholders);
        QFile built(":/templates/" + path);
        QVERIFY2(built.exists(), qPrintable(path + " is not built into the program"));
        const QString text = readAll(built.fileName());
        for (const QString &placeholder : placeholders)
            QVERIFY2(text.contains(placeholder), qPrintable(path + " lacks " + placeholder));
    }

    // Code templates are pasted into the marketplace's custom modules, which refuse some markup.
    void codeTemplatesKeepTheModuleRules_data()
    {
        QTest::addColumn<QString>("path");
        int rows = 0;
        for (const PackFile &file : packFiles) {
            if (QString::fromUtf8(file.path).endsWith(".txt"))
                QTest::newRow(file.path) << QString::fromUtf8(file.path), ++rows;
        }
        if (rows == 0)
            QTest::newRow("no code templates yet") << QString();
    }
    void codeTemplatesKeepTheModuleRules()
    {
        QFETCH(QString, path);
        if (path.isEmpty())
            return;
        const QString text = readAll(":/templates/" + path);
        static const QRegularExpression forbiddenElement("<\\s*(script|style|link)\\b",
                                                         QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression idAttribute("\\sid\\s*=", QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression reservedClass("class\\s*=\\s*\"([^\"]*)\"");
        QVERIFY2(!forbiddenElement.match(text).hasMatch(), qPrintable(path + " holds script, style or link"));
        QVERIFY2(!idAttribute.match(text).hasMatch(), qPrintable(path + " holds an id attribute"));
        static const QStringList allowed{"tb-module", "J_TWidget", "J_CartPluginTrigger", "J_TokenSign"};
        for (auto match = reservedClass.globalMatch(text); match.hasNext();) {
            const QStringList classes = match.next().captured(1).split(' ', Qt::SkipEmptyParts);
            for (const QString &name : classes) {
                const bool reserved = name.startsWith("tb-") || name.startsWith("J_T");
                QVERIFY2(!reserved || allowed.contains(name), qPrintable(path + " uses the class " + name));
            }
        }
    }
};

QTEST_GUILESS_MAIN(RemoteTemplatesTest)
#include "RemoteTemplatesTest.moc"
