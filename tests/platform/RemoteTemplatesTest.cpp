/*
 * Checks template fetching and the template pack. FetchRemoteTemplate takes a version and a file
 * name and reads from the pack built into the program by default, or from the TemplateServer
 * setting, given as an http base, a folder path or a file URL. It decodes GBK text and gives empty
 * text for a missing, unreachable or over-cap template. The packFiles table lists every pack file
 * with the placeholders its tool replaces, and tests keep the table, the source folder and the
 * built-in resources in step. ModuleRules is tested on its own rows, then run over every whole
 * code template, and word lists are checked for their line format.
 */
#include "support/TestMain.h"
#include "platform/RemoteTemplates.h"

#include "core/BodyCapSettings.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "support/LoopbackServer.h"
#include "core/ModuleRules.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using kelvane::testing::LoopbackServer;

namespace {

// Every file of the template pack and the placeholders its tool replaces in it. A file added to templates/
// must be added here, with its placeholders.
// Whole: one piece of HTML for a custom module. Other kinds are held to their own rules by their tools' tests
// (results cut at "【", style sheets).
enum class PackKind { Whole, CutAtSeam, StyleSheet, WordList };
// path is relative to the pack root and is shared by the source folder and the :/templates/
// resources. kind defaults to Whole, and only Whole .txt files are run through ModuleRules.
struct PackFile {
    const char *path;
    QStringList placeholders;
    PackKind kind = PackKind::Whole;
};

// The carousel templates: the class stem first, then what each carousel tool replaces, in its order.
enum class CarouselKind { General, Custom, Sidebar };
// For Custom with thumbnails, 图片1..图片n come first. Each slide then adds either one 第…屏内容 screen
// for Custom or a 图片/链接 pair otherwise. For example, General with 2 slides and no thumbnails gives
// kelvane_lunbo, border-radius:0%, 宽度, 高度, 正常颜色, 激活颜色, 偏移值, scrollx, 是否显示, 固定层内容, 图片1, 链接1, 图片2,
// 链接2, then the four paging and timing words.
QStringList carouselPlaceholders(CarouselKind kind, int slides, bool thumbnails)
{
    QStringList words{"kelvane_lunbo"};
    if (thumbnails && kind == CarouselKind::Custom) {
        for (int i = 1; i <= slides; ++i)
            words << QStringLiteral("图片%1").arg(i);
    }
    // Thumbnail files carry a thumbnail height where square ones carry the zero border radius.
    words << (thumbnails ? "缩略图高度" : "border-radius:0%") << "宽度"
          << "高度"
          << "正常颜色"
          << "激活颜色";
    // Sidebar carousels have no offset placeholder.
    if (kind != CarouselKind::Sidebar)
        words << "偏移值";
    words << "scrollx"
          << "是否显示"
          << "固定层内容";
    // Five ordinals cover the largest carousel, so Custom slides must stay within 1..5.
    const char *const ordinals[] = {"一", "二", "三", "四", "五"};
    for (int i = 1; i <= slides; ++i) {
        if (kind == CarouselKind::Custom)
            words << QStringLiteral("第%1屏内容").arg(QString::fromUtf8(ordinals[i - 1]));
        else
            words << QStringLiteral("图片%1").arg(i) << QStringLiteral("链接%1").arg(i);
    }
    return words << "上一页图片"
                 << "下一页图片"
                 << "时间"
                 << "速度";
}

// The fixed header words come first, including a whole CRLF-joined header block that must appear
// verbatim. Ten categories follow, each a name plus five numbered words.
QStringList dropdownNavPlaceholders()
{
    QStringList words{"99px",
                      "<!--店招部分开始-->\r\n<div style=\"width:990px; height:店招高度px;\">店招内容</div>\r\n"
                      "<!--店招部分结束-->",
                      "<!--以上店招部分和导航部分统一放店招模块区域-->",
                      "导航高度",
                      "字体大小",
                      "微软雅黑"};
    const char *const names[] = {"第一分类", "第二分类", "第三分类", "第四分类", "第五分类",
                                 "第六分类", "第七分类", "第八分类", "第九分类", "第十分类"};
    for (int n = 1; n <= 10; ++n) {
        // n % 10 makes the tenth category use suffix 0, so the suffixes run 1 to 9 and then 0,
        // e.g. 背景颜色9 then 背景颜色0.
        const QString d = QString::number(n % 10);
        words << QString::fromUtf8(names[n - 1]) << "背景颜色" + d << "字体颜色" + d << "分类链接" + d << "加粗" + d
              << "弹出CLASS" + d;
    }
    // The seam character at which this file's results are cut, which is why the file is listed as
    // CutAtSeam.
    return words << "【";
}

// Some entries are several words joined by spaces and must appear in the style sheet in exactly
// that form.
const QStringList systemNavCssPlaceholders{"主导航高度",
                                           "字体选择",
                                           "字体大小",
                                           "主导航字体颜色",
                                           "分类间隔大小",
                                           "是否显示主分割线px 主分割线样式 主分割线颜色",
                                           "transition:all .2s ease;",
                                           "主导航背景颜色",
                                           "所有分类背景色",
                                           "所有分类滑过背景色",
                                           "所有分类字体颜色",
                                           "所有分类滑过字体颜色",
                                           "当前页背景颜色",
                                           "当前页文字颜色",
                                           "分类链接滑过背景颜色",
                                           "分类链接滑过字体颜色",
                                           "是否显示所有分类弹出",
                                           "是否显示所有分类二级分割线px 所有二级分割线样式 所有二级分割线颜色",
                                           "所有分类弹出背景色",
                                           "弹出二级滑过背景颜色",
                                           "弹出二级文字颜色",
                                           "弹出二级滑过文字颜色",
                                           "弹出三级背景颜色",
                                           "弹出三级滑过背景颜色",
                                           "弹出三级文字颜色",
                                           "弹出三级滑过文字颜色",
                                           "二级高度",
                                           "是否显示主二级分割线px 主二级分割线样式 主二级分割线颜色",
                                           "主二级背景颜色",
                                           "主二级滑过背景颜色",
                                           "主二级文字颜色",
                                           "主二级滑过文字颜色"};

// The light switch's veil, its twelve addresses, the picture classes and the target.
QStringList lightSwitchPlaceholders()
{
    QStringList words{"开灯颜色", "透明度"};
    // Address and link alternate by number: 图片地址1, 链接地址1, 图片地址2, and so on up to 6.
    for (int n = 1; n <= 6; ++n)
        words << QStringLiteral("图片地址%1").arg(n) << QStringLiteral("链接地址%1").arg(n);
    for (int n = 1; n <= 6; ++n)
        words << QStringLiteral("弹出CLASS%1").arg(n);
    return words << "_blank";
}

// Each row names a path under ruanjian/ and its placeholders. An empty list makes the placeholder
// test check only that the file is built in.
const PackFile packFiles[] = {
    {"ruanjian/2.2/gonggao.html", {}},
    {"ruanjian/2.2/lianjie_shibai.html", {}},
    {"ruanjian/2.2/lunbo_shoujiao/index.html", {}},
    {"ruanjian/2.2/tongji.php", {}},
    {"ruanjian/2.2/img/arrow-left.png", {}},
    {"ruanjian/2.2/img/arrow-right.png", {}},
    {"ruanjian/2.2/img/arrow-left-small.png", {}},
    {"ruanjian/2.2/img/arrow-right-small.png", {}},
    {"ruanjian/2.2/lunbo2_fangxing.txt", carouselPlaceholders(CarouselKind::General, 2, false)},
    {"ruanjian/2.2/lunbo3_fangxing.txt", carouselPlaceholders(CarouselKind::General, 3, false)},
    {"ruanjian/2.2/lunbo4_fangxing.txt", carouselPlaceholders(CarouselKind::General, 4, false)},
    {"ruanjian/2.2/lunbo5_fangxing.txt", carouselPlaceholders(CarouselKind::General, 5, false)},
    {"ruanjian/2.2/lunbo2_suoluetu.txt", carouselPlaceholders(CarouselKind::General, 2, true)},
    {"ruanjian/2.2/lunbo3_suoluetu.txt", carouselPlaceholders(CarouselKind::General, 3, true)},
    {"ruanjian/2.2/lunbo4_suoluetu.txt", carouselPlaceholders(CarouselKind::General, 4, true)},
    {"ruanjian/2.2/lunbo5_suoluetu.txt", carouselPlaceholders(CarouselKind::General, 5, true)},
    {"ruanjian/2.2/diy_lunbo2_fangxing.txt", carouselPlaceholders(CarouselKind::Custom, 2, false)},
    {"ruanjian/2.2/diy_lunbo3_fangxing.txt", carouselPlaceholders(CarouselKind::Custom, 3, false)},
    {"ruanjian/2.2/diy_lunbo4_fangxing.txt", carouselPlaceholders(CarouselKind::Custom, 4, false)},
    {"ruanjian/2.2/diy_lunbo5_fangxing.txt", carouselPlaceholders(CarouselKind::Custom, 5, false)},
    {"ruanjian/2.2/diy_lunbo2_suoluetu.txt", carouselPlaceholders(CarouselKind::Custom, 2, true)},
    {"ruanjian/2.2/diy_lunbo3_suoluetu.txt", carouselPlaceholders(CarouselKind::Custom, 3, true)},
    {"ruanjian/2.2/diy_lunbo4_suoluetu.txt", carouselPlaceholders(CarouselKind::Custom, 4, true)},
    {"ruanjian/2.2/diy_lunbo5_suoluetu.txt", carouselPlaceholders(CarouselKind::Custom, 5, true)},
    {"ruanjian/2.2/190_lunbo2_fangxing.txt", carouselPlaceholders(CarouselKind::Sidebar, 2, false)},
    {"ruanjian/2.2/190_lunbo3_fangxing.txt", carouselPlaceholders(CarouselKind::Sidebar, 3, false)},
    {"ruanjian/2.2/190_lunbo4_fangxing.txt", carouselPlaceholders(CarouselKind::Sidebar, 4, false)},
    {"ruanjian/2.2/190_lunbo5_fangxing.txt", carouselPlaceholders(CarouselKind::Sidebar, 5, false)},
    {"ruanjian/2.2/quanping.txt", {"宽度", "高度", "全屏内容", "上间距", "下间距", "偏移值"}},
    {"ruanjian/2.2/quanping_yewei_tb.txt", {"宽度", "高度", "全屏内容", "上间距", "下间距", "偏移值"}},
    {"ruanjian/2.2/quanping_yewei_tm.txt", {"宽度", "高度", "全屏内容", "上间距", "下间距", "偏移值"}},
    {"ruanjian/2.2/quanpingtouminggundong.txt",
     {"宽度", "高度", "滚动速度", "上间距", "下间距", "偏移值", "_blank", "滚动背景图片", "透明图片地址",
      "点击链接地址"}},
    {"ruanjian/2.2/quanping_flash.txt",
     {"宽度", "高度", "海报图片地址", "点击链接地址", "上间距", "下间距", "偏移值", "FLASH挂件"}},
    {"ruanjian/2.2/fudong_taobao.txt",
     {"kelvane_fudong", "浮动宽度", "-505px", "true", "浮动高度", "停留时间", "浮动图片1", "浮动链接1", "浮动图片2",
      "浮动链接2", "浮动图片3", "浮动链接3", "浮动图片4", "浮动链接4", "浮动图片5", "浮动链接5"}},
    {"ruanjian/2.2/xiaochu_jianxi.txt", {"宽度", "高度", "全屏内容", "间距", "偏移", "下间隙"}},
    {"ruanjian/2.2/tm_tb_weijinci.txt", {}, PackKind::WordList},
    {"ruanjian/2.2/diy_danhangxiala.txt", dropdownNavPlaceholders(), PackKind::CutAtSeam},
    {"ruanjian/2.2/diy_danhangxiala_tanchu.txt", {"X轴1", "Y轴1", "弹出内容1", "弹出CLASS1"}},
    {"ruanjian/2.2/css_xitongdaohang.txt", systemNavCssPlaceholders, PackKind::StyleSheet},
    {"ruanjian/2.2/tuangou_daojishi_zhen.txt",
     {"宽度", "主图图片地址", "宝贝链接地址", "宝贝标题", "今日团购：", "优惠价", "原价", "折扣", "购买人数", "年份",
      "月份", "日期", "小时", "分钟", "秒钟"}},
    {"ruanjian/2.2/tuangou_daojishi_wei.txt",
     {"宽度", "主图图片地址", "宝贝链接地址", "宝贝标题", "今日团购：", "优惠价", "原价", "折扣", "购买人数", "日期",
      "小时", "分钟"}},
    {"ruanjian/2.2/tb_kaiguandeng950.txt", lightSwitchPlaceholders()},
    {"ruanjian/1.9/tm_kaiguandeng990.txt", lightSwitchPlaceholders()},
    {"ruanjian/1.9/tm_kaiguandeng790.txt", lightSwitchPlaceholders()},
    {"ruanjian/2.2/shuhuashitu180.txt",
     {"kelvane_shitu", "视图宽度", "视图高度", "总链接", "偏移值", "触点宽度", "图片地址1", "图片地址2", "图片地址3",
      "图片地址4", "图片地址5", "图片地址6", "图片地址7"}},
    {"ruanjian/2.2/2weima_shuhuatanchu.txt",
     {"宝贝ID1", "宝贝图片1", "弹出层class1", "价格1", "宝贝ID2", "宝贝图片2", "弹出层class2", "价格2", "宝贝ID3",
      "宝贝图片3", "弹出层class3", "价格3"}},
    {"ruanjian/2.2/guanbiceng_daima.txt",
     {"kelvane_guanbi", "海报宽度",     "海报高度",     "海报背景地址",     "关闭层左右偏移px", "关闭层上下偏移px",
      "关闭层宽度px",   "关闭层高度px", "偏移值",       "关闭层内容",       "关闭按钮宽度",     "关闭按钮高度",
      "关闭按钮图片",   "关闭左右偏移", "关闭上下偏移", "是否显示展开按钮", "展开按钮宽度",     "展开按钮高度",
      "展开按钮图片",   "展开左右偏移", "展开上下偏移", "scrollx"}},
    {"ruanjian/1.9/haibao_shipin.txt",
     {"视频海报宽度", "视频海报高度", "视频宽度", "视频高度", "视频海报地址", "视频地址", "视频左边距", "视频上边距",
      "偏移值"}},
};

// The source-tree copy of the pack, compared with what the program reads.
const QString sourcePack = QStringLiteral(KELVANE_SOURCE_DIR "/templates");

// The text of a pack file as the program reads it (the pack is GBK).
QString readAll(const QString &path)
{
    QFile file(path);
    // A missing file gives empty text, so comparisons fail rather than abort.
    return file.open(QIODevice::ReadOnly) ? DecodeIncoming(file.readAll()) : QString();
}

}  // namespace

class RemoteTemplatesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { ProgramSettings().reset(); }

    void defaultIsThePackBuiltIntoTheProgram()
    {
        // With no server set, the address is the qrc resource under ruanjian/ and the version.
        QCOMPARE(TemplateServerAddress("2.2", "gonggao.html"), QUrl("qrc:/templates/ruanjian/2.2/gonggao.html"));
        const QString announcement = FetchRemoteTemplate("2.2", "gonggao.html");
        QVERIFY(announcement.contains("Kelvane装修助手"));
        QCOMPARE(announcement, readAll(sourcePack + "/ruanjian/2.2/gonggao.html"));
        // A folder name ending in a slash still yields HTML; the pack's only file in that folder
        // is index.html.
        QVERIFY(FetchRemoteTemplate("2.2", "lunbo_shoujiao/").contains("<html"));
        // A missing template gives empty text, not an error page.
        QCOMPARE(FetchRemoteTemplate("2.2", "no-such-file.txt"), QString());
    }

    void servedOverHttpFromACopyOfThePack()
    {
        LoopbackServer server;
        server.serveFolder(sourcePack);
        // The trailing slash makes the base a folder, so ruanjian, the version and the file are
        // appended as a path, as the recorded target shows.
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

        // The same folder is accepted as a plain path and again as a file URL, and both decode the
        // GBK bytes.
        ProgramSettings().set(setting::TemplateServer, dir.path());
        QCOMPARE(FetchRemoteTemplate("1.9", "t.txt"), QString("速度"));
        ProgramSettings().set(setting::TemplateServer, QUrl::fromLocalFile(dir.path()).toString());
        QCOMPARE(FetchRemoteTemplate("1.9", "t.txt"), QString("速度"));
    }

    // A template over its cap is no template, whether served or read from a folder.
    void templateOverItsCapGivesEmptyText()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("ruanjian/2.2"));
        // 4096 bytes is exactly the cap and must pass; 4097 is one byte over.
        for (const auto &[name, size] : {std::pair{"fits.txt", 4096}, std::pair{"over.txt", 4097}}) {
            QFile file(dir.filePath(QStringLiteral("ruanjian/2.2/") + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(size, 'a'));
        }
        ProgramSettings().set(setting::TemplateMaxBodyBytes, "4096");
        LoopbackServer server;
        server.serveFolder(dir.path());
        // The server base and the folder base are tried in turn under the same cap, so both
        // readers enforce it.
        for (const QString &base : {QString(server.baseUrl() + "/"), dir.path()}) {
            ProgramSettings().set(setting::TemplateServer, base);
            QCOMPARE(FetchRemoteTemplate("2.2", "fits.txt").size(), qsizetype(4096));
            QCOMPARE(FetchRemoteTemplate("2.2", "over.txt"), QString());
        }
    }

    void unreachableServerGivesEmptyText()
    {
        // Nothing is expected to listen on port 1 of the loopback, so the fetch fails and gives
        // empty text.
        ProgramSettings().set(setting::TemplateServer, "http://127.0.0.1:1");
        QCOMPARE(FetchRemoteTemplate("2.2", "gonggao.html"), QString());
    }

    void everyPackFileIsListed()
    {
        QStringList listed;
        for (const PackFile &file : packFiles)
            listed.append(QString::fromUtf8(file.path));
        // Only files under ruanjian are walked, so a file added there without a table row fails
        // this test.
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
        // The built-in resource is read rather than the source file, so a file left out of the
        // program's resources fails even if it is in the tree.
        QFile built(":/templates/" + path);
        QVERIFY2(built.exists(), qPrintable(path + " is not built into the program"));
        const QString text = readAll(built.fileName());
        // Each placeholder is a substring search in the decoded text; their order is not checked.
        for (const QString &placeholder : placeholders)
            QVERIFY2(text.contains(placeholder), qPrintable(path + " lacks " + placeholder));
    }

    // The checker the pack and the tools' generated code are held to.
    void moduleRulesCatchWhatTheModuleRefuses_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("problem");
        // Each row pairs code with a fragment expected in the joined findings, or with empty text
        // when the code must pass.
        QTest::newRow("one root") << "<div class=\"kelvane_a\"><img src=\"a.jpg\"><br/><p>x</p></div>\r\n"
                                  << "";
        // A > inside a quoted attribute, single or double, must not end the tag.
        QTest::newRow("quoted > in an attribute") << "<div data-x=\"a>b\" title='c>d'><i></i></div>"
                                                  << "";
        QTest::newRow("two roots") << "<div></div><div></div>"
                                   << "又一个根元素 <div>";
        QTest::newRow("text after the root") << "<div></div>固定层内容"
                                             << "根元素之外有文字";
        QTest::newRow("text before the root") << "x<div></div>"
                                              << "根元素之外有文字";
        QTest::newRow("unclosed") << "<div><span></div>"
                                  << "<span> 没有闭合";
        QTest::newRow("<div> 没有闭合") << "<div><span></span>"
                                      << "<div> 没有闭合";
        QTest::newRow("nothing") << ""
                                 << "代码里没有元素";
        QTest::newRow("script") << "<div><script>x</script></div>"
                                << "<script> 会被店铺删除";
        QTest::newRow("id") << "<div><a id=\"x\"></a></div>"
                            << "id 属性会被店铺删除";
        // J_TModule is reported, while J_TWidget and tb-module in the next row pass.
        QTest::newRow("reserved class") << "<div class=\"J_TModule\"></div>"
                                        << "J_TModule";
        QTest::newRow("whitelisted class") << "<div class=\"J_TWidget tb-module\"></div>"
                                           << "";
    }
    void moduleRulesCatchWhatTheModuleRefuses()
    {
        QFETCH(QString, code);
        QFETCH(QString, problem);
        const QStringList problems = kelvane::ModuleRules(code).texts();
        // An empty expectation demands no findings at all; otherwise the fragment only has to
        // appear somewhere in the joined text.
        if (problem.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        else
            QVERIFY2(problems.join("; ").contains(problem), qPrintable(problems.join("; ")));
    }

    // Code templates are pasted into the marketplace's custom modules, which refuse some markup.
    void codeTemplatesKeepTheModuleRules_data()
    {
        QTest::addColumn<QString>("path");
        int rows = 0;
        for (const PackFile &file : packFiles) {
            // Only .txt files of kind Whole qualify; HTML, pictures, the PHP page and the other
            // kinds are left to their own tests.
            if (QString::fromUtf8(file.path).endsWith(".txt") && file.kind == PackKind::Whole)
                QTest::newRow(file.path) << QString::fromUtf8(file.path), ++rows;
        }
        // When no template qualifies, an empty-path row is added, and the test returns on it.
        if (rows == 0)
            QTest::newRow("no code templates yet") << QString();
    }
    void codeTemplatesKeepTheModuleRules()
    {
        QFETCH(QString, path);
        // The empty-path row from the data function has nothing to check.
        if (path.isEmpty())
            return;
        const QString text = readAll(":/templates/" + path);
        // A template still holds its placeholders, in its styles and configs too.
        const QStringList problems = kelvane::ModuleRules(text).texts({kelvane::ModuleFinding::Kind::Placeholder, kelvane::ModuleFinding::Kind::WidgetConfig});
        QVERIFY2(problems.isEmpty(), qPrintable(path + ": " + problems.join("; ")));
    }

    // Word lists are GBK, one word a line, every line ended by CR LF, none empty or padded with blanks.
    void wordListsKeepTheirFormat()
    {
        for (const PackFile &file : packFiles) {
            if (file.kind != PackKind::WordList)
                continue;
            QFile list(QStringLiteral(":/templates/") + QString::fromUtf8(file.path));
            QVERIFY(list.open(QIODevice::ReadOnly));
            const QByteArray bytes = list.readAll();
            // A stateless decoder with hasError confirms that every byte of the list is valid GBK.
            QStringDecoder gbk("GBK", QStringDecoder::Flag::Stateless);
            const QString text = gbk.decode(bytes);
            QVERIFY2(!gbk.hasError(), file.path);
            // The last line must also end with CR LF.
            QVERIFY2(text.endsWith(QStringLiteral("\r\n")), file.path);
            // Removing the final CR LF before splitting keeps a trailing empty entry out, while a
            // doubled CR LF elsewhere still shows up as an empty line and fails.
            const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
            // More than ten lines guards against an empty or truncated list.
            QVERIFY2(lines.size() > 10, file.path);
            for (const QString &line : lines) {
                QVERIFY2(!line.isEmpty() && line == line.trimmed(),
                         qPrintable(QString::fromUtf8(file.path) + ": [" + line + "]"));
                // A lone CR or LF left inside a line means that line ended without the full CR LF
                // pair.
                QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')), qPrintable(line));
            }
        }
    }
};

KELVANE_TEST_GUILESS_MAIN(RemoteTemplatesTest)
#include "RemoteTemplatesTest.moc"
