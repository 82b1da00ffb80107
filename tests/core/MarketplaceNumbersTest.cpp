/*
 * Checks how numeric ids are read from marketplace pages and item links. NumberBetween returns the
 * text between the first start marker and the following end marker, with marker case ignored. It
 * returns that text only when it is all ASCII digits, and an empty string otherwise. NumberInPage,
 * ItemIdInPage and ShopNumberInPage run the same read on text from a PageFetcher. ItemIdInLink
 * takes the id from a link's query, and ItemIdOfLink falls back to fetching the page. The fake
 * fetchers are lambdas that return fixed text and record every address they are asked for.
 */
#include "core/MarketplaceNumbers.h"

#include "support/TestMain.h"

#include <QTest>

using namespace kelvane;

class MarketplaceNumbersTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numberBetween_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");

        // The number is cut between "shopId=" and the next ";", so the text around the markers
        // does not matter.
        QTest::newRow("digits") << "a;shopId=57301234;b"
                                << "57301234";
        QTest::newRow("marker case ignored") << "SHOPID=42;"
                                             << "42";
        // Only the first start marker counts; later markers are not examined.
        QTest::newRow("first occurrence") << "shopId=1;shopId=2;"
                                          << "1";
        QTest::newRow("no marker") << "<html>请输入验证码</html>"
                                   << "";
        // The digits run to the end of the page, but with no end marker after them the result is
        // empty.
        QTest::newRow("no end marker") << "shopId=57301234"
                                       << "";
        QTest::newRow("empty between") << "shopId=;"
                                       << "";
        QTest::newRow("letters are no number") << "shopId=abc;"
                                               << "";
        // The text between the markers is not trimmed: one leading space makes it fail the
        // all-digits rule.
        QTest::newRow("spaces are no number") << "shopId= 12;"
                                              << "";
        // The end marker is found far after the digits, so the whole span includes markup and is
        // refused rather than cut down to "12".
        QTest::newRow("a piece of page is no number") << "shopId=12\"><script>x;"
                                                      << "";
        // Only ASCII digits count, so full-width digits give an empty string.
        QTest::newRow("full-width digits are no number") << "shopId=１２;"
                                                         << "";
    }
    void numberBetween()
    {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        QCOMPARE(NumberBetween(page, "shopId=", ";"), expected);
    }

    void numberInPageFetchesTheAddress()
    {
        QStringList asked;
        // The returned page writes "userid" in lower case while the caller asks for "userId=", so
        // this also shows that marker case is ignored after a fetch.
        const PageFetcher fetch = [&asked](const QString &url) {
            asked << url;
            return QStringLiteral("x userid=93612345\" y");
        };
        QCOMPARE(NumberInPage(fetch, "http://127.0.0.1/shop", "userId=", "\""), QString("93612345"));
        // Exactly one fetch, of exactly the given address.
        QCOMPARE(asked, QStringList{"http://127.0.0.1/shop"});
    }

    // The two ids the generators read from marketplace pages, each by its own markers.
    void idsByTheirMarkers_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("shopNumber");
        // As the rows show, the item id runs from itemId:" to the quote and comma before sellerId,
        // and the shop number runs from shopId= to ";".
        QTest::newRow("item page data")
            << "var g_config={itemId:\"520123456789\",sellerId:\"93612345\",shopId=57301234;"
            << "520123456789"
            << "57301234";
        QTest::newRow("marker case ignored") << "ITEMID:\"42\",SELLERID; SHOPID=7;"
                                             << "42"
                                             << "7";
        // Without sellerId after the item id, and without ";" after the shop number, both reads
        // come back empty.
        QTest::newRow("item id not closed by sellerId") << "itemId:\"42\",shopId=7"
                                                        << ""
                                                        << "";
        QTest::newRow("a captcha page") << "<html>请输入验证码</html>"
                                        << ""
                                        << "";
        // Both spans are found, but "52x" and "5a" hold letters, so both reads are refused.
        QTest::newRow("letters in the item id") << "itemId:\"52x\",sellerId shopId=5a;"
                                                << ""
                                                << "";
        QTest::newRow("no page") << ""
                                 << ""
                                 << "";
    }
    void idsByTheirMarkers()
    {
        QFETCH(QString, page);
        QFETCH(QString, itemId);
        QFETCH(QString, shopNumber);
        // The fake ignores the address and returns the row's page, so both readers see the same
        // text.
        const PageFetcher fetch = [&page](const QString &) { return page; };
        QCOMPARE(ItemIdInPage(fetch, "http://127.0.0.1/item"), itemId);
        QCOMPARE(ShopNumberInPage(fetch, "http://127.0.0.1/shop"), shopNumber);
    }

    // An item link that carries its id needs no page: only the "id" parameter's digits count.
    void itemIdOfLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("fromLink");
        // The id is found among other parameters, and "skuId" is not mistaken for it.
        QTest::newRow("id after other parameters")
            << "https://detail.tmall.com/item.htm?spm=a1z10.1&id=612345678901&skuId=4455"
            << "612345678901";
        QTest::newRow("id first") << "http://item.taobao.com/item.htm?id=42"
                                  << "42";
        // The parameter name matches whatever its case.
        QTest::newRow("name in capitals") << "http://item.taobao.com/item.htm?ID=42"
                                          << "42";
        // Only a parameter named exactly "id" counts, not names that end in it.
        QTest::newRow("skuId and user_id are other parameters") << "https://detail.tmall.com/item.htm?skuId=1&user_id=2"
                                                                << "";
        QTest::newRow("letters in the id") << "https://detail.tmall.com/item.htm?id=12ab"
                                           << "";
        QTest::newRow("empty id") << "https://detail.tmall.com/item.htm?id=&x=1"
                                  << "";
        QTest::newRow("no query") << "https://detail.tmall.com/item/612345.htm"
                                  << "";
        // The fragment after "#" is not part of the query, so an "id" there is ignored.
        QTest::newRow("id only in the fragment") << "https://detail.tmall.com/item.htm?a=1#&id=5"
                                                 << "";
        // The fragment is cut off the id's value, leaving "5".
        QTest::newRow("id before a fragment") << "https://detail.tmall.com/item.htm?id=5#detail"
                                              << "5";
    }
    void itemIdOfLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, fromLink);
        QCOMPARE(ItemIdInLink(link), fromLink);

        QStringList asked;
        // Any fetched page gives "777", so a result of "777" shows that the fallback page was
        // used.
        const PageFetcher fetch = [&asked](const QString &url) {
            asked << url;
            return QStringLiteral("itemId:\"777\",sellerId");
        };
        // When the link gives no id, the fetched page's id is expected. Otherwise the link's own
        // id wins.
        QCOMPARE(ItemIdOfLink(fetch, link), fromLink.isEmpty() ? QString("777") : fromLink);
        // The page is fetched only when the link carries no id.
        QCOMPARE(asked, fromLink.isEmpty() ? QStringList{link} : QStringList{});
    }
};

KELVANE_TEST_APPLESS_MAIN(MarketplaceNumbersTest)
#include "MarketplaceNumbersTest.moc"
