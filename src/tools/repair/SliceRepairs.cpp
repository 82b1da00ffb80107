#include "SliceRepairs.h"

#include "RepairRefusals.h"
#include "core/RegexMatcher.h"
#include "core/TextSearch.h"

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

// Where the tag that is open at from ends: its ">", skipping quoted attribute values (a quote opens one only
// right after "=", so the apostrophe of alt=it's does not); -1 when it never ends.
qsizetype tagEnd(const QString &code, qsizetype from)
{
    QChar quote;
    QChar lastSeen;
    for (qsizetype at = from; at < code.size(); ++at) {
        const QChar c = code.at(at);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if ((c == u'"' || c == u'\'') && lastSeen == u'=')
            quote = c;
        else if (c == u'>')
            return at;
        if (!c.isSpace())
            lastSeen = c;
    }
    return -1;
}

}  // namespace

Generation AddSliceLinks(const QString &code)
{
    if (auto missing = ValidateRequired({{code, "请输入切片代码", SliceLinkBox}}))
        return *missing;
    const QString image = QStringLiteral("<img");
    const QString opening = QStringLiteral("<a target=\"_blank\" href=\"#\"><img style=\"display:block;\" ");
    const QString closing = QStringLiteral("</a>");
    QString linked;
    linked.reserve(code.size() + code.size() / 4);
    qsizetype done = 0;
    for (qsizetype at = code.indexOf(image); at >= 0; at = code.indexOf(image, done)) {
        const qsizetype end = tagEnd(code, at + image.size());
        linked.append(QStringView(code).mid(done, at - done)).append(opening);
        if (end < 0) {
            // A tag cut off at the end of the code: nothing after it to close the link behind.
            done = at + image.size();
            break;
        }
        linked.append(QStringView(code).mid(at + image.size(), end + 1 - at - image.size())).append(closing);
        done = end + 1;
    }
    if (done == 0)
        return NothingToRepair(SliceLinkBox);
    linked.append(QStringView(code).mid(done));
    return linked;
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
