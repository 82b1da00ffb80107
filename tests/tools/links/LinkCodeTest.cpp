/*
 * Unit tests for the link-conversion functions, written as Qt data-driven tests: each `_data` slot
 * fills a table of rows, and the slot of the same name fetches one row at a time and checks the
 * function's result. The package tests pass in fake page readers that record which reader was
 * called. Each reader returns the canned page only for the exact link. So every row also pins
 * which reader a link kind uses, and shows that unknown kinds fetch nothing. Failures are compared
 * by their message text, with `error()` yielding an empty string on success, so one column covers
 * both outcomes. The coupon, link-kind, id-extraction and anchor-module tests call the pure
 * functions with fixed hosts and pages.
 */
#include "support/TestMain.h"
#include "tools/links/AnchorModules.h"
#include "tools/links/CouponLinks.h"
#include "tools/links/PackageLinks.h"
#include "tools/links/ShopItemLinks.h"

#include <QTest>

using namespace kelvane;
using package_links::FormChoice;
using package_links::PackageForm;

// Registering these types lets `QTest::addColumn` and `QFETCH` carry them in a `QVariant`; without
// the declarations the form and choice columns do not compile.
Q_DECLARE_METATYPE(std::optional<PackageForm>)
Q_DECLARE_METATYPE(FormChoice)

namespace {

// Every package call gets these hosts. The rows' links use them, so link kinds are recognised only
// against these names. The third host is the base of every expected mobile address below.
const package_links::PackageHosts hosts{"meal.tmall.test", "taocan.shop.test", "h5.mobile.test"};

// Shaped like the three kinds of package page, with every id the forms read.
const QString tmallPage =
    "<a href=\"//shop.test/?userid=2200;\">店铺</a><script>{itemid:\"5501\",sellerid:\"2200\"}</script>";
// The seller id appears twice here, and the combo id sits only in the `mealDetail` link. The
// single-without-combo-id row removes that word and expects a refusal, so that link is where the
// single form gets its combo id.
const QString mealPage = "<script>var config={itemId:\"5501\",sellerId:\"2200\",shopId:\"77\"};"
                         "g_config={a:1,sellerId:\"2200\",shopId:\"77\"};</script>"
                         "<a href=\"//x/mealDetail.htm?meal_id=909&amp;sellerId=2200\">套餐</a>";
// The seller id comes from the iframe source and from the relative link. The combo id comes only
// from the link's `meal_id`.
const QString sitePage = "<iframe src=\"//x/?seller_id=2200\" frameborder=\"0\"></iframe>"
                         "<script>{itemId:\"5501\",pageId:1}</script><a href=\"?meal_id=909&seller_id=2200\">";

// Success maps to an empty string, so an empty failure column in a row means the conversion must
// succeed.
QString error(const Generation &result) { return result.succeeded() ? QString() : result.failure().message.text; }

// The same refusal text is expected from both package and coupon conversion for links of no known
// kind.
const QString unknownLink = QStringLiteral("无法识别的链接，请检查后重试！");

}  // namespace

