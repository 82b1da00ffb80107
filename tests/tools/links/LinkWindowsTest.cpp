/*
 * End-to-end tests that drive the tool windows through a command-line runner. A local
 * `MarketplaceServer` answers the marketplace addresses with canned pages, reached via the
 * settings arguments the server supplies. `initTestCase` registers every route once, and the
 * routes stay for all tests. Each case is a list of runner steps (`--set`, `--click`, `--dump`,
 * `--watch`, `--pause`, `--wait`), checked against the addresses copied, the messages shown, the
 * control holding focus and the dumped control values. Controls are addressed by their window
 * captions, and the helpers `set()` and `dumps()` build the step arguments.
 */
#include "support/MarketplaceServer.h"
#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QTest>

using namespace kelvane::testing;

namespace {

// Runner steps address controls by these captions, so a caption changed in a window must be
// changed here too.
const QString packageLink = QStringLiteral("PC套餐链接编辑框");
const QString listRadio = QStringLiteral("列表套餐单选框");
const QString comboRadio = QStringLiteral("组合套餐单选框");
const QString singleRadio = QStringLiteral("单独套餐单选框");
const QString convertPackage = QStringLiteral("转换无线套餐按钮");
const QString couponLink = QStringLiteral("PC端优惠劵链接编辑框1");
const QString convertCoupon = QStringLiteral("生成无线端优惠劵按钮1");
const QString shopOrItem = QStringLiteral("店铺或宝贝地址编辑框");
const QString sizeBox = QStringLiteral("二维码大小编辑框1");
const QString favorite = QStringLiteral("提取收藏链接按钮");
const QString qr = QStringLiteral("提取二维码链接按钮");
const QString h5 = QStringLiteral("http://h5.m.taobao.com");
// `Shown` builds a message entry from its text, title and icon, in the form the runner reports it.
const QString unknownLink =
    Shown(QStringLiteral("无法识别的链接，请检查后重试！"), QStringLiteral("提示！"), QStringLiteral("exclamation"));
// A phone's share text around the link.
QString shared(const QString &link) { return QStringLiteral("【天猫】宝贝标题 %1 点击链接直接打开").arg(link); }
// The message expected when a recognised address's page yields no id.
const QString idMissing = Shown(QStringLiteral("获取店铺或宝贝ID失败，请检查地址！"), QStringLiteral("提示！"),
                                QStringLiteral("exclamation"));

// Pages shaped like the marketplace's, served at their real addresses through the proxy.
const QByteArray tmallPackagePage = "<a href=\"//shop.test/?userid=2200;\">shop</a>{itemid:\"5501\",sellerid:\"2200\"}";
const QByteArray mealPage = "var config={itemId:\"5501\",sellerId:\"2200\",shopId:\"77\"};x={a:1,sellerId:\"2200\","
                            "shopId:\"77\"};<a href=\"//x/mealDetail.htm?meal_id=909&amp;sellerId=2200\">";
const QByteArray sitePage = "<iframe src=\"//x/?seller_id=2200\" frameborder=\"0\"></iframe>{itemId:\"5501\","
                            "pageId:1}<a href=\"?meal_id=909&seller_id=2200\">";

// Produces one `--set` step that puts the value into the named control.
QStringList set(const QString &control, const QString &value) { return {"--set", control + "=" + value}; }

// Produces one `--dump` step per control, in the given order.
QStringList dumps(const QStringList &controls)
{
    QStringList steps;
    for (const QString &control : controls)
        steps << "--dump" << control;
    return steps;
}

}  // namespace

class LinkWindowsTest final : public QObject {
    Q_OBJECT

    MarketplaceServer m_market;

