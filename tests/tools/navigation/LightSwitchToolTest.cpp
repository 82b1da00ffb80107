/*
 * Runs the LightSwitchTool through RunCli, which sets controls, clicks, dumps texts and records
 * the clipboard and shown messages, and checks what the tool copies. The tool takes its templates
 * from a LoopbackServer whose folder holds test templates. A settings file names that server as
 * TemplateServer. Placeholders in these templates come back as plain field values, so a copied
 * code reads as "#000000|0.3|p1|l1|…" and can be compared as text. initTestCase must run before
 * generate, because generate uses m_settings. The later tests build their own folder, server and
 * settings, or write settings with no TemplateServer entry.
 */
#include "support/TestMain.h"
#include "support/LoopbackServer.h"
#include "core/ModuleRules.h"
#include "support/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

// First step of every RunCli call that opens the window; the other names below are the object
// names that --set, --click and --dump address.
const QString tool = QStringLiteral("LightSwitchTool");
const QString generateButton = QStringLiteral("点击生成开头灯按钮1");
const QString sizeLabel = QStringLiteral("图片尺寸标签");
const QString colorBox = QStringLiteral("开关颜色编辑框");
const QString opacityBox = QStringLiteral("开关颜色透明度编辑框");
const QString tmall990 = QStringLiteral("天猫店铺990单选框");
const QString tmall790 = QStringLiteral("天猫店铺790单选框");
const QString taobao950 = QStringLiteral("淘宝店铺950单选框");
const QString sameWindow = QStringLiteral("本窗口单选框");
// Shown wraps a text into the form ShownMessages reports; the Tmall types give the longer text,
// Taobao 950 the short one, as the data rows of pictureClassesAreNewEachTime pair them.
const QString taobaoCopied = Shown(QStringLiteral("生成并复制成功！"));
const QString tmallCopied = Shown(QStringLiteral("生成并复制成功！\r\n注意：天猫店铺要发布后，开关灯才有效果哦！"));
const QString unavailable = Shown(QStringLiteral("模板获取失败，请检查网络后重试！"), "提示！", "exclamation");
// Anchored, so a whole name must be the prefix, lower, upper and lower letter and three digits,
// e.g. "kelvane_guandeng_aBc123".
const QRegularExpression className(QStringLiteral("^kelvane_guandeng_[a-z][A-Z][a-z][0-9]{3}$"));

QString pictureBox(int n) { return QStringLiteral("开关图片地址编辑框%1").arg(n); }
QString linkBox(int n) { return QStringLiteral("开关链接地址编辑框%1").arg(n); }
// An empty value gives "box=", which the empty-box rows of generate use to clear a box.
QStringList set(const QString &box, const QString &value) { return {"--set", box + "=" + value}; }
QStringList click(const QString &name = generateButton) { return {"--click", name, "--wait"}; }

// The twelve addresses filled as p1, l1 … p6, l6.
QStringList addresses()
{
    // Each n adds the picture box before the link box, so the list holds 12 --set pairs (24
    // strings) in the tool's own box order.
    QStringList steps;
    for (int n = 1; n <= 6; ++n)
        steps += set(pictureBox(n), QStringLiteral("p%1").arg(n)) + set(linkBox(n), QStringLiteral("l%1").arg(n));
    return steps;
}

// A test template with each placeholder once, in the order the tool replaces them. A template needs the six
// picture classes too (random at every generation): where a test does not look at them they follow a seam that
// the comparison cuts off.
const QString classSeam = QStringLiteral("\n#classes#");

// With classes off the result is the 15 fields "开灯颜色|透明度|图片地址1|链接地址1|…|链接地址6|_blank", then the
// seam and the six class placeholders. With classes on, the 21 fields form one row, with the class
// placeholders before "_blank". The operator + binds tighter than <<, so "_blank" is appended
// after the classes.
QString testTemplate(bool classes = false)
{
    QStringList words{"开灯颜色", "透明度"};
    for (int n = 1; n <= 6; ++n)
        words << QStringLiteral("图片地址%1").arg(n) << QStringLiteral("链接地址%1").arg(n);
    QStringList classNames;
    for (int n = 1; n <= 6; ++n)
        classNames << QStringLiteral("弹出CLASS%1").arg(n);
    if (classes)
        return (words + classNames << "_blank").join('|');
    return (words << "_blank").join('|') + classSeam + classNames.join('|');
}

