/*
 * Text rewrites behind the gap tools. Each checks its required boxes through ValidateRequired and
 * returns the failed check if one is empty; otherwise it returns the rewritten code. The module
 * rewrite also fetches a template through the given fetcher and fills it with TemplateField. The
 * description pair builds a template string once and fills it on each run.
 */
#include "GapRepairs.h"

#include "core/Numbers.h"
#include "core/TemplateField.h"
#include "core/TextSearch.h"

#include <QRegularExpression>

namespace kelvane::gap_repairs {
namespace {

// The gap boxes are compared as texts, byte by byte, with "0": a minus sign, a blank, "+", "." or nothing at
// all all sort before it. A Chinese character never does (its GBK lead byte is 0x81 or above).
bool sortsBeforeZero(const QString &text) { return text.isEmpty() || text.front() < QLatin1Char('0'); }

}  // namespace

Generation RemoveSliceGaps(const QString &content)
{
    if (auto missing = ValidateRequired({{content, "请输入切片内容", SliceContentBox}}))
        return *missing;
    // "<img src=a>" becomes "<img style=\"display:block;\"  src=a>", and "<td class=x>" becomes
    // "<td valign=\"top\" class=x>". The non-breaking spaces are dropped last.
    QString code = ReplaceAll(content, QStringLiteral("<img"), QStringLiteral("<img style=\"display:block;\" "));
    code = ReplaceAll(code, QStringLiteral("<td"), QStringLiteral("<td valign=\"top\""));
    return ReplaceAll(code, QStringLiteral("&nbsp;"), QString());
}

Generation RemoveHotspotBorders(const QString &content)
{
    if (auto missing = ValidateRequired({{content, "请输入热点内容", HotspotContentBox}}))
        return *missing;
    return ReplaceAll(content, QStringLiteral("<area"), QStringLiteral("<area style=\"outline:none;\""));
}

Generation RemoveModuleGaps(const ModuleGapInputs &inputs, const TemplateFetcher &fetch)
{
    if (auto missing = ValidateRequired(
            {{inputs.width, "请输入宽度", ModuleWidthBox}, {inputs.height, "请输入高度", ModuleHeightBox}}))
        return *missing;
    // The gap checks come between the size checks and the content check, so a bad gap is reported
    // before a missing content. "0", the boxes' default, passes; "-5" does not.
    if (sortsBeforeZero(inputs.topGap))
        return FailedCheck{{QStringLiteral("上间距不能为负值")}, QString::fromUtf8(ModuleTopGapBox)};
    if (sortsBeforeZero(inputs.bottomGap))
        return FailedCheck{{QStringLiteral("下间距不能为负值")}, QString::fromUtf8(ModuleBottomGapBox)};
    if (auto missing = ValidateRequired({{inputs.content, "请输入您的内容", ModuleContentBox}}))
        return *missing;

    const QString fetched = fetch({QStringLiteral("2.2"), QStringLiteral("xiaochu_jianxi.txt"),
                                   {QStringLiteral("宽度"), QStringLiteral("高度"), QStringLiteral("全屏内容"),
                                    QStringLiteral("间距"), QStringLiteral("偏移"), QStringLiteral("下间隙")}});
    // An empty fetch counts as no template and stops the run before any substitution.
    if (fetched.isEmpty())
        return TemplateUnavailable();
    TemplateField field;
    field.setText(fetched);
    field.substitute(QStringLiteral("宽度"), inputs.width)
        .substitute(QStringLiteral("高度"), inputs.height)
        .substitute(QStringLiteral("全屏内容"), inputs.content)
        .substitute(QStringLiteral("间距"), inputs.topGap)
        .substitute(QStringLiteral("偏移"), NumberToText(ToNumber(inputs.width) / 2))
        .substitute(QStringLiteral("下间隙"), NumberToText(ToNumber(inputs.height) - ToNumber(inputs.bottomGap)));
    return field.text();
}

QString DescriptionTemplate(const QString &host)
{
    return QStringLiteral("<div data-title=\"代码来自Kelvane装修助手 ") + host +
           QStringLiteral(
               "\" style=\"width:790px;height:高度px;\">\r\n"
               "   <div class=\"sn-simple-logo\" style=\"width:790px;height:高度px;left:auto; top:auto;\">\r\n"
               "      <div class=\"sn-simple-logo\" style=\"width:790px;height:高度px;left:auto; "
               "top:-1px;\"> \r\n"
               "详情内容\r\n"
               "      </div>\r\n"
               "   </div>\r\n"
               "</div>\r\n");
}

QString ParagraphsToDivisions(const QString &content)
{
    static const QRegularExpression paragraphTag(QStringLiteral("<(/?)p(?=[>\\s])"));
    QString rewritten = content;
    // The capture keeps the slash: "<p class=x>" becomes "<div class=x>" and "</p>" becomes
    // "</div>". The copy is needed because content is const.
    return rewritten.replace(paragraphTag, QStringLiteral("<\\1div"));
}

QString WrapDescription(const QString &descriptionTemplate, const QString &height, const QString &content)
{
    TemplateField field(descriptionTemplate);
    // The height goes in before the content, so a 高度 inside the description stays as written.
    field.substitute(QStringLiteral("高度"), height).substitute(QStringLiteral("详情内容"), content);
    return field.text();
}

}  // namespace kelvane::gap_repairs
