/*
 * Drives the QR pop-up module tool through RunCli against a loopback server that serves both the
 * template and the item pages the tool reads ids from. generate_data builds rows for
 * AddToolRunColumns, which ComparePopupRun checks with the random classes numbered, including that
 * a later generation never reuses a class. The other slots check the caption shown while pages are
 * fetched, that a missing template stops the run after one request, that the clear button empties
 * the boxes, and that the bundled template comes out filled and passes ModuleRules.
 */
#include "support/TestMain.h"
#include "PopupRuns.h"
#include "core/TextCodec.h"
#include "support/LoopbackServer.h"
#include "core/ModuleRules.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("QrPopupModuleTool");
const QString caption = QStringLiteral("鼠滑弹出二维码模块生成(天猫990模块)");
const QString prefix = QStringLiteral("kelvane_tanchu_");
const QString generateButton = QStringLiteral("鼠滑弹出二维码生成按钮");
const QString clearButton = QStringLiteral("清除按钮");
const QString success = Shown(QStringLiteral("复制成功"));
const QString templateMissing =
    Shown(QStringLiteral("模板获取失败，请检查网络后重试！"), QStringLiteral("提示！"), QStringLiteral("exclamation"));

QString pictureBox(int n) { return QStringLiteral("宝贝图片编辑框%1").arg(n); }
QString linkBox(int n) { return QStringLiteral("宝贝地址编辑框%1").arg(n); }
QString priceBox(int n) { return QStringLiteral("宝贝价格编辑框%1").arg(n); }
QString picture(int n) { return QStringLiteral("https://img.example.com/item-%1.jpg").arg(n); }
// The message for an item whose id could not be read, naming item n.
QString idFailed(int n)
{
    return Shown(QStringLiteral("获取宝贝ID失败，请检查宝贝地址%1！").arg(n), QStringLiteral("提示！"),
                 QStringLiteral("exclamation"));
}

// Shaped like an item page where the id is: the page's configuration script.
QByteArray itemPage(const QString &config)
{
    // The config text goes inside a g_config script in a GBK page with CRLF line ends.
    return EncodeGbk(QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"gbk\"><title>宝贝-淘宝网</title>"
                                    "</head><body><script>var g_config = {%1};</script></body></html>\r\n")
                         .arg(config));
}

// The test template: every placeholder in the order the tool replaces them.
const QString orderTemplate = QStringLiteral(
    "宝贝ID1|宝贝图片1|弹出层class1|价格1|宝贝ID2|宝贝图片2|弹出层class2|价格2|宝贝ID3|宝贝图片3|弹出层class3|价格3");

}  // namespace

class QrPopupModuleToolTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    LoopbackServer m_server;
    // Settings pointing TemplateServer at the loopback server, written in initTestCase and passed
    // to the runs that use the test template.
    QStringList m_options;

    // The address of item n's route on the loopback server.
    QString item(int n) const { return m_server.url(QStringLiteral("/item/%1.htm").arg(n)); }

    // The three items' boxes as a seller fills them; links[n] replaces item n's link, prices too.
    QStringList module(const QStringList &links, const QStringList &prices = {"99", "88.5", "77"},
                       bool pictures = true) const
    {
        // Missing entries of links or prices come out empty through value(), so module({}) leaves
        // every link box empty; with pictures false the picture boxes are not set at all.
        QStringList steps;
        for (int n = 1; n <= 3; ++n) {
            if (pictures)
                steps << "--set" << pictureBox(n) + "=" + picture(n);
            steps << "--set" << linkBox(n) + "=" + links.value(n - 1) << "--set"
                  << priceBox(n) + "=" + prices.value(n - 1);
        }
        // Ends with the generate click and --wait, which clearEmptiesTheNineBoxes strips again.
        return steps << "--click" << generateButton << "--wait";
    }
    QStringList goodLinks() const { return {item(1), item(2), item(3)}; }

