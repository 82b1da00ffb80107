/*
 * Names, for each of the three carousel tools, the file, section and keys its inputs are saved
 * under, assembled from shared key lists. Only the general and custom carousels add the two
 * fixed-layer keys. The custom carousel replaces the picture rows with thumbnail addresses and
 * per-slide contents.
 */
#include "CarouselFiles.h"

namespace kelvane::carousel {
namespace {

QStringList settingsAndTiming()
{
    return {QStringLiteral("宽度"),   QStringLiteral("高度"),   QStringLiteral("正常颜色"), QStringLiteral("激活颜色"),
            QStringLiteral("左箭头"), QStringLiteral("右箭头"), QStringLiteral("时间"),     QStringLiteral("速度")};
}

QStringList pictureRows()
{
    QStringList keys;
    // All five slide rows are always listed, whatever slide count is chosen, so slides beyond the
    // current count are saved too.
    for (int i = 1; i <= 5; ++i)
        keys << QStringLiteral("图片") + QString::number(i) << QStringLiteral("链接") + QString::number(i);
    return keys;
}

QStringList fixedLayerKeys() { return {QStringLiteral("距离中间"), QStringLiteral("固定层内容")}; }

}  // namespace

SettingsFile GeneralCarouselFile()
{
    return {QStringLiteral("lunbo1.ini"), QStringLiteral("全屏轮播"),
            settingsAndTiming() + pictureRows() + fixedLayerKeys()};
}

SettingsFile CustomCarouselFile()
{
    QStringList keys = settingsAndTiming();
    for (int i = 1; i <= 5; ++i)
        keys << QStringLiteral("缩略图地址") + QString::number(i);
    // The ordinals build the keys 第一屏内容 to 第五屏内容, one for each of five slides.
    for (const char *ordinal : {"一", "二", "三", "四", "五"})
        keys << QStringLiteral("第%1屏内容").arg(QString::fromUtf8(ordinal));
    return {QStringLiteral("lunbo2.ini"), QStringLiteral("自定义轮播"), keys + fixedLayerKeys()};
}

SettingsFile SidebarCarouselFile()
{
    return {QStringLiteral("190_lunbo1.ini"), QStringLiteral("190轮播"), settingsAndTiming() + pictureRows()};
}

}  // namespace kelvane::carousel
