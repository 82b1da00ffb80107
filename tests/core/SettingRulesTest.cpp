/*
 * Checks the settings table from AllSettings and the settings file. GroupOf and GroupTitle place
 * each setting under a heading. SettingProblem returns an empty text when a value is accepted and
 * a complaint otherwise. Settings::write writes the values the window saves, and Settings::load
 * reads them back. The helpers find a definition by key and read a written file's raw bytes for
 * inspection.
 */
#include "support/TestMain.h"
#include "core/SettingRules.h"

#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;

namespace {

// A linear search over the table by exact key. It gives a null pointer for an unknown key, which
// the tests verify before dereferencing.
const SettingDefinition *definitionOf(const QString &key)
{
    for (const SettingDefinition *setting : AllSettings()) {
        if (key == QLatin1String(setting->key))
            return setting;
    }
    return nullptr;
}

// A file that cannot be opened reads as empty bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// How the settings window sorts and checks the table, and how it writes the file the program reads.
class SettingRulesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every setting lands under a heading, and every default passes its own check: the window never refuses
    // what the program ships with.
    void everySettingHasAGroupAndAnAcceptedDefault()
    {
        QSet<SettingGroup> seen;
        for (const SettingDefinition *setting : AllSettings()) {
            seen.insert(GroupOf(*setting));
            QVERIFY(!GroupTitle(GroupOf(*setting)).isEmpty());
            // Defaults are stored as UTF-8 bytes and are checked after decoding.
            QVERIFY2(SettingProblem(*setting, QString::fromUtf8(setting->defaultValue)).isEmpty(), setting->key);
        }
        // The table uses exactly five distinct groups.
        QCOMPARE(seen.size(), 5);
    }

