/*
 * Checks the video poster boxes and fills a fetched template with them. It also offers two address
 * rewrites that the positioner applies to the player address as the seller clicks.
 */
#include "VideoPosterCode.h"

#include "core/Numbers.h"
#include "core/TemplateField.h"

namespace kelvane::video_poster {

Generation Generate(const Inputs &inputs, const TemplateFetcher &fetch)
{
    // When the check yields a result, that result becomes the generation, so no template is
    // fetched while a required box is empty.
    if (auto missing = ValidateRequired({
            {inputs.posterWidth, "请输入海报宽度", "定位海报宽度编辑框"},
            {inputs.posterHeight, "请输入海报高度", "定位海报高度编辑框"},
            {inputs.posterAddress, "请输入海报地址", "海报地址编辑框"},
            {inputs.videoWidth, "请输入视频宽度", "定位视频宽度编辑框"},
            {inputs.videoHeight, "请输入视频高度", "定位视频高度编辑框"},
            {inputs.videoAddress, "请输入视频地址", "视频地址编辑框"},
            {inputs.videoLeft, "请输入左边距离", "视频距离海报左边编辑框"},
            {inputs.videoTop, "请输入顶边距离", "视频距离海报顶边编辑框"},
        }))
        return *missing;
    const QStringList placeholders{QStringLiteral("视频海报宽度"), QStringLiteral("视频海报高度"),
                                   QStringLiteral("视频宽度"),     QStringLiteral("视频高度"),
                                   QStringLiteral("视频海报地址"), QStringLiteral("视频地址"),
                                   QStringLiteral("视频左边距"),   QStringLiteral("视频上边距"),
                                   QStringLiteral("偏移值")};
    TemplateField code;
    // The fetcher gets the folder, file and placeholder list; empty text means no template.
    code.setText(fetch({QString::fromLatin1(TemplateFolder), QString::fromLatin1(TemplateFile), placeholders}));
    if (code.text().isEmpty())
        return TemplateUnavailable();
    // Longer words first where one holds another's letters ("视频海报宽度" before "视频宽度"); a value keeps a
    // later word as typed.
    code.substitute(QStringLiteral("视频海报宽度"), inputs.posterWidth)
        .substitute(QStringLiteral("视频海报高度"), inputs.posterHeight)
        .substitute(QStringLiteral("视频宽度"), inputs.videoWidth)
        .substitute(QStringLiteral("视频高度"), inputs.videoHeight)
        .substitute(QStringLiteral("视频海报地址"), inputs.posterAddress)
        .substitute(QStringLiteral("视频地址"), inputs.videoAddress)
        .substitute(QStringLiteral("视频左边距"), inputs.videoLeft)
        .substitute(QStringLiteral("视频上边距"), inputs.videoTop)
        .substitute(QStringLiteral("偏移值"), NumberToText(ToNumber(inputs.posterWidth) / 2));
    return code.text();
}

// Only the first UTF-16 unit is compared: "-5" and " 5" are before the edge, while "5-" and "abc"
// are not.
bool BeforePosterEdge(const QString &text) { return text.isEmpty() || text.front() < QLatin1Char('0'); }

QString WithAutoplay(QString address, bool on)
{
    // An address holding neither segment comes back unchanged.
    return on ? address.replace(QLatin1String("p/2/e"), QLatin1String("p/1/e"))
              : address.replace(QLatin1String("p/1/e"), QLatin1String("p/2/e"));
}

QString WithStyle(QString address, int style)
{
    static const char *const targets[] = {"t/1", "t/7", "t/8"};
    static const char *const all[] = {"t/1", "t/2", "t/5", "t/7", "t/8"};
    // Any other index, such as -1, leaves the address as it is.
    if (style < 0 || style > 2)
        return address;
    const QLatin1String target(targets[style]);
    // Every other known segment is turned into the target; for style 1, "t/1", "t/2", "t/5" and
    // "t/8" all become "t/7".
    for (const char *segment : all) {
        if (QLatin1String(segment) != target)
            address.replace(QLatin1String(segment), target);
    }
    return address;
}

}  // namespace kelvane::video_poster
