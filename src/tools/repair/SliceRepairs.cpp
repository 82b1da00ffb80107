#include "SliceRepairs.h"

#include "core/RegexMatcher.h"
#include "core/TextSearch.h"

#include <QRegularExpression>
#include <algorithm>

namespace kelvane::slice_repairs {
namespace {

FailedCheck noAddressIn(const QString &text, const char *box)
{
    return {{text, QStringLiteral("提示！"), MessageIcon::Exclamation}, QString::fromUtf8(box)};
}

// The picture addresses of the code: what stands between src=" and the next double quote, case-sensitive,
// so SRC= and the like are left alone.
QStringList pictureAddresses(const QString &code)
{
    static const RegexMatcher address(QStringLiteral("src=\"(.*?)\""), RegexMatcher::LetterCase::Matters);
    QStringList addresses;
    for (const RegexMatch &match : address.allMatches(code))
        addresses.append(match.group(1));
    return addresses;
}

// One image-map name as written in the code: where its value stands, and the name it gives.
struct MapName {
    qsizetype start;
    qsizetype length;
    QString name;
};

QList<MapName> mapNames(const QString &code, const QRegularExpression &attribute)
{
    QList<MapName> names;
    for (auto matches = attribute.globalMatch(code); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = match.captured(1).trimmed();
        if (!name.isEmpty())
            names.append({match.capturedStart(1), match.capturedLength(1), name});
    }
    return names;
}

}  // namespace

Generation AddSliceLinks(const QString &code)
{
    if (auto missing = ValidateRequired({{code, "请输入切片代码", SliceLinkBox}}))
        return *missing;
    const QString linked = ReplaceAll(code, QStringLiteral("<img"),
                                      QStringLiteral("<a target=\"_blank\" href=\"#\"><img style=\"display:block;\" "));
    return ReplaceAll(linked, QStringLiteral("alt=\"\"><"), QStringLiteral("alt=\"\"></a><"));
}

Swap SwapSliceImages(const QString &sliceCode, const QString &pictureSpaceCode)
{
    const Message swapped{QStringLiteral("替换并复制成功！")};
    if (auto missing = ValidateRequired({{sliceCode, "请输入切片代码", SwapSliceBox},
                                         {pictureSpaceCode, "请输入图片空间代码", SwapPictureSpaceBox}}))
        return {*missing, swapped};
    const QStringList oldAddresses = pictureAddresses(sliceCode);
    if (oldAddresses.isEmpty())
        return {noAddressIn(QStringLiteral("切片代码中没有找到图片地址！"), SwapSliceBox), swapped};
    const QStringList newAddresses = pictureAddresses(pictureSpaceCode);
    if (newAddresses.isEmpty())
        return {noAddressIn(QStringLiteral("图片空间代码中没有找到图片地址！"), SwapPictureSpaceBox), swapped};

    const qsizetype pairs = std::min(oldAddresses.size(), newAddresses.size());
    QString result = sliceCode;
    for (qsizetype k = 0; k < pairs; ++k)
        result = ReplaceAll(result, oldAddresses[k], newAddresses[k]);
    if (oldAddresses.size() == newAddresses.size())
        return {result, swapped};
    // Lists of different length leave addresses unswapped; the user is told how many.
    return {result,
            {swapped.text + QStringLiteral("\r\n（切片代码有%1个图片地址，图片空间代码有%2个，只替换了前%3个）")
                                .arg(oldAddresses.size())
                                .arg(newAddresses.size())
                                .arg(pairs)}};
}

Generation RenameImageMaps(const QString &code, RandomSource &random)
{
    if (auto missing = ValidateRequired({{code, "请输入热点内容代码", HotspotBox}}))
        return *missing;
    static const QRegularExpression usemap(QStringLiteral("usemap=\"#([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mapName(QStringLiteral("map name=\"([^\"]*)\">"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QList<MapName> used = mapNames(code, usemap);
    const QList<MapName> defined = mapNames(code, mapName);

    // A name only used or only defined has its partner in other code on the page: renaming it would break the
    // pair, so it stays.
    QHash<QString, QString> renamed;
    for (const MapName &use : used) {
        if (renamed.contains(use.name))
            continue;
        const bool isDefined =
            std::any_of(defined.begin(), defined.end(), [&](const MapName &map) { return map.name == use.name; });
        if (isDefined)
            renamed.insert(use.name, RandomClassName(QStringLiteral("kelvane_redian_"), random));
    }

    QList<MapName> values = used + defined;
    std::sort(values.begin(), values.end(), [](const MapName &a, const MapName &b) { return a.start > b.start; });
    QString result = code;
    for (const MapName &value : values) {
        if (renamed.contains(value.name))
            result.replace(value.start, value.length, renamed.value(value.name));
    }
    return result;
}

Generation RepairImageUrls(const QString &code)
{
    if (auto missing = ValidateRequired({{code, "内容不能为空", ImageUrlBox}}))
        return *missing;
    QString result = ReplaceAll(code, QStringLiteral("_.webp"), QString());
    result = ReplaceAll(result, QStringLiteral("https"), QStringLiteral("http"));
    result = ReplaceAll(result, QStringLiteral("href=\"//"), QStringLiteral("href=\"http://"));
    result = ReplaceAll(result, QStringLiteral("background=\"//gdp"), QStringLiteral("background=\"http://gdp"));
    // Code that holds no full address at all is taken to hold only protocol-relative ones.
    if (!result.contains(QStringLiteral("://")))
        result = ReplaceAll(result, QStringLiteral("//"), QStringLiteral("http://"));
    result = ReplaceAll(result, QStringLiteral("(//"), QStringLiteral("(http://"));
    return ReplaceAll(result, QStringLiteral("src=\"//"), QStringLiteral("src=\"http://"));
}

}  // namespace kelvane::slice_repairs
