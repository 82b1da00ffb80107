#include "PreviewPage.h"

#include "core/TemplateField.h"

namespace kelvane {

QString PreviewPageTemplate()
{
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
.kelvane-sign { height: 120px; line-height: 120px; text-align: center; font-size: 28px; color: #fff; background: #4a4a4a; }
.kelvane-nav { height: 30px; background: #c40000; }
.kelvane-nav a { float: left; height: 30px; line-height: 30px; padding: 0 18px; color: #fff; font-size: 14px; }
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
    <div class="kelvane-module-body"><div class="kelvane-sign">店 铺 招 牌</div></div>
  </div>
  <div class="kelvane-module">
    <div class="kelvane-module-title">导航</div>
    <div class="kelvane-module-body"><div class="kelvane-nav"><a href="#">首页</a><a href="#">所有宝贝</a><a href="#">新品上市</a><a href="#">热卖推荐</a><a href="#">会员专区</a></div></div>
  </div>
  <div class="kelvane-module kelvane-custom">
    <div class="kelvane-module-title">自定义内容区</div>
    <div class="kelvane-module-body">预览的内容放这里<a href=""></a></div>
  </div>
  <div class="kelvane-module">
    <div class="kelvane-module-title">设计师自定义模块</div>
    <div class="kelvane-module-body"><div class="kelvane-designer">设计师自定义模块</div></div>
  </div>
</div>
<div class="kelvane-footer">装修效果预览页</div>
</body>
</html>
)page");
}

QString PreviewPage(const QString &code)
{
    TemplateField page(PreviewPageTemplate());
    page.substitute(QStringLiteral("预览的内容放这里"), code);
    return page.text();
}

QString PreviewPage(const QString &code, PreviewWidth width)
{
    QString rules;
    switch (width) {
    case PreviewWidth::Taobao950:
        break;
    case PreviewWidth::Tmall990:
        rules = QStringLiteral(".kelvane-site-bar div, .kelvane-column, .kelvane-footer { width: 990px; }\n");
        break;
    case PreviewWidth::Basic750:
        // The basic edition's main column: 750 px inside the 950-px page, its centre 100 px right of the page's.
        rules = QStringLiteral(".kelvane-custom { width: 750px; margin-left: 200px; }\n");
        break;
    case PreviewWidth::FullScreen1920:
        // A 1920-px wide screen, as full-width pictures are authored: the page is at least that wide.
        rules = QStringLiteral("body { min-width: 1920px; overflow-x: auto; }\n");
        break;
    }
    // The layout's rules go in before the code, so that a "</style>" in the code is left as it is.
    TemplateField page(PreviewPageTemplate());
    if (!rules.isEmpty())
        page.substitute(QStringLiteral("</style>"), rules + QStringLiteral("</style>"));
    page.substitute(QStringLiteral("预览的内容放这里"), code);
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
