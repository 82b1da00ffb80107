/*
 * Checks the addresses the program builds for sharing, for its own site, for shops and chat, and
 * the count it reads from a hit-counter page, comparing each byte for byte with strings written
 * out by hand. The share tests call ShareAddress with a ShareSettings built by shareSettings,
 * whose fields come in this order: home page, picture, account, Sina app key, service site. The
 * other tests set values through ProgramSettings, and init resets it before every test so no test
 * sees another's values. The file also checks how a second running copy is spotted in a list of
 * process names.
 */
#include "support/TestMain.h"
#include "app/OnlineAddresses.h"

#include "app/StartupChecks.h"
#include "core/Settings.h"

#include <QTest>

using namespace kelvane;

namespace {

// The texts as UTF-8 percent-encoding with upper-case hex, worked out independently of the program.
const QString product = "Kelvane%E8%A3%85%E4%BF%AE%E5%8A%A9%E6%89%8B";
// The share text is split at the point where the Sina address inserts "@" and the account;
// shareText joins the two halves for the other services.
const QString shareTextBeforeAccount =
    "%E5%98%BF%E5%98%BF%EF%BC%8C%E6%88%91%E5%8F%91%E7%8E%B0%E4%BA%86%E4%B8%80%E6%AC%BE%E8%A3%85%E4%BF%AE%E8%BD%AF"
    "%E4%BB%B6%23Kelvane%E8%A3%85%E4%BF%AE%E5%8A%A9%E6%89%8B%23";
const QString shareTextAfterAccount =
    "%EF%BC%8C%E8%B6%85%E5%A4%9A%E4%BB%A3%E7%A0%81%E7%94%9F%E6%88%90%E5%8A%9F%E8%83%BD%EF%BC%8C%E6%96%B9%E4%BE%BF"
    "%E5%BF%AB%E6%8D%B7%E7%89%B9%E5%88%AB%E5%A5%BD%E7%94%A8%EF%BC%81%E5%88%86%E4%BA%AB%E7%BB%99%E5%A4%A7%E5%AE%B6"
    "%EF%BC%81";
const QString shareText = shareTextBeforeAccount + shareTextAfterAccount;
const QString summary =
    "Kelvane%E8%A3%85%E4%BF%AE%E5%8A%A9%E6%89%8B%E6%98%AF%E4%B8%80%E6%AC%BE%E6%B7%98%E5%AE%9D%E8%A3%85%E4%BF%AE%E7%9A"
    "%84%E8%BE%85%E5%8A%A9%E8%BD%AF%E4%BB%B6%EF%BC%8C%E6%8B%A5%E6%9C%89%E4%BB%A3%E7%A0%81%E5%BF%AB%E9%80%9F%E7%94%9F"
    "%E6%88%90%E5%8A%9F%E8%83%BD%EF%BC%8C%E6%94%AF%E6%8C%81%E5%BF%AB%E9%80%9F%E7%94%9F%E6%88%90%E5%85%A8%E5%B1%8F%E4"
    "%BB%A3%E7%A0%81%E3%80%81%E8%BD%AE%E6%92%AD%E4%BB%A3%E7%A0%81%E3%80%81%E8%A7%86%E9%A2%91%E6%B5%B7%E6%8A%A5%E3%80"
    "%81%E5%A4%9A%E5%B1%82%E5%9B%BA%E5%AE%9A%E8%83%8C%E6%99%AF%E3%80%81%E5%BC%B9%E5%87%BA%E5%B1%82%E3%80%81%E8%B4%AD"
    "%E7%89%A9%E8%BD%A6%E3%80%81%E5%80%92%E8%AE%A1%E6%97%B6%EF%BC%8C%E7%AD%89%E5%B8%B8%E7%94%A8%E6%B7%98%E5%AE%9D%E5"
    "%BA%97%E9%93%BA%E8%A3%85%E4%BF%AE%E4%BB%A3%E7%A0%81%E3%80%82";

// The defaults give every field a value; passing an empty home, picture or account exercises the
// unset cases.
ShareSettings shareSettings(const QString &site, const QString &home = "http://site.test/",
                            const QString &picture = "http://img.test/share.png",
                            const QString &account = "kelvane_shop")
{
    return {home, picture, account, "4718302956", site};
}

}  // namespace

class OnlineAddressesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { ProgramSettings().reset(); }

    void shareAddressesByteForByte_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("expected");

        // Qzone: url is the home page as given, title is the product name, then desc and summary,
        // with pics last.
        QTest::newRow("qzone") << int(ShareService::Qzone) << "http://qz.test"
                               << "http://qz.test/cgi-bin/qzshare/cgi_qzshare_onekey?url=http://site.test/&title=" +
                                      product + "&desc=" + shareText + "&summary=" + summary +
                                      "&pics=http://img.test/share.png";
        // Sina: url is the home page plus forum.php, the "@" stays unencoded, and ralateUid ends
        // the address empty. The service site is given here with a trailing slash, yet "/share"
        // follows with a single slash.
        QTest::newRow("sina microblog: raw @ and account after the second #")
            << int(ShareService::SinaMicroblog) << "http://sina.test/"
            << "http://sina.test/share/share.php?title=" + shareTextBeforeAccount + "@kelvane_shop" +
                   shareTextAfterAccount +
                   "&url=http://site.test/forum.php&source=bookmark&appkey=4718302956"
                   "&pic=http://img.test/share.png&ralateUid=";
        // Tencent: the query starts with c=share&a=index, the title is the whole share text, and
        // url is the bare home page.
        QTest::newRow("tencent microblog") << int(ShareService::TencentMicroblog) << "http://tx.test"
                                           << "http://tx.test/index.php?c=share&a=index&title=" + shareText +
                                                  "&url=http://site.test/&pic=http://img.test/share.png";
        // QQ friends: url is the home page plus forum.php, showcount=0 precedes desc, and the
        // product name goes in the site parameter.
        QTest::newRow("qq friends") << int(ShareService::QqFriends) << "http://qq.test"
                                    << "http://qq.test/widget/shareqq/index.html?url=http://site.test/forum.php"
                                       "&showcount=0&desc=" +
                                           shareText + "&site=" + product + "&pics=http://img.test/share.png";
        // An empty service site gives an empty address rather than a bare path.
        QTest::newRow("no service address") << int(ShareService::Qzone) << ""
                                            << "";
    }
    void shareAddressesByteForByte()
    {
        QFETCH(int, service);
        QFETCH(QString, site);
        QFETCH(QString, expected);
        QCOMPARE(ShareAddress(ShareService(service), shareSettings(site)), expected);
    }

    // Settings left empty never send a reader to a bare path, an empty picture or a dangling "@".
    void shareAddressesWithUnsetSettings_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("expected");

        // Without a site home page, every one of the four services gives an empty address,
        // whatever the picture and account are.
        for (int service : {int(ShareService::Qzone), int(ShareService::SinaMicroblog),
                            int(ShareService::TencentMicroblog), int(ShareService::QqFriends)})
            QTest::addRow("no site home, service %d", service) << service << ""
                                                               << "http://img.test/share.png"
                                                               << "kelvane_shop"
                                                               << "";
        // Without a picture, the pics parameter is left out entirely rather than sent empty.
        QTest::newRow("qzone without picture")
            << int(ShareService::Qzone) << "http://site.test/"
            << ""
            << "kelvane_shop"
            << "http://qz.test/cgi-bin/qzshare/cgi_qzshare_onekey?url=http://site.test/&title=" + product +
                   "&desc=" + shareText + "&summary=" + summary;
        // Without an account, Sina uses the whole share text with no "@", and without a picture it
        // drops pic; appkey and the empty ralateUid stay. The host is qz.test because every row of
        // this table uses that site.
        QTest::newRow("sina without picture or account")
            << int(ShareService::SinaMicroblog) << "http://site.test/"
            << ""
            << ""
            << "http://qz.test/share/share.php?title=" + shareText +
                   "&url=http://site.test/forum.php&source=bookmark&appkey=4718302956&ralateUid=";
        QTest::newRow("qq friends without picture")
            << int(ShareService::QqFriends) << "http://site.test/"
            << ""
            << "kelvane_shop"
            << "http://qz.test/widget/shareqq/index.html?url=http://site.test/forum.php&showcount=0&desc=" + shareText +
                   "&site=" + product;
    }
    void shareAddressesWithUnsetSettings()
    {
        QFETCH(int, service);
        QFETCH(QString, home);
        QFETCH(QString, picture);
        QFETCH(QString, account);
        QFETCH(QString, expected);
        QCOMPARE(ShareAddress(ShareService(service), shareSettings("http://qz.test", home, picture, account)),
                 expected);
    }

    void shareSettingsComeFromTheSettingsTable()
    {
        // Only the home page and account are set here; the service sites and the app key are
        // expected from the settings table's defaults for each service.
        ProgramSettings().set(setting::SiteHomeUrl, "http://site.test/");
        ProgramSettings().set(setting::MicroblogAccount, "kelvane_shop");
        const ShareSettings sina = ShareSettingsFor(ShareService::SinaMicroblog);
        QCOMPARE(sina.serviceSite, QString("https://service.weibo.com"));
        QCOMPARE(sina.sinaAppKey, QString("4718302956"));
        QCOMPARE(sina.microblogAccount, QString("kelvane_shop"));
        QCOMPARE(ShareSettingsFor(ShareService::Qzone).serviceSite, QString("https://sns.qzone.qq.com"));
    }

    void siteAddressesAreEmptyWithoutASite()
    {
        // SiteAddress appends the path to the home page, is empty while there is no home page, and
        // with no argument returns the home page itself.
        QCOMPARE(SiteAddress("forum.php"), QString());
        ProgramSettings().set(setting::SiteHomeUrl, "http://site.test/");
        QCOMPARE(SiteAddress("forum.php"), QString("http://site.test/forum.php"));
        QCOMPARE(SiteAddress(), QString("http://site.test/"));
    }

    void shopAddressesSplitOnBlanksOrCommas()
    {
        ProgramSettings().set(setting::ShopUrls, "http://a.test/ ,http://b.test/");
        QCOMPARE(ShopAddresses(), (QStringList{"http://a.test/", "http://b.test/"}));
    }

    void chatAddresses()
    {
        QCOMPARE(ChatContactAddress(), QString("https://wpa.qq.com/msgrd?v=3&uin=908172635&site=qq&menu=yes"));
        // The group address is built only once a group key is set, with the key appended as idkey.
        QCOMPARE(ChatGroupAddress(), QString());  // no group key: nothing to join
        ProgramSettings().set(setting::ChatGroupKey, "k3y");
        QCOMPARE(ChatGroupAddress(), QString("https://shang.qq.com/wpa/qunwpa?idkey=k3y"));
    }

    void hitCount_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("count");
        // The count is the text between the start marker and the next "&#10;" after it, so this
        // row gives 12345 and ignores the second line. A partial marker, a missing end marker
        // after the start, or an empty page all give an empty count.
        QTest::newRow("count") << "document.write('累计访问：12345&#10;今日访问：7&#10;')"
                               << "12345";
        QTest::newRow("no start marker") << "访问：12345&#10;"
                                         << "";
        QTest::newRow("no end marker after it") << "&#10;累计访问：12345"
                                                << "";
        QTest::newRow("empty page") << ""
                                    << "";
    }
    void hitCount()
    {
        QFETCH(QString, page);
        QFETCH(QString, count);
        QCOMPARE(HitCountFrom(page), count);
    }

    void secondCopyIsCountedByExactName()
    {
        // A second copy means the exact name appears at least twice. The match is case-sensitive
        // and whole-name, so a single "kelvane" alongside "Kelvane" and "kelvane-cli" is not a
        // second copy.
        QVERIFY(!AnotherCopyRuns({"kelvane", "bash"}, "kelvane"));
        QVERIFY(AnotherCopyRuns({"kelvane", "bash", "kelvane"}, "kelvane"));
        QVERIFY(!AnotherCopyRuns({"kelvane", "Kelvane", "kelvane-cli"}, "kelvane"));
    }
};

KELVANE_TEST_GUILESS_MAIN(OnlineAddressesTest)
#include "OnlineAddressesTest.moc"
