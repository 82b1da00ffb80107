/*
 * Checks ModuleRules, which reads a shop module's HTML and returns a ModuleCheck. Its kept text is
 * what the shop keeps: script, style and link elements, id attributes and reserved class names are
 * taken out, and everything else, including code with findings, stays unchanged. Its findings each
 * carry a kind and a line, come in code order, and give texts and a summary. The tests also cover
 * code decoded from GBK, a megabyte of input, and ParseWidgetConfig, the parser used for
 * data-widget-config values.
 */
#include "support/TestMain.h"

#include "core/ModuleRules.h"
#include "core/TextCodec.h"

#include <QTest>

using namespace kelvane;
using Kind = ModuleFinding::Kind;

class ModuleRulesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each rule: what the shop keeps of the code and the findings' texts, in the order of the code.
    void keepsWhatTheShopKeeps_data()
    {
        // code is the input, kept is the expected kept text, and findings are the expected finding
        // texts in order.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("findings");

        // Comments, a void br, a self-closed img and nested elements give no finding, and the code
        // is kept byte for byte.
        QTest::newRow("clean code, nested, void and self-closed elements")
            << "<div class=\"kelvane a\"><p>文字<br><img src=\"https://img.example/a.jpg\"/></p><!-- 注释 --></div>"
            << "<div class=\"kelvane a\"><p>文字<br><img src=\"https://img.example/a.jpg\"/></p><!-- 注释 --></div>"
            << QStringList();
        // The script's content is not read as markup, so its "<div>" opens nothing. Only the
        // element is removed, so the line breaks around it stay: "<div>\n\n</div>".
        QTest::newRow("script with markup inside, on line 2")
            << "<div>\n<script type=\"text/javascript\">if (a<b) document.write('<div>');</script>\n</div>"
            << "<div>\n\n</div>" << QStringList{"第2行：<script> 会被店铺删除"};
        // Tag names match whatever their case, and the void link element is removed without an end
        // tag.
        QTest::newRow("style and link, upper case")
            << "<div><STYLE>.a{color:red}</STYLE><link rel=\"stylesheet\" href=\"https://x.example/a.css\"></div>"
            << "<div></div>" << QStringList{"第1行：<style> 会被店铺删除", "第1行：<link> 会被店铺删除"};
        // An unclosed script removes everything after it, including "</div>". That leaves the div
        // open, which gives a second finding.
        QTest::newRow("script never closed takes the rest")
            << "<div><script>var a = 1;</div>" << "<div>"
            << QStringList{"第1行：<script> 会被店铺删除", "第1行：<div> 没有闭合"};
        // Double-quoted, single-quoted and unquoted id values are all removed with their leading
        // space, and each finding writes the value in double quotes.
        QTest::newRow("id attributes, any quoting")
            << "<div id=\"top\" class=\"k\"><a ID='x' href=\"#\">a</a><span id=top></span></div>"
            << "<div class=\"k\"><a href=\"#\">a</a><span></span></div>"
            << QStringList{"第1行：id 属性会被店铺删除（id=\"top\"）", "第1行：id 属性会被店铺删除（id=\"x\"）",
                           "第1行：id 属性会被店铺删除（id=\"top\"）"};
        // Only J_TModule and tb-main are dropped. Names that merely look like them stay, and the
        // remaining names, including the one after the tab, are joined by single spaces.
        QTest::newRow("reserved classes dropped, allowed ones and look-alikes kept")
            << "<div class=\"J_TWidget J_TModule kelvane tb-main\tJ_TokenSign tb-module xtb-a J_CartPluginTrigger\">"
               "</div>"
            << "<div class=\"J_TWidget kelvane J_TokenSign tb-module xtb-a J_CartPluginTrigger\"></div>"
            << QStringList{"第1行：class 名 J_TModule 是店铺保留的，会被去掉",
                           "第1行：class 名 tb-main 是店铺保留的，会被去掉"};
        QTest::newRow("two roots") << "<div></div>\r\n<div></div>"
                                   << "<div></div>\r\n<div></div>"
                                   << QStringList{"第2行：又一个根元素 <div>，自定义内容区只能有一个根元素"};
        QTest::newRow("text beside the root")
            << "<div></div>\n说明文字" << "<div></div>\n说明文字"
            << QStringList{"第2行：根元素之外有文字，自定义内容区只能有一个根元素"};
        QTest::newRow("a root only of text") << "只有文字" << "只有文字"
                                           << QStringList{"第1行：根元素之外有文字，自定义内容区只能有一个根元素"};
        // Code of only blank characters has no element at all, which is a separate finding from
        // text beside a root.
        QTest::newRow("blank code") << " \r\n" << " \r\n"
                                    << QStringList{"第1行：代码里没有元素，自定义内容区要有一个根元素"};
        QTest::newRow("unclosed inner element")
            << "<div>\n<span>\n</div>" << "<div>\n<span>\n</div>" << QStringList{"第2行：<span> 没有闭合"};
        QTest::newRow("stray closing tag")
            << "<div></span></div>" << "<div></span></div>" << QStringList{"第1行：</span> 前面没有对应的 <span>"};
        // An end tag that follows its void element with only line breaks between is accepted as
        // the element's end.
        QTest::newRow("a void element with its end tag, as embed code writes it")
            << "<div>\r\n<embed src=\"a.swf\">\r\n</embed>\r\n<img src=\"a.jpg\"></img></div>"
            << "<div>\r\n<embed src=\"a.swf\">\r\n</embed>\r\n<img src=\"a.jpg\"></img></div>" << QStringList{};
        QTest::newRow("a void element's end tag after other markup")
            << "<div><embed src=\"a.swf\"><p></p>\n</embed></div>"
            << "<div><embed src=\"a.swf\"><p></p>\n</embed></div>"
            << QStringList{"第2行：</embed> 前面没有对应的 <embed>"};
        QTest::newRow("a void element's end tag alone")
            << "<div></br></div>" << "<div></br></div>" << QStringList{"第1行：</br> 前面没有对应的 <br>"};
        // An unfinished tag at the end of the code is reported, and since it never opened, the div
        // around it is also reported as unclosed.
        QTest::newRow("tag cut off") << "<div><img src=\"a.jpg\"" << "<div><img src=\"a.jpg\""
                                     << QStringList{"第1行：<img 标签没有写完（缺少 >）", "第1行：<div> 没有闭合"};
        QTest::newRow("unended comment")
            << "<div></div><!-- x" << "<div></div><!-- x" << QStringList{"第1行：注释 <!-- 没有结束"};
        // A "<" followed by a space is plain text, not a tag.
        QTest::newRow("a lone < is text") << "<div>a < b</div>" << "<div>a < b</div>" << QStringList();
        // Single quotes, unquoted keys, a trailing comma, negative and decimal numbers, and &quot;
        // entities as an attribute carries them are all accepted, so nothing is reported.
        QTest::newRow("widget config as the marketplace writes it, entities included")
            << "<div class=\"J_TWidget\" data-widget-type=\"Popup\" data-widget-config=\"{'trigger':'.k',"
               "'align':{'node':'.k','points':['cc','tl'],'offset':[-10, 2.5]},'mouseDelay':0.1,'toggle':true,"
               "&quot;x&quot;:null,viewSize:[1920],}\"></div>"
            << "<div class=\"J_TWidget\" data-widget-type=\"Popup\" data-widget-config=\"{'trigger':'.k',"
               "'align':{'node':'.k','points':['cc','tl'],'offset':[-10, 2.5]},'mouseDelay':0.1,'toggle':true,"
               "&quot;x&quot;:null,viewSize:[1920],}\"></div>"
            << QStringList();
        // The position counts config characters from 1: "{" is 1, the first quote 2, and the quote
        // that opens 'interval' after the space is 18.
        QTest::newRow("widget config that does not parse")
            << "<div>\n<div class=\"J_TWidget\" data-widget-config=\"{'effect':'fade' 'interval':3}\"></div></div>"
            << "<div>\n<div class=\"J_TWidget\" data-widget-config=\"{'effect':'fade' 'interval':3}\"></div></div>"
            << QStringList{"第2行：data-widget-config 无法解析：第18个字符“'”处应为 , 或 }"};
        // The attribute ends inside a string, so the parser reports unfinished input rather than a
        // character position.
        QTest::newRow("widget config cut short")
            << "<div data-widget-config=\"{'navCls':'a\"></div>" << "<div data-widget-config=\"{'navCls':'a\"></div>"
            << QStringList{"第1行：data-widget-config 无法解析：配置没有写完（字符串没有结束）"};
        QTest::newRow("placeholders left in styles, addresses and a config")
            << "<div style=\"width:宽度px;background:激活颜色;font-family:微软雅黑;"
               "background-image:url(https://img.example/春季.jpg)\">\n"
               "<a href=\"链接1\" title=\"链接\"><img src=\"图片1\" alt=\"海报\"></a>\n"
               "<a href=\"https://shop.example/搜索\"></a>\n"
               "<div data-widget-config=\"{'interval':时间,'duration':速度,'endTime':'结束时间'}\"></div></div>"
            << "<div style=\"width:宽度px;background:激活颜色;font-family:微软雅黑;"
               "background-image:url(https://img.example/春季.jpg)\">\n"
               "<a href=\"链接1\" title=\"链接\"><img src=\"图片1\" alt=\"海报\"></a>\n"
               "<a href=\"https://shop.example/搜索\"></a>\n"
               "<div data-widget-config=\"{'interval':时间,'duration':速度,'endTime':'结束时间'}\"></div></div>"
            << QStringList{"第1行：占位词“宽度”还没有替换", "第1行：占位词“激活颜色”还没有替换",
                           "第2行：占位词“链接”还没有替换", "第2行：占位词“图片”还没有替换",
                           "第4行：占位词“时间”还没有替换", "第4行：占位词“速度”还没有替换"};
        QTest::newRow("line ends: CR LF, LF and a lone CR")
            << "<div>\r\n<p>\r\n</p>\n\r<style></style></div>" << "<div>\r\n<p>\r\n</p>\n\r</div>"
            << QStringList{"第5行：<style> 会被店铺删除"};
    }
    void keepsWhatTheShopKeeps()
    {
        QFETCH(QString, code);
        QFETCH(QString, kept);
        QFETCH(QStringList, findings);
        const ModuleCheck check = ModuleRules(code);
        QCOMPARE(check.kept, kept);
        QCOMPARE(check.texts(), findings);
        // The summary is a fixed text when there are no findings, and otherwise the finding texts
        // joined by line feeds.
        QCOMPARE(check.summary(), findings.isEmpty() ? QString("代码符合店铺模块规则") : findings.join('\n'));
    }

    void findingsCarryTheirKindAndLine()
    {
        const ModuleCheck check =
            ModuleRules("<div id=\"a\">\n<script></script>\n<div class=\"tb-x\"></div></div>\n<p></p>");
        QList<QPair<Kind, int>> seen;
        for (const ModuleFinding &finding : check.findings)
            seen.append({finding.kind, finding.line});
        QCOMPARE(seen, (QList<QPair<Kind, int>>{
                           {Kind::Id, 1}, {Kind::Removed, 2}, {Kind::ReservedClass, 3}, {Kind::Roots, 4}}));
        // texts() with a list of kinds keeps only those findings: here the Id and Roots ones, 2 of
        // 4.
        QCOMPARE(check.texts({Kind::Roots, Kind::Id}).size(), 2);
    }

    // Code as a GBK page carries it: decoded, the Chinese text is kept character for character and lines
    // count as in the file.
    void gbkCodeKeepsItsText()
    {
        const QString original = "<div title=\"店铺首页\">\r\n<p>新品上市 · 满100减20</p>\r\n<script>alert('促销')</script>"
                                 "\r\n<span class=\"J_TCart\">购物车</span></div>";
        // The text is encoded to GBK bytes and decoded by the charset named in the content type,
        // as a fetched page would be.
        const QString code = DecodeIncoming(EncodeGbk(original), "text/html; charset=gbk");
        const ModuleCheck check = ModuleRules(code);
        // Removing the only, reserved class name leaves an empty class attribute, and the script's
        // CR LF stays.
        QCOMPARE(check.kept, QString("<div title=\"店铺首页\">\r\n<p>新品上市 · 满100减20</p>\r\n"
                                     "\r\n<span class=\"\">购物车</span></div>"));
        QCOMPARE(check.texts(), (QStringList{"第3行：<script> 会被店铺删除",
                                             "第4行：class 名 J_TCart 是店铺保留的，会被去掉"}));
    }

    // A megabyte of pasted code with a finding every few hundred lines: every one is found at its line, and
    // the kept code lost exactly the removed parts. (Its time is measured by kelvane-module-rules-bench.)
    void aMegabyteOfCode()
    {
        // The code grows past 1 << 20 (1,048,576) characters, not bytes. Each block adds 200 clean
        // rows and then one script line whose place in kept is a bare CR LF.
        QString code = "<div>\r\n";
        int line = 1;
        QList<int> scriptLines;
        QString kept = code;
        while (code.size() < (1 << 20)) {
            for (int k = 0; k < 200; ++k) {
                const QString row = "<p style=\"margin:0;\"><a href=\"https://shop.example/\">宝贝</a></p>\r\n";
                code += row;
                kept += row;
                ++line;
            }
            code += "<script>var x = '<div>';</script>\r\n";
            kept += "\r\n";
            scriptLines.append(++line);
        }
        code += "</div>";
        kept += "</div>";
        const ModuleCheck check = ModuleRules(code);
        QCOMPARE(check.kept, kept);
        // The clean rows give no findings, so there is exactly one finding per script, each at its
        // recorded line.
        QCOMPARE(check.findings.size(), scriptLines.size());
        for (qsizetype i = 0; i < scriptLines.size(); ++i)
            QCOMPARE(check.findings[i].line, scriptLines[i]);
    }

    void widgetConfigsParseAsObjects()
    {
        // Numbers come back as doubles, nested objects as maps, arrays as lists, and \' inside a
        // single-quoted string as a plain quote.
        const auto config = ParseWidgetConfig(
            "{'navCls':'nav_x','interval':5,'autoplay':true,'viewSize':[1920],'align':{'offset':[-3,4]},"
            "'easing':'easeOutStrong','s':'it\\'s'}");
        QVERIFY(config.has_value());
        QCOMPARE(config->value("navCls").toString(), QString("nav_x"));
        QCOMPARE(config->value("interval").toDouble(), 5.0);
        QCOMPARE(config->value("autoplay").toBool(), true);
        QCOMPARE(config->value("viewSize").toList(), QVariantList{1920.0});
        QCOMPARE(config->value("align").toMap().value("offset").toList(), (QVariantList{-3.0, 4.0}));
        QCOMPARE(config->value("s").toString(), QString("it's"));

        // Each of these inputs must give no value and a non-empty error: empty text, a top level
        // that is not an object, a missing value, unclosed braces or brackets, a missing colon, a
        // misspelled literal, trailing text, or a broken number.
        const char *const broken[] = {"", "[1]", "{'a':}", "{'a':1", "{'a' 1}", "{'a':tru}", "{'a':1} x",
                                      "{'a':[1,}", "{'a':-}", "{'a':1e}"};
        for (const char *text : broken) {
            QString error;
            QVERIFY2(!ParseWidgetConfig(text, &error), text);
            QVERIFY2(!error.isEmpty(), text);
        }
        // Deep nesting is refused, not followed down the stack.
        QString error;
        // 100,000 nested arrays would be valid syntax, yet the parser refuses them with a depth
        // error.
        QVERIFY(!ParseWidgetConfig("{'a':" + QString(100000, '[') + QString(100000, ']') + "}", &error));
        QVERIFY(error.contains("嵌套太深"));
    }
};

KELVANE_TEST_APPLESS_MAIN(ModuleRulesTest)
#include "ModuleRulesTest.moc"