    // Every route answers 200 with a UTF-8 HTML content type, so the non-ASCII titles decode as
    // written.
    void route(const QString &address, const QByteArray &body)
    {
        m_market.server().setRoute(address.toUtf8(), {200, body, {{"Content-Type", "text/html; charset=utf-8"}}});
    }

private Q_SLOTS:
    void initTestCase()
    {
        route("http://meal.tmall.com/meal.htm?id=1", tmallPackagePage);
        route("http://item.taobao.com/meal_detail.htm?id=2", mealPage);
        route("http://taocan.taobao.com/p.htm?id=3", sitePage);
        // The site kind with no ids, used for the refusal rows.
        route("http://taocan.taobao.com/p.htm?id=4", "<p>no ids</p>");
        // Ids with markup in them, as a changed page layout gives them.
        route(
            "http://meal.tmall.com/meal.htm?id=5",
            "<a href=\"//shop.test/?userid=2200\">\r\n<b>x</b>\r\n;\">shop</a>{itemid:\"55<i>01\",sellerid:\"2200\"}");
        route("http://detail.tmall.com/item.htm?id=11", "{itemId:\"611\",sellerId:\"2200\"}");
        // Here the shop id ends at `;` inside a script, which is enough for extraction.
        route("http://brand.tmall.com/", "<script>var g={shopId=622;}</script>");
        route("http://item.taobao.com/item.htm?id=13", "<a href=\"/x?itemId=633&sellerId=2200\">");
        route("http://shop644.taobao.com/", "shopId=644;");
        // The titles hold an entity and a tag, and the list is expected to show them unchanged.
        route("http://shop.example.com/index.htm",
              "<div class=\"J_TModule\" id=\"shop123\" data-title=\"轮播&lt;b&gt;\"></div>\n"
              "<div class=\"J_TModule\" id=\"shop456\" data-title=\"<b>宝贝推荐</b>\"></div>\n");
        route("http://shop.example.com/empty.htm", "<p>no modules</p>");
    }

    void packageRadiosFollowTheLinkKind_data()
    {
        QTest::addColumn<QString>("link");
        // One token per radio in list, combination, single order: `E`/`e` for enabled/disabled,
        // then `X`/`-` for checked/unchecked.
        QTest::addColumn<QString>("states");  // list, combination, single: enabled/checked as E/e and X/x
        QTest::newRow("at open") << ""
                                 << "E- E- E-";
        // The package host disables single and checks combination for the user.
        QTest::newRow("Tmall package") << "http://meal.tmall.com/meal.htm?id=1"
                                       << "E- EX e-";
        // The package page disables list and combination and checks single.
        QTest::newRow("package page") << "http://item.taobao.com/meal_detail.htm?id=2"
                                      << "e- e- EX";
        QTest::newRow("package site") << "http://taocan.taobao.com/p.htm?id=3"
                                      << "E- E- E-";
    }
    void packageRadiosFollowTheLinkKind()
    {
        QFETCH(QString, link);
        QFETCH(QString, states);
        const CliResult run =
            RunCli(QStringList{"MobilePackageLinkTool"} + (link.isEmpty() ? QStringList() : set(packageLink, link)) +
                   dumps({listRadio, comboRadio, singleRadio}));
        QCOMPARE(run.exitCode, 0);
        QStringList shown;
        for (const QString &radio : {listRadio, comboRadio, singleRadio}) {
            const QJsonObject state = run.control(radio);
            shown << QString(state.value("enabled").toBool() ? "E" : "e") +
                         (state.value("checked").toBool() ? "X" : "-");
        }
        QCOMPARE(shown.join(' '), states);
    }

