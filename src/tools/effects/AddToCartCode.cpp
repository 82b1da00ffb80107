/*
 * Builds add-to-cart code in two ways: a one-item picture button from a template, or a seller's
 * HTML with a cart class slipped into its link tags by a single left-to-right scan.
 */
#include "AddToCartCode.h"

namespace kelvane::add_to_cart {
namespace {

// True for the characters that can end a tag name right after "<a": whitespace or the tag's
// closing ">".
bool endsTagName(QChar next)
{
    return next == u' ' || next == u'\t' || next == u'\r' || next == u'\n' || next == u'\f' || next == u'>';
}

}  // namespace

TemplateField Template()
{
    return TemplateField(QStringLiteral("<a class=\"J_CartPluginTrigger\" href=\"宝贝链接\" "
                                        "target=\"_blank\">\r\n  <img src=\"购物车图片\" />\r\n</a>"));
}

Generation FillSingle(TemplateField field, const QString &itemLink, const QString &picture)
{
    if (auto missing =
            ValidateRequired({{itemLink, "请输入宝贝链接", ItemLinkBox}, {picture, "请输购物车图片", PictureBox}}))
        return *missing;
    field.substitute(QStringLiteral("宝贝链接"), itemLink).substitute(QStringLiteral("购物车图片"), picture);
    return field.text();
}

Generation MarkBatch(const QString &html)
{
    if (auto missing = ValidateRequired({{html, "请输入添加购物车的内容", BatchBox}}))
        return *missing;
    return MarkCartLinks(html);
}

QString MarkCartLinks(const QString &html)
{
    static const QString opening = QStringLiteral("<a");
    static const QString marked = QStringLiteral("<a class=\"J_CartPluginTrigger\" ");
    QString result;
    result.reserve(html.size());
    qsizetype from = 0;
    // Each hit copies the text since the last hit, then resumes after the "<a", so the inserted
    // class is never searched again. For example, "x<a href>" gives "x" + the marked opening + "
    // href>", and empty HTML gives empty text.
    for (qsizetype at = html.indexOf(opening); at >= 0; at = html.indexOf(opening, from)) {
        const qsizetype after = at + opening.size();
        result += QStringView(html).mid(from, at - from);
        result += (after == html.size() || endsTagName(html.at(after))) ? marked : opening;
        from = after;
    }
    result += QStringView(html).mid(from);
    return result;
}

}  // namespace kelvane::add_to_cart