// QTest runs each private slot in declaration order, calling `foo_data` first and then `foo` once
// per row it added.
class LinkCodeTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void packageChoiceFollowsTheLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<FormChoice>("before");
        QTest::addColumn<FormChoice>("after");
        // The value-initialised choice is the starting state for rows that do not test keeping an
        // earlier choice.
        const FormChoice open{};
        QTest::newRow("Tmall package: combination, no single")
            << "https://meal.tmall.test/x.htm?id=1" << open << FormChoice{true, true, false, PackageForm::Combination};
        QTest::newRow("package page: single only")
            << "https://a.test/meal_detail.htm?id=1" << open << FormChoice{false, false, true, PackageForm::Single};
        // The package-site host enables all three forms and leaves the earlier Single choice
        // checked rather than resetting it.
        QTest::newRow("package site: all enabled, choice kept")
            << "https://taocan.shop.test/p" << FormChoice{false, false, true, PackageForm::Single}
            << FormChoice{true, true, true, PackageForm::Single};
        // Host matching is case-sensitive: an upper-case host matches no kind, and the earlier
        // choice comes back unchanged.
        QTest::newRow("letter case matters: no kind, nothing changes")
            << "https://MEAL.TMALL.TEST/x" << FormChoice{false, true, false, PackageForm::Combination}
            << FormChoice{false, true, false, PackageForm::Combination};
        // A `meal_detail.htm` path on the package-site host gives the package-page result. The
        // path test therefore runs after the host test and overrides it.
        QTest::newRow("package page on the package site: the later test wins")
            << "https://taocan.shop.test/meal_detail.htm" << open
            << FormChoice{false, false, true, PackageForm::Single};
    }
    void packageChoiceFollowsTheLink()
    {
        QFETCH(QString, link);
        QFETCH(FormChoice, before);
        QFETCH(FormChoice, after);
        const FormChoice got = package_links::ChoiceForLink(link, hosts, before);
        QCOMPARE(got.listEnabled, after.listEnabled);
        QCOMPARE(got.combinationEnabled, after.combinationEnabled);
        QCOMPARE(got.singleEnabled, after.singleEnabled);
        // The checked form is compared with `==` inside `QVERIFY`, so a mismatch reports no
        // values.
        QVERIFY(got.checked == after.checked);
    }

    void packageConversion_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<std::optional<PackageForm>>("form");
        QTest::addColumn<QString>("page");
        // The reader the fake pages must record; an empty value means no fetch at all.
        QTest::addColumn<QString>("fetcher");  // which reader the kind uses
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("failure");
        const QString h5 = "http://h5.mobile.test";
        const QString tmall = "https://meal.tmall.test/m.htm?id=1";
        const QString meal = "https://a.test/meal_detail.htm?meal_id=909";
        const QString site = "https://taocan.shop.test/p?id=1";
        // Both List rows expect this one address, with `userId` taken from the seller id 2200 on
        // the page.
        const QString list = h5 + "/weapp/view_page.htm?page=shop/combolist&userId=2200";
        QTest::newRow("Tmall list") << tmall << std::optional(PackageForm::List) << tmallPage << "text" << list << "";
        QTest::newRow("Tmall combination") << tmall << std::optional(PackageForm::Combination) << tmallPage << "text"
                                           << h5 + "/detailplugin/mix.html?itemId=5501&type=tmall"
                                           << "";
        QTest::newRow("package page list")
            << meal << std::optional(PackageForm::List) << mealPage << "text" << list << "";
        // The package-page combination address keeps an empty first query parameter
        // (`?&sellerId=`), and the row pins that exact form.
        QTest::newRow("package page combination: ?&")
            << meal << std::optional(PackageForm::Combination) << mealPage << "text"
            << h5 + "/detailplugin/mix.html?&sellerId=2200&itemId=5501"
            << "";
        QTest::newRow("package page single") << meal << std::optional(PackageForm::Single) << mealPage << "text"
                                             << h5 + "/detailplugin/mix.html?comboId=909&sellerId=2200&itemId=5501"
                                             << "";
        // The package site is read with the plain reader, unlike the other two kinds.
        QTest::newRow("package site single, plain GET")
            << site << std::optional(PackageForm::Single) << sitePage << "plain"
            << h5 + "/detailplugin/mix.html?comboId=909&sellerId=2200&itemId=5501"
            << "";
        QTest::newRow("package site combination") << site << std::optional(PackageForm::Combination) << sitePage
                                                  << "plain" << h5 + "/detailplugin/mix.html?&sellerId=2200&itemId=5501"
                                                  << "";
        // A package-host link whose path names the site host is fetched with the plain reader and
        // the site page. It yields the site's single address, so Single on this link takes the
        // site route.
        QTest::newRow("Tmall single goes on to the package site")
            << "https://meal.tmall.test/taocan.shop.test" << std::optional(PackageForm::Single) << sitePage << "plain"
            << h5 + "/detailplugin/mix.html?comboId=909&sellerId=2200&itemId=5501"
            << "";
        const QString missing = "获取套餐信息失败，请检查套餐链接！";
        // An empty page from the reader gives the missing-info message rather than an address with
        // empty ids.
        QTest::newRow("no page: refused") << tmall << std::optional(PackageForm::List) << ""
                                          << "text"
                                          << "" << missing;
        // Without `mealDetail` the page holds no combo id, so Single is refused even though the
        // seller and item ids are still there.
        QTest::newRow("single without its combo id")
            << meal << std::optional(PackageForm::Single) << QString(mealPage).remove("mealDetail") << "text"
            << "" << missing;
        // An empty link is refused before any reader is called, which is why the fetcher column is
        // empty.
        QTest::newRow("empty link") << "" << std::optional(PackageForm::List) << ""
                                    << ""
                                    << ""
                                    << "请输入PC套餐链接";
        // The span between the `userid=` marker and `;` holds a script tag and a line break. Only
        // digits count as an id, so the page is refused instead of pasting markup into the
        // address.
        QTest::newRow("ids are digits: markup between the markers is refused")
            << tmall << std::optional(PackageForm::List)
            << "<a href=\"//shop.test/?userid=2200\"><script>alert(1)</script>\r\n<b>;\">"
            << "text"
            << "" << missing;
        // One letter in the seller id is enough to refuse the List form.
        QTest::newRow("letters in the seller id")
            << meal << std::optional(PackageForm::List)
            << QString(mealPage).replace(",sellerId:\"2200", ",sellerId:\"22x0") << "text"
            << "" << missing;
        // An unknown kind is refused without fetching, even though the reader would have returned
        // a valid page.
        QTest::newRow("a link of no known kind, nothing fetched")
            << "https://other.test/" << std::optional(PackageForm::List) << mealPage << ""
            << "" << unknownLink;
        // With no form chosen, an unknown link still gets the unknown-link message, so the link
        // kind is checked before the form.
        QTest::newRow("a link of no known kind before any form")
            << "https://other.test/" << std::optional<PackageForm>() << mealPage << ""
            << "" << unknownLink;
        // A known link with no form gets the form prompt, and no page is fetched.
        QTest::newRow("no form") << tmall << std::optional<PackageForm>() << ""
                                 << ""
                                 << ""
                                 << "亲，您还没选择套餐类型呢";
    }
    void packageConversion()
    {
        QFETCH(QString, link);
        QFETCH(std::optional<PackageForm>, form);
        QFETCH(QString, page);
        QFETCH(QString, fetcher);
        QFETCH(QString, expected);
        QFETCH(QString, failure);
        QStringList used;
        // Each reader appends its name to `used` and answers only the exact link, returning an
        // empty string otherwise. A request for any other address therefore looks like a missing
        // page.
        const package_links::PackagePages pages{[&](const QString &url) {
                                                    used << "text";
                                                    return url == link ? page : QString();
                                                },
                                                [&](const QString &url) {
                                                    used << "plain";
                                                    return url == link ? page : QString();
                                                }};
        const Generation result = package_links::ConvertPackageLink(link, form, hosts, pages);
        QCOMPARE(error(result), failure);
        // The expected address is checked only in success rows; failure rows leave it empty.
        if (failure.isEmpty())
            QCOMPARE(result.code(), expected);
        // Each row allows exactly one fetch with the named reader, or none when the column is
        // empty.
        QCOMPARE(used, fetcher.isEmpty() ? QStringList() : QStringList{fetcher});
    }

    void couponRewrite_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("expected");
        const QString refused = unknownLink;
        // The apply path on the desktop coupon host becomes the coupon page on the mobile host,
        // with the query string passed through unchanged.
        QTest::newRow("apply") << "https://taoquan.test/coupon/unify_apply.htm?sellerId=1&activityId=a"
                               << "https://shop.m.test/shop/coupon.htm?sellerId=1&activityId=a";
        // The scheme of the input is carried over, here `http`.
        QTest::newRow("apply result, scheme kept") << "http://taoquan.test/coupon/unify_apply_result.htm?x=1"
                                                   << "http://shop.m.test/shop/coupon.htm?x=1";
        // A scheme-relative link stays scheme-relative.
        QTest::newRow("Tmall apply result") << "//taoquan.test/coupon/unify_apply_result_tmall.htm?x=1"
                                            << "//shop.m.test/shop/coupon.htm?x=1";
        // Only the listed apply paths are rewritten; another path on the same host is refused.
        QTest::newRow("other path of the service") << "https://taoquan.test/coupon/list.htm?x=1" << refused;
        QTest::newRow("empty") << ""
                               << "请输入优惠劵链接";
    }
    void couponRewrite()
    {
        QFETCH(QString, link);
        QFETCH(QString, expected);
        const Generation result = coupon_links::ConvertCouponLink(link, "taoquan.test", "shop.m.test");
        // One column holds either the converted address or the refusal text, depending on
        // `succeeded()`.
        QCOMPARE(result.succeeded() ? result.code() : result.failure().message.text, expected);
    }

    void linkKinds_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("kind");
        using K = shop_item_links::LinkKind;
        // The exact item host with an item path gives the item kind.
        QTest::newRow("Tmall item") << "https://detail.tmall.com/item.htm?id=1" << int(K::TmallItem);
        // A subdomain of the second host gives the shop kind.
        QTest::newRow("Tmall shop") << "https://x.tmall.com/" << int(K::TmallShop);
        QTest::newRow("Taobao item") << "https://item.taobao.com/item.htm?id=1" << int(K::TaobaoItem);
        QTest::newRow("Taobao shop") << "https://shop1.taobao.com/" << int(K::TaobaoShop);
        // Upper-case hosts are not folded to lower case, so they match no kind.
        QTest::newRow("capitals are another address") << "https://X.TMALL.COM/" << int(K::None);
        QTest::newRow("other") << "https://shop.example.com/" << int(K::None);
    }
    void linkKinds()
    {
        QFETCH(QString, link);
        QFETCH(int, kind);
        // The item host and the shop domain for each market, in that order per market.
        const shop_item_links::MarketHosts market{"detail.tmall.com", "tmall.com", "item.taobao.com", "taobao.com"};
        QCOMPARE(int(shop_item_links::ClassifyLink(link, market)), kind);
    }

    // Only digits make an id: a login page or a changed layout gives none, never a piece of the page in a link.
    void idsInPages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("id");
        using K = shop_item_links::LinkKind;
        // In the item kind's page the id is quoted after `itemId:` and ends at the closing quote.
        QTest::newRow("Tmall item") << int(K::TmallItem) << "{itemId:\"536998740370\",sellerId:1}"
                                    << "536998740370";
        // Here the id is a query parameter ending at the next `&`.
        QTest::newRow("Taobao item") << int(K::TaobaoItem) << "a?itemId=520813250866&sellerId=2"
                                     << "520813250866";
        // A shop id follows `shopId=` and ends at `;`.
        QTest::newRow("shop") << int(K::TaobaoShop) << "x shopId=71955116; y"
                              << "71955116";
        // Letters or markup between the markers give an empty id rather than a partial one.
        QTest::newRow("letters between the markers") << int(K::TmallItem) << "itemId:\"5369<b>\",sellerId"
                                                     << "";
        QTest::newRow("markup between the markers") << int(K::TmallShop) << "shopId=<a href=x>;"
                                                    << "";
        QTest::newRow("no markers") << int(K::TaobaoShop) << "<html>login</html>"
                                    << "";
    }
    void idsInPages()
    {
        QFETCH(int, kind);
        QFETCH(QString, page);
        QFETCH(QString, id);
        QStringList fetched;
        const PageFetcher fetch = [&](const QString &url) {
            fetched << url;
            return page;
        };
        // An empty return is how `IdInPage` reports that no all-digit id was found.
        QCOMPARE(shop_item_links::IdInPage(fetch, "http://127.0.0.1/page", shop_item_links::LinkKind(kind)), id);
        // The fetcher is called exactly once, with the address as given.
        QCOMPARE(fetched, QStringList{"http://127.0.0.1/page"});
    }

    void modulesInPageOrder()
    {
        // The first two divs differ only in case, and both are taken, so the marker and attributes
        // match case-insensitively. The third has a line break between class and id and is
        // skipped. The fourth lacks the module class.
        const QString page = "<div class=\"J_TModule\" id=\"shop123\" data-title=\"轮播\"></div>\n"
                             "<DIV CLASS=\"j_tmodule\" ID=\"SHOP456\" DATA-TITLE=\"宝贝推荐\"></DIV>\n"
                             "<div class=\"J_TModule\"\nid=\"shop789\" data-title=\"across a line break\"></div>"
                             "<div id=\"shop1\" data-title=\"no marker\"></div>";
        const QList<anchor_modules::Module> modules = anchor_modules::ModulesInPage(page);
        QCOMPARE(modules.size(), 2);
        QCOMPARE(modules.at(0).id, QString("shop123"));
        QCOMPARE(modules.at(0).title, QString("轮播"));
        // The id keeps the case it has in the page.
        QCOMPARE(modules.at(1).id, QString("SHOP456"));
        QCOMPARE(modules.at(1).title, QString("宝贝推荐"));
    }
};

// The `.moc` include after this macro is needed because the `Q_OBJECT` class is defined in this
// `.cpp` file.
KELVANE_TEST_GUILESS_MAIN(LinkCodeTest)
#include "LinkCodeTest.moc"