    void packageConversion_data()
    {
        AddToolRunColumns();
        const QString noInfo = Shown(QStringLiteral("获取套餐信息失败，请检查套餐链接！"), QStringLiteral("提示！"),
                                     QStringLiteral("exclamation"));
        // No radio is set: the combination form checked for this link kind is what gets converted.
        QTest::newRow("Tmall combination")
            << set(packageLink, "http://meal.tmall.com/meal.htm?id=1") + QStringList{"--click", convertPackage}
            << QStringList{h5 + "/detailplugin/mix.html?itemId=5501&type=tmall"} << QStringList{} << convertPackage
            << QStringList{};
        QTest::newRow("Tmall list") << set(packageLink, "http://meal.tmall.com/meal.htm?id=1") + set(listRadio, "1") +
                                           QStringList{"--click", convertPackage}
                                    << QStringList{h5 + "/weapp/view_page.htm?page=shop/combolist&userId=2200"}
                                    << QStringList{} << convertPackage << QStringList{};
        // Single is checked for this kind, so the click alone yields the address with `comboId`.
        QTest::newRow("package page: single with comboId")
            << set(packageLink, "http://item.taobao.com/meal_detail.htm?id=2") + QStringList{"--click", convertPackage}
            << QStringList{h5 + "/detailplugin/mix.html?comboId=909&sellerId=2200&itemId=5501"} << QStringList{}
            << convertPackage << QStringList{};
        // The package site checks nothing, so the row chooses combination explicitly.
        QTest::newRow("package site: combination ?&")
            << set(packageLink, "http://taocan.taobao.com/p.htm?id=3") + set(comboRadio, "1") +
                   QStringList{"--click", convertPackage}
            << QStringList{h5 + "/detailplugin/mix.html?&sellerId=2200&itemId=5501"} << QStringList{} << convertPackage
            << QStringList{};
        QTest::newRow("empty link") << QStringList{"--click", convertPackage} << QStringList{}
                                    << QStringList{Shown("请输入PC套餐链接")} << packageLink << QStringList{};
        // With the site link and no radio chosen, the click asks for a form and focus stays on the
        // button.
        QTest::newRow("no form chosen") << set(packageLink, "http://taocan.taobao.com/p.htm?id=3") +
                                               QStringList{"--click", convertPackage}
                                        << QStringList{} << QStringList{Shown("亲，您还没选择套餐类型呢")}
                                        << convertPackage << QStringList{};
        // After the refusal the button caption is dumped to show it still reads `点击转换` and has not
        // switched to the success text.
        QTest::newRow("page without ids: refused, nothing copied")
            << set(packageLink, "http://taocan.taobao.com/p.htm?id=4") + set(singleRadio, "1") +
                   QStringList{"--click", convertPackage, "--dump", convertPackage}
            << QStringList{} << QStringList{noInfo} << packageLink << QStringList{convertPackage + "=点击转换"};
        // A share text around the address converts as if the address alone were typed.
        QTest::newRow("a share text: its address converted")
            << set(packageLink, shared("http://meal.tmall.com/meal.htm?id=1")) + QStringList{"--click", convertPackage}
            << QStringList{h5 + "/detailplugin/mix.html?itemId=5501&type=tmall"} << QStringList{} << convertPackage
            << QStringList{};
        // Two clicks, the second after switching to list, are both refused, so no form accepts
        // markup ids.
        QTest::newRow("ids with markup: refused, nothing copied")
            << set(packageLink, "http://meal.tmall.com/meal.htm?id=5") + QStringList{"--click", convertPackage} +
                   set(listRadio, "1") + QStringList{"--click", convertPackage}
            << QStringList{} << QStringList{noInfo, noInfo} << packageLink << QStringList{};
        QTest::newRow("a link of no known kind")
            << set(packageLink, "http://shop.example.com/x.htm") + QStringList{"--click", convertPackage}
            << QStringList{} << QStringList{unknownLink} << packageLink << QStringList{};
        // Choosing a form before any link shows a prompt and puts focus on the link box.
        QTest::newRow("a form chosen before the link")
            << set(listRadio, "1") << QStringList{} << QStringList{Shown("请输入套餐链接，再进行选择哦！")}
            << packageLink << QStringList{};
    }
    void packageConversion() { CompareToolRun("MobilePackageLinkTool", m_market.settingsArguments()); }