    void groups_data()
    {
        QTest::addColumn<QString>("key");
        // Groups are compared as int, so the data column needs no registered enum type.
        QTest::addColumn<int>("group");
        QTest::newRow("template server") << "TemplateServer" << int(SettingGroup::TemplateServer);
        QTest::newRow("own site") << "SiteHomeUrl" << int(SettingGroup::OwnAddresses);
        QTest::newRow("own help page") << "SliceUploadHelpUrl" << int(SettingGroup::OwnAddresses);
        QTest::newRow("marketplace host") << "TmallItemHost" << int(SettingGroup::MarketplaceHosts);
        QTest::newRow("marketplace domain") << "JdDomain" << int(SettingGroup::MarketplaceHosts);
        QTest::newRow("timeout") << "HttpTimeoutSeconds" << int(SettingGroup::Network);
        QTest::newRow("body cap") << "PictureMaxBodyBytes" << int(SettingGroup::Network);
        QTest::newRow("proxy") << "HttpProxy" << int(SettingGroup::Network);
        QTest::newRow("sample picture") << "CountdownSampleBackground" << int(SettingGroup::Samples);
        QTest::newRow("pendant effect") << "PendantEffectUrl7" << int(SettingGroup::Samples);
    }
    void groups()
    {
        QFETCH(QString, key);
        QFETCH(int, group);
        const SettingDefinition *setting = definitionOf(key);
        QVERIFY(setting);
        QCOMPARE(int(GroupOf(*setting)), group);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        // An empty field is accepted because it means the default.
        QTest::newRow("empty is the default") << "SiteHomeUrl"
                                              << "" << true;
        QTest::newRow("https address") << "SiteHomeUrl"
                                       << "https://kelvane.example/" << true;
        QTest::newRow("address without scheme") << "SiteHomeUrl"
                                                << "kelvane.example" << false;
        QTest::newRow("ftp address") << "SiteHomeUrl"
                                     << "ftp://kelvane.example/" << false;
        QTest::newRow("address with a blank") << "SiteHomeUrl"
                                              << "https://kelvane example/" << false;
        QTest::newRow("half typed") << "SiteHomeUrl"
                                    << "http://" << false;
        // An address setting also accepts a data URL with a picture.
        QTest::newRow("data picture") << "CarouselLeftArrowUrl"
                                      << "data:image/png;base64,AAAA" << true;
        // ShopUrls takes a comma-separated list of addresses, but a word that is not an address
        // makes the whole value fail.
        QTest::newRow("two shop addresses") << "ShopUrls"
                                            << "https://a.example/, https://b.example/" << true;
        QTest::newRow("a shop address and a word") << "ShopUrls"
                                                   << "https://a.example/ shop" << false;
        // The template server may be an http or file address or an absolute folder, but not a
        // relative folder or an unknown scheme.
        QTest::newRow("server over http") << "TemplateServer"
                                          << "http://127.0.0.1:8080/pack" << true;
        QTest::newRow("server as file address") << "TemplateServer"
                                                << "file:///srv/pack" << true;
        QTest::newRow("server as folder") << "TemplateServer"
                                          << "/srv/pack" << true;
        QTest::newRow("server as relative folder") << "TemplateServer"
                                                   << "pack" << false;
        QTest::newRow("server with a typo") << "TemplateServer"
                                            << "htp://pack.example" << false;
        // Host settings take a bare host name. A scheme or a slash is refused.
        QTest::newRow("host") << "TmallItemHost"
                              << "detail.tmall.com" << true;
        QTest::newRow("host with a scheme") << "TmallItemHost"
                                            << "https://detail.tmall.com" << false;
        QTest::newRow("host with a slash") << "TmallItemHost"
                                           << "detail.tmall.com/" << false;
        QTest::newRow("number") << "HttpTimeoutSeconds"
                                << "45" << true;
        // The timeout must be a plain positive number: zero and units are refused.
        QTest::newRow("zero") << "HttpTimeoutSeconds"
                              << "0" << false;
        QTest::newRow("words for a number") << "HttpTimeoutSeconds"
                                            << "30s" << false;
        QTest::newRow("proxy") << "HttpProxy"
                               << "127.0.0.1:3128" << true;
        QTest::newRow("proxy without port") << "HttpProxy"
                                            << "127.0.0.1" << false;
        // A proxy needs host:port, and a port of 70000 is refused.
        QTest::newRow("proxy with a port too large") << "HttpProxy"
                                                     << "proxy.example:70000" << false;
        QTest::newRow("free text") << "MicroblogAccount"
                                   << "店铺 @ 账号" << true;
    }
    void checks()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        const SettingDefinition *setting = definitionOf(key);
        QVERIFY(setting);
        QCOMPARE(SettingProblem(*setting, value).isEmpty(), accepted);
    }

    // What the window saves is what the program reads back; a default or an empty field leaves the key to its
    // default, and lines the table does not know are kept.
    void writtenSettingsReadBack()
    {
        QTemporaryDir dir;
        // The file sits in a subfolder that is made before the seed is written.
        const QString path = dir.filePath("sub/kelvane.conf");
        QVERIFY(QDir().mkpath(dir.filePath("sub")));
        QFile seed(path);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        // The seed holds an old value that the write must remove, and a line unknown to the table
        // that the write must keep.
        seed.write("[General]\nHitCounterUrl=https://old.example/count\nOurOwnNote=keep me\n");
        seed.close();

        // The template server's value carries blanks at both ends, which are gone when it is read
        // back. "30" for the timeout does not appear in the file, as the check below shows, and
        // the empty HitCounterUrl drops the seeded line.
        QVERIFY(Settings::write(path, {{"TemplateServer", "  http://127.0.0.1:9/pack  "},
                                       {"HitCounterUrl", ""},
                                       {"HttpTimeoutSeconds", "30"},
                                       {"ShopUrls", "https://a.example/, https://b.example/"},
                                       {"MicroblogAccount", "小店"}}));
        Settings settings;
        settings.load(path);
        QCOMPARE(settings.text(setting::TemplateServer), QString("http://127.0.0.1:9/pack"));
        // stored() is empty, which shows that no value is on file rather than that a default is
        // empty.
        QCOMPARE(settings.stored(setting::HitCounterUrl), QString());
        QCOMPARE(settings.text(setting::ShopUrls), QString("https://a.example/, https://b.example/"));
        QCOMPARE(settings.text(setting::MicroblogAccount), QString("小店"));
        const QByteArray file = readAll(path);
        QVERIFY(!file.contains("HttpTimeoutSeconds"));
        QVERIFY(!file.contains("HitCounterUrl"));
        QVERIFY(file.contains("OurOwnNote=keep me"));
        // load() remembers the path it read from.
        QCOMPARE(settings.path(), path);
    }

    void aFileThatCannotBeWrittenIsReportedAndLeftAlone()
    {
        QTemporaryDir dir;
        // The settings file's place is taken by a folder: nothing can be written there.
        const QString path = dir.filePath("kelvane.conf");
        // A folder is made at the exact path the file would use.
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!Settings::write(path, {{"TemplateServer", "http://127.0.0.1:9/"}}));
        // The failed write leaves the folder in place.
        QVERIFY(QFileInfo(path).isDir());
    }
};

KELVANE_TEST_GUILESS_MAIN(SettingRulesTest)
#include "SettingRulesTest.moc"