QStringList WithoutClasses(const QStringList &codes)
{
    // A code without the seam gives indexOf -1, and left(-1) keeps the whole string, so a code
    // from a template without classes is not cut.
    QStringList cut;
    for (const QString &code : codes)
        cut << code.left(code.indexOf(classSeam));
    return cut;
}

// What the class-free test template gives with addresses(): the veil, the addresses and the target.
QString filled(const QString &color, const QString &opacity, const QString &target)
{
    // filled("#000000", "0.3", "_blank") gives "#000000|0.3|p1|l1|…|p6|l6|_blank", which is the
    // class-free template after the tool has replaced every placeholder.
    QStringList parts{color, opacity};
    for (int n = 1; n <= 6; ++n)
        parts << QStringLiteral("p%1").arg(n) << QStringLiteral("l%1").arg(n);
    return (parts << target).join('|');
}

void writeFile(const QString &pack, const QString &path, const QString &text)
{
    // The path is relative, so mkpath creates its folders under pack. A failing QVERIFY here
    // leaves this helper only, but the failure is still recorded against the calling test.
    QVERIFY(QDir(pack).mkpath(QFileInfo(path).path()));
    QFile out(pack + "/" + path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Written as UTF-8 so the Chinese placeholders reach the server unchanged.
    out.write(text.toUtf8());
}

}  // namespace

class LightSwitchToolTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_pack;
    // Lives for the whole case, so generate's rows all fetch from the folder that initTestCase
    // filled.
    LoopbackServer m_server;
    QString m_settings;

