#include "HomeVideoCode.h"

namespace kelvane::home_video {

TemplateField Template(const QString &playerPage)
{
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

Generation Generate(TemplateField field, const VideoInputs &inputs)
{
    if (auto missing = ValidateRequired({{inputs.posterWidth, "请输入海报宽度", PosterWidthBox},
                                         {inputs.posterHeight, "请输入海报高度", PosterHeightBox},
                                         {inputs.videoWidth, "请输入视频宽度", VideoWidthBox},
                                         {inputs.videoHeight, "请输入视频高度", VideoHeightBox},
                                         {inputs.top, "请输入视频顶部距离", TopBox},
                                         {inputs.left, "请输入视频左距离", LeftBox},
                                         {inputs.poster, "请输入海报地址", PosterBox},
                                         {inputs.video, "请输入视频地址", VideoBox}}))
        return *missing;
    if (!inputs.video.contains(QLatin1String("swf")))
        return FailedCheck{
            {QStringLiteral("您的视频地址不是SWF后缀链接哦！"), QStringLiteral("警告！"), MessageIcon::Error},
            QString::fromUtf8(VideoBox),
            true};
    field.substitute(QStringLiteral("视频海报宽度"), inputs.posterWidth)
        .substitute(QStringLiteral("视频海报高度"), inputs.posterHeight)
        .substitute(QStringLiteral("视频宽度"), inputs.videoWidth)
        .substitute(QStringLiteral("视频高度"), inputs.videoHeight)
        .substitute(QStringLiteral("视频上边距"), inputs.top)
        .substitute(QStringLiteral("视频左边距"), inputs.left)
        .substitute(QStringLiteral("视频海报地址"), inputs.poster)
        .substitute(QStringLiteral("视频地址"), inputs.video);
    return field.text();
}

}  // namespace kelvane::home_video
