/*
 * Holds the home-page video poster as a fixed HTML template and fills it from the eight input
 * rows, with one extra check on the video address.
 */
#include "HomeVideoCode.h"

namespace kelvane::home_video {

TemplateField Template(const QString &playerPage)
{
    // The placeholders are those of the rows in Inputs. playerPage is joined in as plain text
    // rather than as a placeholder, so it is fixed when the template is built.
    return TemplateField(
        QStringLiteral("<div data-title=\"Kelvane海报视频代码生成器 QQ908172635\" style=\"height:视频海报高度px;\">\r\n"
                       "   <div class=\"footer-more-trigger sn-simple-logo\" style=\"width:视频海报宽度px;"
                       "height:视频海报高度px;left:50%;top:auto;border:none;padding:0;\">\r\n"
                       "      <div class=\"footer-more-trigger sn-simple-logo\" style=\"width:视频海报宽度px;"
                       "height:视频海报高度px;left:-960px;top:auto;border:none;padding:0;background:url(视频海报地址);"
                       "\">\r\n"
                       "         <div style=\"width:视频宽度px;height:视频高度px;margin-left:视频左边距px;"
                       "margin-top:视频上边距px;\">\r\n"
                       "            <embed allowscriptaccess=\"never\" flashvars=\"scene=taobao_shop\" "
                       "width=\"视频宽度\" height=\"视频高度\" pluginspage=\"") +
        playerPage +
        QStringLiteral("\" quality=\"high\" src=\"视频地址\" type=\"application/x-shockwave-flash\" "
                       "wmode=\"transparent\">\r\n"
                       "            </embed>\r\n"
                       "         </div>\r\n"
                       "      </div>\r\n"
                       "   </div>\r\n"
                       "</div>\r\n"));
}

Generation Generate(const TemplateField &field, const QStringList &values)
{
    Generation filled = FillFromTable(field, Inputs, values);
    // The swf test runs only after FillFromTable succeeds, so an empty box is reported before a
    // bad address. The last row is the video address, and "swf" may appear anywhere in it. If
    // values is shorter, value() returns an empty string, which also fails the test.
    if (filled.succeeded() && !values.value(std::size(Inputs) - 1).contains(QLatin1String("swf")))
        return FailedCheck{
            {QStringLiteral("您的视频地址不是SWF后缀链接哦！"), QStringLiteral("警告！"), MessageIcon::Error},
            QString::fromUtf8(VideoBox),
            true};
    return filled;
}

}  // namespace kelvane::home_video