private Q_SLOTS:
    void initTestCase()
    {
        // The same class-free template goes under each type's path, 2.2 for Taobao 950 and 1.9 for
        // both Tmall types, so every type copies the same shape.
        for (const char *path : {"ruanjian/2.2/tb_kaiguandeng950.txt", "ruanjian/1.9/tm_kaiguandeng990.txt",
                                 "ruanjian/1.9/tm_kaiguandeng790.txt"})
            writeFile(m_pack.path(), QString::fromLatin1(path), testTemplate());
        m_server.serveFolder(m_pack.path());
        m_settings = WriteSettingsFile(m_pack.path(), {"TemplateServer=" + m_server.baseUrl()});
    }

    // Runs without --settings and generates nothing, so it needs no server. Tmall 990 and the
    // new-window target are the defaults, and the size note matches 990.
    void windowOpens()
    {
        const QStringList steps{tool,      "--dump", colorBox, "--dump", opacityBox,    "--dump",
                                sizeLabel, "--dump", tmall990, "--dump", "新窗口单选框"};
        const CliResult run = RunCli(steps);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("caption").toString(), QString("生成开关灯代码"));
        QCOMPARE(run.focus(), colorBox);
        // steps.mid(1) drops the tool name, so that DumpedTexts gets only the dump steps, in the
        // order of the expected list.
        QCOMPARE(DumpedTexts(steps.mid(1), run),
                 QStringList({colorBox + "=#000000", opacityBox + "=0.3", sizeLabel + "=说明：图片尺寸为326x250",
                              tmall990 + "=天猫990", "新窗口单选框=新窗口"}));
        QVERIFY(run.control(tmall990).value("checked").toBool());
        QVERIFY(run.control("新窗口单选框").value("checked").toBool());
    }

    void generate_data()
    {
        // Each row gives the steps, the clipboard texts, the shown messages, the control named
        // after the run and the dumped texts. That control is generateButton after a copy and the
        // first empty box after a refusal.
        AddToolRunColumns();
        QTest::newRow("Tmall 990, links in a new window")
            << addresses() + click() << QStringList{filled("#000000", "0.3", "_blank")}
            << QStringList{tmallCopied} << generateButton << QStringList{};
        QTest::newRow("Tmall 790 in the same window")
            << set(tmall790, "1") + set(sameWindow, "1") + addresses() + QStringList{"--dump", sizeLabel} + click()
            << QStringList{filled("#000000", "0.3", "_self")} << QStringList{tmallCopied} << generateButton
            << QStringList{sizeLabel + "=说明：图片尺寸为260x200"};
        // The picker is set with "#ff8800" and the copy holds "#FF8800", so the value that reaches
        // the colour box is upper case. The opacity "半" is copied as typed, with no number check.
        QTest::newRow("veil as typed, the picker writes its colour")
            << set("关灯颜色选择按钮", "#ff8800") + set(opacityBox, "半") + addresses() + click()
            << QStringList{filled("#FF8800", "半", "_blank")} << QStringList{tmallCopied} << generateButton
            << QStringList{};
        // Later placeholders typed into earlier boxes stay as typed.
        QTest::newRow("typed words stay: 透明度 in the colour, _blank in a link")
            << addresses() + set(colorBox, "透明度") + set(linkBox(6), "x_blank") + set(sameWindow, "1") + click()
            << QStringList{filled("透明度", "0.3", "_self").replace("|l6|", "|x_blank|")}
            << QStringList{tmallCopied} << generateButton << QStringList{};

        // Every box empty from the given one on: only the first is reported, in the order colour, opacity,
        // picture 1, link 1 … picture 6, link 6.
        QStringList order{colorBox, opacityBox};
        // Messages are paired with order by index, so both lists must keep the same 14-entry
        // order.
        QStringList messages{"请输入关灯颜色", "请输入透明度数值"};
        for (int n = 1; n <= 6; ++n) {
            order << pictureBox(n) << linkBox(n);
            messages << QStringLiteral("请输入图片地址%1").arg(n) << QStringLiteral("请输入链接地址%1").arg(n);
        }
        // Row i fills every box, then clears box i and all boxes after it. For i = 2 that clears
        // picture 1 through link 6 and keeps the default colour and opacity. The report must then
        // name picture 1 alone, with nothing copied.
        for (qsizetype i = 0; i < order.size(); ++i) {
            QStringList steps = addresses();
            for (qsizetype j = i; j < order.size(); ++j)
                steps += set(order[j], "");
            QTest::addRow("%s empty", qPrintable(order[i]))
                << steps + click() << QStringList{} << QStringList{Shown(messages[i])} << order[i] << QStringList{};
        }
    }
    // --settings points the tool at m_server; WithoutClasses is applied before the clipboard texts
    // are compared.
    void generate() { CompareToolRun(tool, {"--settings", m_settings}, WithoutClasses); }

    void sizeNoteFollowsTheType_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("note");
        QTest::newRow("790") << set(tmall790, "1") << "说明：图片尺寸为260x200";
        QTest::newRow("950") << set(taobao950, "1") << "说明：图片尺寸为310x245";
        // Going from 950 back to 990 checks that the note is rewritten on each change and does not
        // keep the last type's size.
        QTest::newRow("back to 990") << set(taobao950, "1") + set(tmall990, "1") << "说明：图片尺寸为326x250";
    }
    void sizeNoteFollowsTheType()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, note);
        const CliResult run = RunCli(QStringList{tool} + steps + QStringList{"--dump", sizeLabel});
        QCOMPARE(run.control(sizeLabel).value("text").toString(), note);
    }

    // Every type: six different random names, new at every generation, even two in the same second, so that
    // two blocks on one page (two Tmall blocks too) never dim each other.
    void pictureClassesAreNewEachTime_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("copied");
        QTest::newRow("990") << tmall990 << tmallCopied;
        QTest::newRow("790") << tmall790 << tmallCopied;
        QTest::newRow("950") << taobao950 << taobaoCopied;
    }
    void pictureClassesAreNewEachTime()
    {
        QFETCH(QString, type);
        QFETCH(QString, copied);
        // Needs its own folder and server because these templates carry the class placeholders,
        // unlike the ones in m_pack.
        QTemporaryDir pack;
        for (const char *path : {"ruanjian/2.2/tb_kaiguandeng950.txt", "ruanjian/1.9/tm_kaiguandeng990.txt",
                                 "ruanjian/1.9/tm_kaiguandeng790.txt"})
            writeFile(pack.path(), QString::fromLatin1(path), testTemplate(true));
        LoopbackServer server;
        server.serveFolder(pack.path());
        const QString settings = WriteSettingsFile(pack.path(), {"TemplateServer=" + server.baseUrl()});
        const CliResult run =
            RunCli(QStringList{"--settings", settings, tool} + set(type, "1") + addresses() + click() + click());
        QCOMPARE(ShownMessages(run), (QStringList{copied, copied}));
        const QStringList codes = run.clipboardHistory();
        QCOMPARE(codes.size(), qsizetype(2));
        QSet<QString> seen;
        for (const QString &code : codes) {
            const QStringList parts = code.split('|');
            // 2 veil values, 12 addresses, 6 class names and the target make 21 fields.
            QCOMPARE(parts.size(), qsizetype(2 + 12 + 6 + 1));
            // filled with an empty target still has 15 fields; section 0 to 13 keeps the 14 before
            // the target for comparison.
            QCOMPARE(parts.mid(0, 14).join('|'), filled("#000000", "0.3", "").section('|', 0, 13));
            QCOMPARE(parts.last(), QString("_blank"));
            for (const QString &name : parts.mid(14, 6)) {
                QVERIFY2(className.match(name).hasMatch(), qPrintable(name));
                // seen spans both codes, so all 12 names across the two generations must differ.
                QVERIFY2(!seen.contains(name), qPrintable(name + " twice"));
                seen.insert(name);
            }
        }
    }

    // Each type fetches its own file; without it nothing is copied.
    void missingTemplateCopiesNothing_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("990") << tmall990 << "/ruanjian/1.9/tm_kaiguandeng990.txt";
        QTest::newRow("790") << tmall790 << "/ruanjian/1.9/tm_kaiguandeng790.txt";
        QTest::newRow("950") << taobao950 << "/ruanjian/2.2/tb_kaiguandeng950.txt";
    }
    void missingTemplateCopiesNothing()
    {
        QFETCH(QString, type);
        QFETCH(QString, file);
        // The served folder is empty, so the type's template request finds nothing.
        QTemporaryDir empty;
        LoopbackServer server;
        server.serveFolder(empty.path());
        const QString settings = WriteSettingsFile(empty.path(), {"TemplateServer=" + server.baseUrl()});
        const CliResult run =
            RunCli(QStringList{"--settings", settings, tool} + set(type, "1") + addresses() + click());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.clipboardHistory().isEmpty());
        QCOMPARE(ShownMessages(run), QStringList{unavailable});
        // Exactly one request, at the type's own path with its leading slash, shows that a failed
        // fetch does not fall back to another type's file.
        QCOMPARE(server.requests().size(), qsizetype(1));
        QCOMPARE(server.requests().constFirst().target, file.toUtf8());
    }

    // The templates that ship with the program give code the custom-content module accepts: every value in
    // place, each picture's random class on its link and on its veil.
    void bundledTemplatesKeepTheModuleRules_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("size");
        QTest::newRow("990") << tmall990 << "width:326px;height:250px;";
        QTest::newRow("790") << tmall790 << "width:260px;height:200px;";
        QTest::newRow("950") << taobao950 << "width:310px;height:245px;";
    }
    void bundledTemplatesKeepTheModuleRules()
    {
        QFETCH(QString, type);
        QFETCH(QString, size);
        QTemporaryDir dir;
        // The settings carry no TemplateServer entry, and 0.45 differs from the default 0.3, so
        // the veil count below proves the typed opacity reached every veil.
        const CliResult run = RunCli(QStringList{"--settings", WriteSettingsFile(dir.path(), {}), tool} +
                                     set(type, "1") + set(opacityBox, "0.45") + addresses() + click());
        const QString code = run.clipboard();
        QVERIFY2(kelvane::ModuleRules(code).findings.isEmpty(), qPrintable(kelvane::ModuleRules(code).summary()));
        QVERIFY(code.contains(size));
        QCOMPARE(code.count("background:#000000;opacity:0.45;"), qsizetype(30));  // five veils on each of six
        QCOMPARE(code.count("data-widget-type=\"Popup\""), qsizetype(6));
        QCOMPARE(code.count("target=\"_blank\""), qsizetype(6));
        QCOMPARE(code.count("'triggerType':'mouse'"), qsizetype(6));
        for (const char *word : {"开灯颜色", "透明度", "图片地址", "链接地址", "弹出CLASS"})
            QVERIFY2(!code.contains(QString::fromUtf8(word)), word);
        static const QRegularExpression link(QStringLiteral("<a class=\"([^\"]+)\" href=\"(l\\d)\""));
        QSet<QString> classes;
        for (auto match = link.globalMatch(code); match.hasNext();) {
            const auto found = match.next();
            const QString name = found.captured(1);
            classes.insert(name);
            QCOMPARE(code.count(name), qsizetype(3));  // the link, the veil's trigger and the veil's anchor
            QVERIFY(code.contains("'trigger':'." + name + "'"));
            // captured(2) is the link text, e.g. "l3"; mid(1) gives "3", so the link must sit
            // beside src="p3", its own picture.
            QVERIFY(code.contains("src=\"p" + found.captured(2).mid(1) + "\""));
            QVERIFY2(className.match(name).hasMatch(), qPrintable(name));
        }
        QCOMPARE(classes.size(), qsizetype(6));
    }
};

KELVANE_TEST_GUILESS_MAIN(LightSwitchToolTest)
#include "LightSwitchToolTest.moc"
