/*
 * Runs HoverViewSwitchTool against a template served by a local loopback server and named in a
 * settings file, then checks what the tool substitutes. `orderTemplate` lists every placeholder
 * word joined by `|`, so each expected code (built by `filled`) shows which value replaced which,
 * in order. `initTestCase` must run first, since it sets up the routes and `m_options` that
 * `generate` and `missingTemplate` rely on. `missingTemplate` checks failure when the server has
 * no template or an empty one. `bundledTemplate` runs without the settings and checks the full
 * code against `ModuleRules` and its counts.
 */
#include "support/TestMain.h"
#include "PopupRuns.h"
#include "support/LoopbackServer.h"
#include "core/ModuleRules.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kelvane::testing;

namespace {

const QString tool = QStringLiteral("HoverViewSwitchTool");
// The class-name stem handed to the comparison helpers, which rewrite the generated class as
// `CLASS1`; that is why `filled` starts with `"CLASS1"`.
const QString stem = QStringLiteral("kelvane_shitu_");
const QString widthList = QStringLiteral("视图宽度组合框");
const QString widthBox = QStringLiteral("视图宽度编辑框");
const QString heightBox = QStringLiteral("视图高度编辑框");
const QString linkBox = QStringLiteral("视图链接地址编辑框");
const QString generateButton = QStringLiteral("点击生成鼠滑旋转视图按钮");
const QString success = Shown(QStringLiteral("生成并复制成功！"));
// The three-argument `Shown` adds a title and an icon to the expected message.
const QString templateMissing =
    Shown(QStringLiteral("模板获取失败，请检查网络后重试！"), QStringLiteral("提示！"), QStringLiteral("exclamation"));

QString pictureBox(int n) { return QStringLiteral("角度图片地址编辑框%1").arg(n); }
QString picture(int n) { return QStringLiteral("https://img.example.com/angle-%1.jpg").arg(n); }

// The test template: every placeholder in the order the tool replaces them.
const QString orderTemplate = QStringLiteral(
    "kelvane_shitu|视图宽度|视图高度|总链接|偏移值|触点宽度|图片地址1|图片地址2|图片地址3|图片地址4|图片地址5|"
    "图片地址6|图片地址7");

// The width is not set here, so it stays at its opening 990 unless the row sets `widthList` first.
// `--wait` follows the click, since generation depends on fetching the template.
QStringList view(const QString &height, const QString &link = QStringLiteral("https://shop.example.com/"))
{
    QStringList steps{"--set", heightBox + "=" + height, "--set", linkBox + "=" + link};
    for (int n = 1; n <= 7; ++n)
        steps << "--set" << pictureBox(n) + "=" + picture(n);
    return steps << "--click" << generateButton << "--wait";
}

QString filled(const QString &width, const QString &height, const QString &link, const QString &offset,
               const QString &stripe)
{
    // The offset is half the width, and the stripe is the width divided by seven, truncated. For
    // example, 990 gives 495 and 141 (from 141.4), and 950 gives 475 and 135 (from 135.7), not
    // 136.
    QStringList parts{"CLASS1", width, height, link, offset, stripe};
    for (int n = 1; n <= 7; ++n)
        parts << picture(n);
    return parts.join('|');
}

}  // namespace

class HoverViewSwitchToolTest final : public QObject {
    Q_OBJECT

private:
    // Serves the test template, the empty one, and nothing under `/gone`.
    LoopbackServer m_server;
    // Holds the settings files the runs read.
    QTemporaryDir m_dir;
    // The `--settings` option pointing at the server's templates, passed to each `generate` run.
    QStringList m_options;

private Q_SLOTS:
    void initTestCase()
    {
        m_server.setRoute("/ruanjian/2.2/shuhuashitu180.txt", {200, orderTemplate.toUtf8()});
        // Under the `/empty` base, the same path answers 200 with no body, which must count as a
        // missing template.
        m_server.setRoute("/empty/ruanjian/2.2/shuhuashitu180.txt", {200, {}});
        m_options = {"--settings", WriteSettingsFile(m_dir.path(), {"TemplateServer=" + m_server.baseUrl()})};
    }