private Q_SLOTS:
    void initTestCase()
    {
        const QList<QPair<QByteArray, QByteArray>> gbk{{"Content-Type", "text/html; charset=gbk"}};
        m_server.setRoute("/item/1.htm", {200, itemPage("itemId:\"520000000001\",sellerId:\"93612345\""), gbk});
        m_server.setRoute("/item/2.htm", {200, itemPage("itemId:\"520000000002\",sellerId:\"93612345\""), gbk});
        // Item 3's keys are upper case, yet the filled row expects its id, so the keys are matched
        // regardless of case.
        m_server.setRoute("/item/3.htm", {200, itemPage("ITEMID:\"520000000003\",SELLERID:\"93612345\""), gbk});
        // A page with no config at all, as for the captcha row.
        m_server.setRoute("/item/captcha.htm", {200, EncodeGbk("<html>请输入验证码</html>"), gbk});
        // An id with a letter, which must fail as well.
        m_server.setRoute("/item/letters.htm", {200, itemPage("itemId:\"52a\",sellerId:\"1\""), gbk});
        // The test template, served without the GBK header.
        m_server.setRoute("/ruanjian/2.2/2weima_shuhuatanchu.txt", {200, orderTemplate.toUtf8()});
        m_options = {"--settings", WriteSettingsFile(m_dir.path(), {"TemplateServer=" + m_server.baseUrl()})};
    }

    void opensAsGiven()
    {
        const CliResult run = RunCli({tool, "--dump", generateButton, "--dump", clearButton});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), caption);
        QCOMPARE(run.control(generateButton).value("text").toString(), QString("生成复制"));
        QCOMPARE(run.control(clearButton).value("text").toString(), QString("清除重写"));
    }

    void generate_data()
    {
        // Columns as the rows fill them: steps, expected clipboard history, shown messages,
        // focused control and dumped texts.
        AddToolRunColumns();
        // The template with each placeholder replaced in place; the classes appear as CLASS1 to
        // CLASS3 once numbered.
        const QString filled = "520000000001|" + picture(1) + "|CLASS1|99|520000000002|" + picture(2) +
                               "|CLASS2|88.5|520000000003|" + picture(3) + "|CLASS3|77";
        QTest::newRow("main path: each item its id, picture, class and price")
            << module(goodLinks()) << QStringList{filled} << QStringList{success} << generateButton << QStringList{};
        // No pictures and no prices: those fields stay empty between the pipes, while ids and
        // classes are still filled.
        QTest::newRow("pictures and prices may stay empty")
            << module(goodLinks(), {}, false)
            << QStringList{"520000000001||CLASS1||520000000002||CLASS2||520000000003||CLASS3|"} << QStringList{success}
            << generateButton << QStringList{};
        // Both copies number to the same text, while ComparePopupRun also demands that the second
        // uses new class names.
        QTest::newRow("two generations: new classes, a fresh template")
            << module(goodLinks()) + QStringList{"--click", generateButton, "--wait"} << QStringList{filled, filled}
            << QStringList{success, success} << generateButton << QStringList{};
        // The padded first link gives the main path's result.
        QTest::newRow("blanks around a pasted link")
            << module({" " + item(1) + " ", item(2), item(3)}) << QStringList{filled} << QStringList{success}
            << generateButton << QStringList{};

        // The links are required, in order.
        for (int n = 1; n <= 3; ++n) {
            // Only link n is emptied; the message names it, nothing is copied and the focus lands
            // on its box.
            QStringList links = goodLinks();
            links[n - 1].clear();
            QTest::newRow(qPrintable(QStringLiteral("link %1 missing").arg(n)))
                << module(links) << QStringList{} << QStringList{Shown(QStringLiteral("请输入宝贝地址%1").arg(n))}
                << linkBox(n) << QStringList{};
        }
        // With every link empty, only the first is reported.
        QTest::newRow("all links missing: the first")
            << module({}) << QStringList{} << QStringList{Shown("请输入宝贝地址1")} << linkBox(1) << QStringList{};

        // An item without an id stops the module: nothing copied, the focus on its link.
        const struct {
            // Row name, the item whose link fails (1 to 3), and the path its link points to.
            const char *name;
            int item;
            const char *path;
        } failures[] = {{"item 1: a captcha page", 1, "/item/captcha.htm"},
                        {"item 2: not found", 2, "/item/gone.htm"},
                        {"item 3: an id with letters", 3, "/item/letters.htm"},
                        {"item 2: a page without the markers (the picture's address)", 2,
                         "/ruanjian/2.2/"
                         "2weima_shuhuatanchu.txt"}};
        // The failing item's link replaces a good one; the last case points it at the template
        // text, which has no g_config markers. The extra --dump shows the link is left in its box
        // as typed.
        for (const auto &failure : failures) {
            QStringList links = goodLinks();
            links[failure.item - 1] = m_server.url(QString::fromLatin1(failure.path));
            QTest::newRow(failure.name) << module(links) + QStringList{"--dump", linkBox(failure.item)} << QStringList{}
                                        << QStringList{idFailed(failure.item)} << linkBox(failure.item)
                                        << QStringList{linkBox(failure.item) + "=" + links[failure.item - 1]};
        }
    }
    // The result is not needed; ComparePopupRun records any mismatch itself.
    void generate() { ComparePopupRun(tool, prefix, m_options); }

    // While the pages are fetched the caption says which item the window waits for, then its own again.
    void captionTellsTheItemBeingFetched_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("captions");
        // The caption shown while item n's page is fetched.
        const QString fetching = QStringLiteral("正在获取宝贝%1的ID…");
        QTest::newRow("all three") << QStringList{item(1), item(2), item(3)}
                                   << QStringList{caption, fetching.arg(1), fetching.arg(2), fetching.arg(3), caption};
        // Item 2's page is missing, so the caption never names item 3 and goes back to the tool's
        // own.
        QTest::newRow("stops at the second") << QStringList{item(1), m_server.url("/item/gone.htm"), item(3)}
                                             << QStringList{caption, fetching.arg(1), fetching.arg(2), caption};
    }
    void captionTellsTheItemBeingFetched()
    {
        QFETCH(QStringList, links);
        QFETCH(QStringList, captions);
        // watched(tool) then gives every caption the window took, in order.
        const CliResult run = RunCli(m_options + QStringList{tool, "--watch", tool} + module(links));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.watched(tool), captions);
        QCOMPARE(run.report.value("caption").toString(), caption);
    }

    void missingTemplate()
    {
        // Written to its own gone.conf, pointing TemplateServer at a path with no route, so the
        // template fetch fails.
        const QStringList options{
            "--settings", WriteSettingsFile(m_dir.path(), {"TemplateServer=" + m_server.url("/gone")}, "gone.conf")};
        // Requests counted before the run, so only this run's are compared.
        const qsizetype before = m_server.requests().size();
        const CliResult run = RunCli(options + QStringList{tool} + module(goodLinks()));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.clipboardHistory(), QStringList{});
        QCOMPARE(ShownMessages(run), QStringList{templateMissing});
        // No item page is fetched for a module that cannot be made.
        QCOMPARE(m_server.requests().size() - before, qsizetype(1));
    }

    void clearEmptiesTheNineBoxes()
    {
        QStringList steps = module(goodLinks());
        // Dropping --wait and the generate button leaves the --click, so the clear button appended
        // next becomes what is clicked, after the nine boxes are filled.
        steps.removeLast();  // --wait
        steps.removeLast();  // the generate button
        steps << clearButton;
        QStringList expected;
        for (int n = 1; n <= 3; ++n) {
            // Each of the nine boxes is dumped after the click and expected empty.
            steps << "--dump" << pictureBox(n) << "--dump" << linkBox(n) << "--dump" << priceBox(n);
            expected << pictureBox(n) + "=" << linkBox(n) + "=" << priceBox(n) + "=";
        }
        const CliResult run = RunCli(QStringList{tool} + steps);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(DumpedTexts(steps, run), expected);
        QVERIFY(run.clipboardHistory().isEmpty());
    }

    // The bundled template, filled: placeholders gone, the module's rules kept, each pop-up bound to its item.
    void bundledTemplate()
    {
        // Settings with no TemplateServer, in their own file, so the run takes the bundled
        // template.
        const QStringList options{"--settings", WriteSettingsFile(m_dir.path(), {}, "pack.conf")};
        const CliResult run = RunCli(options + QStringList{tool} + module(goodLinks()));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(ShownMessages(run), QStringList{success});
        const QString code = run.clipboard();
        // ModuleRules must find nothing; its summary becomes the failure message.
        QVERIFY2(kelvane::ModuleRules(code).findings.isEmpty(), qPrintable(kelvane::ModuleRules(code).summary()));
        QStringList classes;
        const QString numbered = NumberedClasses(code, prefix, &classes);
        // Three distinct random classes, one per pop-up.
        QCOMPARE(classes.size(), 3);
        // No placeholder word is left in the code.
        for (const char *word : {"宝贝ID", "宝贝图片", "弹出层class", "价格"})
            QVERIFY2(!code.contains(QString::fromUtf8(word)), word);
        for (int n = 1; n <= 3; ++n) {
            const QString cls = QStringLiteral("CLASS%1").arg(n);
            QVERIFY(numbered.contains("class=\"" + cls + "\""));
            QVERIFY(numbered.contains("'trigger':'." + cls + "','triggerType':'mouse'"));
            QVERIFY(numbered.contains("'node':'." + cls + "'"));
            // Each item's id appears once as item_id= followed by &, twice in an item.htm?id= link
            // ending in a quote, and its picture once as an img source.
            QCOMPARE(code.count(QStringLiteral("item_id=52000000000%1&").arg(n)), 1);
            QCOMPARE(code.count(QStringLiteral("item.htm?id=52000000000%1\"").arg(n)), 2);
            QCOMPARE(code.count("src=\"" + picture(n) + "\""), 1);
        }
        // The second price is kept as typed, with its decimal.
        QVERIFY(code.contains("￥88.5<"));
    }
};

KELVANE_TEST_GUILESS_MAIN(QrPopupModuleToolTest)
#include "QrPopupModuleToolTest.moc"
