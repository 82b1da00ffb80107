#include "PreviewPage.h"

#include "core/ModuleRules.h"
#include "core/TemplateField.h"

#include <QFile>

namespace kelvane {

QString PreviewPageTemplate()
{
    // Each module's title is drawn once, in its title bar; its body shows what such a module holds (the sign a
    // shop name, the module after the custom one a line that says so), never the title again.
    return QStringLiteral(R"page(<!DOCTYPE html>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gbk">
<title>店铺首页 - 装修效果预览</title>
<style>
body { margin: 0; background: #f2f2f2; color: #333; font: 12px/1.5 "Microsoft YaHei", SimSun, sans-serif; overflow-x: hidden; }
a { color: #36c; text-decoration: none; }
.kelvane-site-bar { height: 30px; line-height: 30px; background: #f5f5f5; border-bottom: 1px solid #e5e5e5; }
.kelvane-site-bar div { width: 950px; margin: 0 auto; color: #6c6c6c; }
.kelvane-column { width: 950px; margin: 0 auto; }
.kelvane-module { position: relative; margin-bottom: 10px; background: #fff; }
.kelvane-module-title { height: 24px; line-height: 24px; padding: 0 10px; background: #fafafa; border-bottom: 1px solid #eee; color: #999; }
.kelvane-module-body { position: relative; }
/* A module holds its floats, as the shop's modules do: what follows starts below them. */
.kelvane-module-body::after { content: ""; display: table; clear: both; }
.kelvane-findings { padding: 6px 12px; background: #fff4e5; border-bottom: 1px solid #f0c890; color: #b25a00; font-size: 13px; }
.kelvane-findings-none { background: #eef8ee; border-bottom-color: #b8dcb8; color: #2d7a2d; }
.kelvane-wide-note { padding: 6px 12px; background: #fdecea; border-bottom: 1px solid #f2b8b5; color: #b3261e; font-size: 13px; }
.kelvane-css-note { padding: 20px; color: #999; }
.kelvane-sign { height: 120px; line-height: 120px; text-align: center; font-size: 28px; color: #fff; background: #4a4a4a; }
/* The navigation as the shop marks it up, so that the navigation area's style settings (system-navigation CSS)
   find the same classes. */
.kelvane-nav .skin-box-bd { height: 30px; background: #c40000; }
.kelvane-nav .all-cats, .kelvane-nav .menu-list .menu { float: left; list-style: none; }
.kelvane-nav .menu-list { margin: 0; padding: 0; }
.kelvane-nav a { display: block; height: 30px; line-height: 30px; padding: 0 18px; color: #fff; font-size: 14px; }
.kelvane-designer { padding: 20px; color: #999; }
.kelvane-footer { width: 950px; margin: 20px auto; padding: 10px 0; text-align: center; color: #999; border-top: 1px solid #ddd; }
/* The shop's own rules for the classes full-width code borrows: absolutely positioned, with padding, width
   and a border of their own that pasted code overrides inline. */
.footer-more-trigger { position: absolute; left: 0; top: 0; width: auto; padding: 0 4px; border: 1px solid #ddd; }
.sn-simple-logo { position: absolute; left: 0; top: 0; width: 190px; padding: 10px 0; border: 0 none; }
</style>
</head>
<body>
<div class="kelvane-site-bar"><div>亲，欢迎来本店！</div></div>
<div class="kelvane-column">
  <div class="kelvane-module">
    <div class="kelvane-module-title">店铺招牌</div>
    <div class="kelvane-module-body"><div class="kelvane-sign">我 的 小 店</div></div>
  </div>
  <div class="kelvane-module">
    <div class="kelvane-module-title">导航</div>
    <div class="kelvane-module-body"><div class="kelvane-nav tshop-pbsm-shop-nav-ch"><div class="skin-box-bd"><div class="all-cats"><a href="#">所有分类</a></div><ul class="menu-list"><li class="menu menu-selected"><a href="#">首页</a></li><li class="menu"><a href="#">所有宝贝</a></li><li class="menu"><a href="#">新品上市</a></li><li class="menu"><a href="#">热卖推荐</a></li><li class="menu"><a href="#">会员专区</a></li></ul></div></div></div>
  </div>
  <div class="kelvane-module kelvane-custom">
    <div class="kelvane-module-title">自定义内容区</div>
    <div class="kelvane-module-body">预览的内容放这里<a href=""></a></div>
  </div>
  <div class="kelvane-module">
    <div class="kelvane-module-title">设计师自定义模块</div>
    <div class="kelvane-module-body"><div class="kelvane-designer">店铺里的下一个模块</div></div>
  </div>
</div>
<div class="kelvane-footer">装修效果预览页</div>
</body>
</html>
)page");
}

namespace {

QString readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The runtime's scripts, in the order they depend on each other.
const QString &runtimeScripts()
{
    static const QString scripts = [] {
        QString text;
        for (const char *name : {"third_party/kissy/kissy-min.js", "third_party/kissy/rich-base-min.js",
                                 "third_party/kissy/component-base-min.js",
                                 "third_party/kissy/component-extension-min.js",
                                 "third_party/kissy/switchable-min.js", "third_party/kissy/overlay-min.js",
                                 "src/core/preview/WidgetRuntime.js"})
            text += readResource(QStringLiteral(":/preview/") + QLatin1String(name)) + u'\n';
        return text;
    }();
    return scripts;
}

// What the shop's own style sheets do to the library's pop-ups: positioned, and hidden by visibility while
// closed (the library aligns them before it shows them).
constexpr char runtimeRules[] = ".ks-ext-position { position: absolute; }\n";

// Measures the page's width once it has loaded (pictures included) and says so above the page when it passes
// the screen: the shop then scrolls sideways.
QString widthNoteScript(int screen)
{
    return QStringLiteral(R"js(<script>
(function () {
  var screen = %1;
  function measure() {
    // The page's own scrolling width: what the shop's page would scroll to, clipped parts not counted.
    var wide = Math.max(document.documentElement.scrollWidth, document.body.scrollWidth);
    window.kelvanePageWidth = wide;
    var note = document.querySelector('.kelvane-wide-note');
    // A page is never narrower than the window that shows it: only a page wider than both is widened by code.
    if (wide > Math.max(screen, document.documentElement.clientWidth) + 1) {
      note.textContent = '注意：代码把页面撑宽到 ' + wide + ' 像素，超过了 ' + screen + ' 像素宽的屏幕，店铺里会出现横向滚动条。';
      note.style.display = '';
    }
  }
  if (document.readyState === 'complete') measure(); else window.addEventListener('load', measure);
})();
</script>
)js")
        .arg(screen);
}

// The rules that give the page the shop layout of the width.
QString layoutRules(PreviewWidth width)
{
    // The basic edition's main column: 750 px inside the 950-px page, its centre 100 px right of the page's.
    const QString basic = QStringLiteral(".kelvane-custom { width: 750px; margin-left: 200px; }\n");
    // A 1920-px wide screen, as full-width pictures are authored: the page is at least that wide.
    const QString screen = QStringLiteral("body { min-width: 1920px; overflow-x: auto; }\n");
    switch (width) {
    case PreviewWidth::Taobao950:
        break;
    case PreviewWidth::Tmall990:
        return QStringLiteral(".kelvane-site-bar div, .kelvane-column, .kelvane-footer { width: 990px; }\n");
    case PreviewWidth::Basic750:
        return basic;
    case PreviewWidth::FullScreen1920:
        return screen;
    case PreviewWidth::Basic750FullScreen1920:
        return basic + screen;
    }
    return {};
}

}  // namespace

QString PreviewRuntime()
{
    return QStringLiteral("<style>\n") + QLatin1String(runtimeRules) + QStringLiteral("</style>\n<script>\n") +
           runtimeScripts() + QStringLiteral("</script>\n");
}

bool IsStyleSheetCode(const QString &code)
{
    const QString text = code.trimmed();
    return !text.isEmpty() && !text.startsWith(u'<') && text.contains(u'{') && text.contains(u'}');
}

QString PreviewPage(const QString &code) { return PreviewPage(code, PreviewWidth::Taobao950); }

QString PreviewPage(const QString &code, PreviewWidth width)
{
    QString rules = layoutRules(width) + QLatin1String(runtimeRules);
    QString content;
    QString findings;
    if (IsStyleSheetCode(code)) {
        // CSS goes where the shop puts it, the navigation area's style settings, which style the whole page.
        // It cannot end the style element early.
        QString css = code;
        css.replace(QLatin1String("</"), QLatin1String("<\\/"));
        rules += css + u'\n';
        content = QStringLiteral("<div class=\"kelvane-css-note\">这段代码是样式（CSS），已像店铺导航区的“显示设置”一样应用到整个页面。</div>");
        findings = QStringLiteral("<div class=\"kelvane-findings kelvane-findings-none\">样式代码，粘贴到导航区的“显示设置”</div>");
    } else {
        const ModuleCheck check = ModuleRules(code);
        content = check.kept;
        QStringList lines;
        for (const QString &line : check.summary().split(u'\n'))
            lines.append(QStringLiteral("<div>") + line.toHtmlEscaped() + QStringLiteral("</div>"));
        findings = QStringLiteral("<div class=\"kelvane-findings%1\">").arg(check.findings.isEmpty() ? QStringLiteral(" kelvane-findings-none") : QString()) +
                   lines.join(QString()) + QStringLiteral("</div>");
    }
    // Pictures are authored for 1920-px screens, whatever column the code stands in.
    const int screen = 1920;
    // The layout's rules go in before the code, so that nothing in the code can take them.
    TemplateField page(PreviewPageTemplate());
    page.substitute(QStringLiteral("</style>"), rules + QStringLiteral("</style>"));
    page.substitute(QStringLiteral("<body>\n"),
                    QStringLiteral("<body>\n") + findings +
                        QStringLiteral("<div class=\"kelvane-wide-note\" style=\"display:none\"></div>\n"));
    page.substitute(QStringLiteral("</body>"), QStringLiteral("<script>\n") + runtimeScripts() +
                                                   QStringLiteral("</script>\n") + widthNoteScript(screen) +
                                                   QStringLiteral("</body>"));
    page.substitute(QStringLiteral("预览的内容放这里"), content);
    return page.text();
}

int PixelsOf(PreviewWidth width)
{
    switch (width) {
    case PreviewWidth::Tmall990:
        return 990;
    case PreviewWidth::Basic750:
        return 750;
    case PreviewWidth::FullScreen1920:
    case PreviewWidth::Basic750FullScreen1920:
        return 1920;
    case PreviewWidth::Taobao950:
        break;
    }
    return 950;
}

bool UsesMarketplaceWidgets(const QString &code)
{
    return code.contains(QLatin1String("J_TWidget")) || code.contains(QLatin1String("data-widget-type"));
}

}  // namespace kelvane