    void opensAsGiven()
    {
        QStringList steps{"--dump", widthList, "--dump", widthBox, "--dump", linkBox};
        for (int n = 1; n <= 7; ++n)
            steps << "--dump" << pictureBox(n);
        const CliResult run = RunCli(QStringList{tool} + steps);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("鼠滑切换视图（180度/360度）"));
        QCOMPARE(run.focus(), heightBox);
        // The hidden width box opens with the same 990 as the visible list, and the link opens as
        // `#`.
        QStringList expected{widthList + "=990", widthBox + "=990", linkBox + "=#"};
        for (int n = 1; n <= 7; ++n)
            expected << pictureBox(n) + QStringLiteral("=https://img.example.com/kelvane/view-%1.jpg").arg(n);
        QCOMPARE(DumpedTexts(steps, run), expected);
        QCOMPARE(run.control(widthBox).value("visible").toBool(), false);
    }

    void generate_data()
    {
        AddToolRunColumns();
        const QString link = QStringLiteral("https://shop.example.com/");
        QTest::newRow("990: offset 495, stripes 141")
            << view("400") << QStringList{filled("990", "400", link, "495", "141")} << QStringList{success}
            << generateButton << QStringList{};
        // The list choice reaches the hidden box and the code on the very first generation: 750
        // gives offset 375 and stripe 107 (750 / 7 = 107.1).
        QTest::newRow("750 chosen: 375 and 107 on the first generation, the hidden box follows")
            << QStringList{"--set", widthList + "=750"} + view("400") + QStringList{"--dump", widthBox}
            << QStringList{filled("750", "400", link, "375", "107")} << QStringList{success} << generateButton
            << QStringList{widthBox + "=750"};
        // Only the list changes before the second click, so the height and pictures carry over,
        // and 790 gives 395 and 112 (112.9, truncated).
        QTest::newRow("950 and 790") << QStringList{"--set", widthList + "=950"} + view("300") +
                                            QStringList{"--set", widthList + "=790"} +
                                            QStringList{"--click", generateButton, "--wait"}
                                     << QStringList{filled("950", "300", link, "475", "135"),
                                                    filled("790", "300", link, "395", "112")}
                                     << QStringList{success, success} << generateButton << QStringList{};
        // `触点宽度` is replaced after the link goes in, so a plain sequential replace-all would turn
        // the link's copy into 141. The expected code keeps the link as typed.
        QTest::newRow("placeholder words in the link stay as typed")
            << view("400", "https://shop.example.com/?w=触点宽度&h=视图高度")
            << QStringList{filled("990", "400", "https://shop.example.com/?w=触点宽度&h=视图高度", "495", "141")}
            << QStringList{success} << generateButton << QStringList{};
        // Unlike the height and the pictures, the link is not required: an empty link goes in
        // empty.
        QTest::newRow("the link may be emptied")
            << view("400", "") << QStringList{filled("990", "400", "", "495", "141")} << QStringList{success}
            << generateButton << QStringList{};

        QTest::newRow("height missing") << view("") << QStringList{} << QStringList{Shown("请输入视图高度")}
                                        << heightBox << QStringList{};
        for (int n = 1; n <= 7; ++n) {
            // `size() - 3` points at the `"--click"` in the trailing `"--click", generateButton,
            // "--wait"`. Both inserts land just before it, so the emptying comes after the full
            // sets and before generation.
            QStringList steps = view("400");
            steps.insert(steps.size() - 3, "--set");
            steps.insert(steps.size() - 3, pictureBox(n) + "=");
            QTest::newRow(qPrintable(QStringLiteral("picture %1 missing").arg(n)))
                << steps << QStringList{} << QStringList{Shown(QStringLiteral("请输入图片地址%1").arg(n))}
                << pictureBox(n) << QStringList{};
        }
        QStringList heightAndThird = view("");
        heightAndThird.insert(heightAndThird.size() - 3, "--set");
        heightAndThird.insert(heightAndThird.size() - 3, pictureBox(3) + "=");
        // The height is checked before the pictures, so only its prompt appears.
        QTest::newRow("height and a picture missing: the height first")
            << heightAndThird << QStringList{} << QStringList{Shown("请输入视图高度")} << heightBox << QStringList{};
    }
    void generate() { ComparePopupRun(tool, stem, m_options); }

    // A template that cannot be had stops with a message; nothing goes to the clipboard.
    void missingTemplate_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("not found") << m_server.url("/gone");
        QTest::newRow("empty") << m_server.url("/empty");
    }
    void missingTemplate()
    {
        QFETCH(QString, server);
        // Each row writes its own settings file pointing the tool at the row's server base.
        const QStringList options{"--settings",
                                  WriteSettingsFile(m_dir.path(), {"TemplateServer=" + server}, "server.conf")};
        // The settings option goes before the tool name, as it does in `ComparePopupRun`'s use of
        // `m_options`.
        const CliResult run = RunCli(options + QStringList{tool} + view("400"));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.clipboardHistory(), QStringList{});
        QCOMPARE(ShownMessages(run), QStringList{templateMissing});
    }

    // The bundled template, filled: every placeholder gone, the module's rules kept, one stripe per picture.
    void bundledTemplate()
    {
        // No settings are given here, so no `TemplateServer` is set and the tool uses the template
        // it carries itself.
        const CliResult run = RunCli(QStringList{tool, "--set", widthList + "=750"} + view("420"));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.clipboardHistory().size(), 1);
        const QString code = run.clipboard();
        QStringList classes;
        // `NumberedClasses` rewrites classes that start with the stem and lists them; the filled
        // code must use exactly one.
        const QString numbered = NumberedClasses(code, stem, &classes);
        QCOMPARE(classes.size(), 1);
        QVERIFY2(kelvane::ModuleRules(code).findings.isEmpty(), qPrintable(kelvane::ModuleRules(code).summary()));
        for (const char *word : {"视图宽度", "视图高度", "总链接", "偏移值", "触点宽度", "图片地址"})
            QVERIFY2(!code.contains(QString::fromUtf8(word)), word);
        QVERIFY(numbered.contains("'navCls':'CLASS1_nav'"));
        QVERIFY(numbered.contains("'triggerType':'mouse'"));
        // 750 / 7 gives stripes 107 wide at the typed height 420; seven stripes, each with its
        // link, give 14.
        QCOMPARE(code.count("width:107px;height:420px"), 14);  // each stripe and its link
        QCOMPARE(code.count("href=\"https://shop.example.com/\""), 7);
        // The negated offset, half of 750.
        QVERIFY(code.contains("left:-375px"));
        for (int n = 1; n <= 7; ++n)
            QVERIFY(code.contains("src=\"" + picture(n) + "\""));
    }
};

KELVANE_TEST_GUILESS_MAIN(HoverViewSwitchToolTest)
#include "HoverViewSwitchToolTest.moc"