    void packageCaptionShowsSuccessForThreeSeconds()
    {
        // The 3300 ms pause outlasts the success caption, so the watch records it returning to
        // `点击转换`.
        const CliResult run =
            RunCli(m_market.settingsArguments() + QStringList{"MobilePackageLinkTool", "--watch", convertPackage} +
                   set(packageLink, "http://meal.tmall.com/meal.htm?id=1") +
                   QStringList{"--click", convertPackage, "--pause", "3300"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.watched(convertPackage), QStringList({"点击转换", "转换成功！", "点击转换"}));
        QVERIFY(run.messageTexts().isEmpty());
    }

    // A refusal right after a success ends the success's caption: "转换成功！" never stands beside a refusal.
    void packageCaptionGoesBackWhenALaterAttemptFails()
    {
        const CliResult run =
            RunCli(m_market.settingsArguments() + QStringList{"MobilePackageLinkTool", "--watch", convertPackage} +
                   set(packageLink, "http://meal.tmall.com/meal.htm?id=1") + QStringList{"--click", convertPackage} +
                   set(packageLink, "http://taocan.taobao.com/p.htm?id=4") + set(singleRadio, "1") +
                   QStringList{"--click", convertPackage, "--dump", convertPackage});
        QCOMPARE(run.exitCode, 0);
        // After the refusal the caption is back to `点击转换` at once, without waiting for the success
        // caption's timeout.
        QCOMPARE(run.control(convertPackage).value("text").toString(), QString("点击转换"));
        QCOMPARE(run.watched(convertPackage), QStringList({"点击转换", "转换成功！", "点击转换"}));
        QCOMPARE(run.messageTexts(), QStringList{"获取套餐信息失败，请检查套餐链接！"});
    }

    void couponConversion_data()
    {
        AddToolRunColumns();
        const QString mobile = "http://shop.m.taobao.com/shop/coupon.htm?sellerId=1&activityId=ab";
        // On success the coupon box takes the converted address and the address is copied.
        QTest::newRow("rewritten in the box and copied")
            << set(couponLink, "http://taoquan.taobao.com/coupon/unify_apply.htm?sellerId=1&activityId=ab") +
                   QStringList{"--click", convertCoupon, "--dump", couponLink}
            << QStringList{mobile} << QStringList{Shown("转换并复制成功！快CTRL+V到手机店铺吧！")} << convertCoupon
            << QStringList{couponLink + "=" + mobile};
        // A refused coupon link stays in the box as typed.
        QTest::newRow("no desktop coupon form: refused, box kept")
            << set(couponLink, "http://taoquan.taobao.com/coupon/other.htm?x=1") +
                   QStringList{"--click", convertCoupon, "--dump", couponLink}
            << QStringList{} << QStringList{unknownLink} << couponLink
            << QStringList{couponLink + "=http://taoquan.taobao.com/coupon/other.htm?x=1"};
        // The box receives only the converted address, not the surrounding share text.
        QTest::newRow("a share text: the box takes the converted address")
            << set(couponLink, shared("http://taoquan.taobao.com/coupon/unify_apply.htm?sellerId=1&activityId=ab")) +
                   QStringList{"--click", convertCoupon, "--dump", couponLink}
            << QStringList{mobile} << QStringList{Shown("转换并复制成功！快CTRL+V到手机店铺吧！")} << convertCoupon
            << QStringList{couponLink + "=" + mobile};
        QTest::newRow("empty") << QStringList{"--click", convertCoupon} << QStringList{}
                               << QStringList{Shown("请输入优惠劵链接")} << couponLink << QStringList{};
    }
    void couponConversion() { CompareToolRun("MobileCouponLinkTool", m_market.settingsArguments()); }

    void favoriteLinks_data()
    {
        AddToolRunColumns();
        // Each click must fill a fresh copy of these templates. Filling one already filled would
        // carry the previous id into the next address.
        const QString shop = "http://favorite.taobao.com/popup/add_collection_2.htm?id=%1&itemtype=0&is_tmall=";
        const QString item =
            "http://favorite.taobao.com/popup/add_collection.htm?id=%1&itemtype=1&scjjc=1&_tb_token_=Rw5kPq8ZbT2m";
        QTest::newRow("four kinds, each from the untouched template")
            << set(shopOrItem, "http://detail.tmall.com/item.htm?id=11") + QStringList{"--click", favorite} +
                   set(shopOrItem, "http://brand.tmall.com/") + QStringList{"--click", favorite} +
                   set(shopOrItem, "http://item.taobao.com/item.htm?id=13") + QStringList{"--click", favorite} +
                   set(shopOrItem, "http://shop644.taobao.com/") + QStringList{"--click", favorite}
            << QStringList{item.arg(611), shop.arg(622), item.arg(633), shop.arg(644)}
            << QStringList{Shown("复制天猫宝贝收藏链接成功！"), Shown("复制天猫店铺收藏链接成功！"),
                           Shown("复制淘宝宝贝收藏链接成功！"), Shown("复制淘宝店铺收藏链接成功！")}
            << favorite << QStringList{};
        // This address has no route, so no page and no id come back.
        QTest::newRow("no id on the page")
            << set(shopOrItem, "http://nowhere.taobao.com/") + QStringList{"--click", favorite} << QStringList{}
            << QStringList{idMissing} << shopOrItem << QStringList{};
        QTest::newRow("not a marketplace address: said so")
            << set(shopOrItem, "http://shop.example.com/") + QStringList{"--click", favorite} << QStringList{}
            << QStringList{unknownLink} << shopOrItem << QStringList{};
        // Blanks around a bare address are dropped just as share text is.
        QTest::newRow("a share text and blanks around the link")
            << set(shopOrItem, shared("http://detail.tmall.com/item.htm?id=11")) + QStringList{"--click", favorite} +
                   set(shopOrItem, "  http://shop644.taobao.com/  ") + QStringList{"--click", favorite}
            << QStringList{item.arg(611), shop.arg(644)}
            << QStringList{Shown("复制天猫宝贝收藏链接成功！"), Shown("复制淘宝店铺收藏链接成功！")} << favorite
            << QStringList{};
        QTest::newRow("empty") << QStringList{"--click", favorite} << QStringList{}
                               << QStringList{Shown("请输入店铺或宝贝地址")} << shopOrItem << QStringList{};
    }
    void favoriteLinks() { CompareToolRun("FavoriteLinkTool", m_market.settingsArguments()); }

    void qrLinks_data()
    {
        AddToolRunColumns();
        const QString base = "http://gqrcode.alicdn.com/img?";
        const QString tooSmall = Shown("二维码大小为29~300之间");
        // Every item QR row starts from this item address.
        const QStringList tmallItem = set(shopOrItem, "http://detail.tmall.com/item.htm?id=11");
        // Item codes get a size: 90 when the box is untouched, 120 once typed. The two markets'
        // templates differ in type letter and parameter order, and shop codes carry no size.
        QTest::newRow("four kinds, each from the untouched template")
            << tmallItem + QStringList{"--click", qr} + set(shopOrItem, "http://brand.tmall.com/") +
                   QStringList{"--click", qr} + set(shopOrItem, "http://item.taobao.com/item.htm?id=13") +
                   set(sizeBox, "120") + QStringList{"--click", qr} + set(shopOrItem, "http://shop644.taobao.com/") +
                   QStringList{"--click", qr}
            << QStringList{base + "v=1&type=bi&item_id=611&w=90&h=90", base + "v=1&type=bs&shop_id=622",
                           base + "type=ci&item_id=633&v=1&w=120&h=120", base + "type=cs&shop_id=644"}
            << QStringList{Shown("复制天猫宝贝二维码链接成功！"), Shown("复制天猫店铺二维码链接成功！"),
                           Shown("复制淘宝宝贝二维码链接成功！"), Shown("复制淘宝店铺二维码链接成功！")}
            << qr << QStringList{};
        // 29 and 300 are the inclusive limits. The accepted size goes into the address as typed,
        // so `300.0` appears with its decimal.
        QTest::newRow("28 and 301 refused, then 29 and 300 taken as typed")
            << tmallItem + set(sizeBox, "28") + QStringList{"--click", qr} + set(sizeBox, "301") +
                   QStringList{"--click", qr} + set(sizeBox, "29") + QStringList{"--click", qr} +
                   set(sizeBox, "300.0") + QStringList{"--click", qr}
            << QStringList{base + "v=1&type=bi&item_id=611&w=29&h=29", base + "v=1&type=bi&item_id=611&w=300.0&h=300.0"}
            << QStringList{tooSmall, tooSmall, Shown("复制天猫宝贝二维码链接成功！"),
                           Shown("复制天猫宝贝二维码链接成功！")}
            << qr << QStringList{};
        // Non-numeric text fails the same range check, and focus moves to the size box.
        QTest::newRow("refused size takes the focus")
            << tmallItem + set(sizeBox, "abc") + QStringList{"--click", qr} << QStringList{} << QStringList{tooSmall}
            << sizeBox << QStringList{};
        // The size check applies only to item kinds, so a size of 5 does not stop a shop code.
        QTest::newRow("shop sizes are not checked")
            << set(shopOrItem, "http://shop644.taobao.com/") + set(sizeBox, "5") + QStringList{"--click", qr}
            << QStringList{base + "type=cs&shop_id=644"} << QStringList{Shown("复制淘宝店铺二维码链接成功！")} << qr
            << QStringList{};
        // There is no route for this item id, so it is treated as a page without an id.
        QTest::newRow("no id on the page")
            << set(shopOrItem, "http://detail.tmall.com/item.htm?id=99") + QStringList{"--click", qr} << QStringList{}
            << QStringList{idMissing} << shopOrItem << QStringList{};
        QTest::newRow("not a marketplace address: said so")
            << set(shopOrItem, "http://shop.example.com/") + QStringList{"--click", qr} << QStringList{}
            << QStringList{unknownLink} << shopOrItem << QStringList{};
        QTest::newRow("a share text") << set(shopOrItem, shared("http://brand.tmall.com/")) + QStringList{"--click", qr}
                                      << QStringList{base + "v=1&type=bs&shop_id=622"}
                                      << QStringList{Shown("复制天猫店铺二维码链接成功！")} << qr << QStringList{};
    }
    void qrLinks() { CompareToolRun("QrLinkTool", m_market.settingsArguments()); }

    void anchorModules()
    {
        // The status label is watched from the start to record each step of extraction. `--wait`
        // lets extraction finish before the list is dumped. Setting the list to `shop123` selects
        // that row, which copies its anchor.
        const CliResult run = RunCli(m_market.settingsArguments() + QStringList{"AnchorIdTool", "--watch", "状态标签"} +
                                     set("编辑框_网址", "http://shop.example.com/index.htm") +
                                     QStringList{"--click", "按钮_提取锚点ID", "--wait", "--dump", "超级列表框1"} +
                                     set("超级列表框1", "shop123") + QStringList{"--dump", "状态标签"});
        QCOMPARE(run.exitCode, 0);
        // Rows are numbered from 1, and columns are separated by tabs. Titles appear as they are
        // in the page, entities and tags included.
        QCOMPARE(run.control("超级列表框1").value("text").toString(),
                 QString("第1个模块\t轮播&lt;b&gt;\tshop123\n第2个模块\t<b>宝贝推荐</b>\tshop456"));
        QCOMPARE(run.watched("状态标签"),
                 QStringList({"", "正在提取中...", "正在获取第1个模块ID", "正在获取第2个模块ID", "总共获取2个模块ID",
                              "成功复制锚点定位ID：#shop123"}));
        QCOMPARE(run.clipboardHistory(), QStringList{"#shop123"});
    }

    void anchorModulesFromAShareText()
    {
        const CliResult run = RunCli(m_market.settingsArguments() + QStringList{"AnchorIdTool"} +
                                     set("编辑框_网址", "店铺首页 http://shop.example.com/index.htm 快来看") +
                                     QStringList{"--click", "按钮_提取锚点ID", "--wait", "--dump", "状态标签"});
        QCOMPARE(run.control("状态标签").value("text").toString(), QString("总共获取2个模块ID"));
    }

    void anchorRefusesWhatIsNoLink()
    {
        // The server's request count is taken before the run, because requests from earlier tests
        // stay in the list.
        const qsizetype asked = m_market.requestedAddresses().size();
        const CliResult run =
            RunCli(m_market.settingsArguments() + QStringList{"AnchorIdTool"} + set("编辑框_网址", "店铺首页") +
                   QStringList{"--click", "按钮_提取锚点ID", "--wait", "--dump", "状态标签"});
        QCOMPARE(ShownMessages(run), QStringList{unknownLink});
        QCOMPARE(run.focus(), QString("编辑框_网址"));
        QCOMPARE(run.control("状态标签").value("text").toString(), QString());
        // An unchanged count shows that text with no address in it is refused without any request.
        QCOMPARE(m_market.requestedAddresses().size(), asked);
    }

    void anchorPagesWithoutModules_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("status");
        // A page with no modules yields a zero count and an empty list.
        QTest::newRow("no modules") << "http://shop.example.com/empty.htm"
                                    << "总共获取0个模块ID";
        // An address with no route counts as a failed fetch and gets its own status text.
        QTest::newRow("no page") << "http://shop.example.com/missing.htm"
                                 << "网页获取失败，请检查网址！";
    }
    void anchorPagesWithoutModules()
    {
        QFETCH(QString, address);
        QFETCH(QString, status);
        const CliResult run =
            RunCli(m_market.settingsArguments() + QStringList{"AnchorIdTool"} + set("编辑框_网址", address) +
                   QStringList{"--click", "按钮_提取锚点ID", "--wait", "--dump", "超级列表框1", "--dump", "状态标签"});
        QCOMPARE(run.control("超级列表框1").value("text").toString(), QString());
        QCOMPARE(run.control("状态标签").value("text").toString(), status);
    }
};

// As in the unit test, the `.moc` include below is needed for the `Q_OBJECT` class in this file.
KELVANE_TEST_GUILESS_MAIN(LinkWindowsTest)
#include "LinkWindowsTest.moc"
