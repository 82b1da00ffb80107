/*
 * Builds the web addresses the program opens (site pages, shop pages, chat pages and share pages)
 * from text read out of ProgramSettings() on every call. Share pages take two steps.
 * ShareSettingsFor gathers what one service needs, then ShareAddress joins that service's base
 * address and path with a query. The query's texts are percent-encoded here, while its addresses
 * go out as they are stored. An empty string means the address can't be made.
 */
#include "OnlineAddresses.h"

#include "core/Settings.h"

#include <QRegularExpression>
#include <QUrl>

namespace kelvane {
namespace {

// QUrl::toPercentEncoding encodes the UTF-8 bytes and returns pure ASCII, so reading it back as
// Latin-1 loses nothing.
QString encodeText(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// Removes every trailing slash, not just one, so "abc//" becomes "abc"; the paths appended later
// all begin with "/" and would otherwise double it.
QString withoutTrailingSlash(QString address)
{
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

// "key=value&key=value" from pairs already encoded as they must go out. A share picture that is not set is
// left out rather than sent as an empty key.
QString query(std::initializer_list<std::pair<const char *, QString>> pairs)
{
    QStringList parts;
    for (const auto &[key, value] : pairs) {
        // Only these two keys are dropped when blank; any other empty value still goes out, e.g.
        // "ralateUid=".
        const bool picture = qstrcmp(key, "pic") == 0 || qstrcmp(key, "pics") == 0;
        if (picture && value.trimmed().isEmpty())
            continue;
        parts.append(QLatin1String(key) + QLatin1Char('=') + value);
    }
    return parts.join(QLatin1Char('&'));
}

// The microblog names our account right after the second "#" of the share text: "#Kelvane装修助手#@account".
QString microblogTitle(const QString &account)
{
    const QString encoded = encodeText(ShareText());
    const QString hash = QStringLiteral("%23");
    const qsizetype first = encoded.indexOf(hash);
    // The second search starts past the first "%23", so a text with a single "#" yields -1 and is
    // returned unchanged.
    const qsizetype second = first < 0 ? -1 : encoded.indexOf(hash, first + hash.size());
    if (second < 0)
        return encoded;
    const qsizetype at = second + hash.size();
    if (account.isEmpty())
        return encoded;
    // The account is spliced in after the second "%23" as "@" plus the encoded account; the "@"
    // itself is left unencoded.
    return encoded.left(at) + QLatin1Char('@') + encodeText(account) + encoded.mid(at);
}

}  // namespace

QString SiteAddress(const QString &path)
{
    const QString home = ProgramSettings().text(setting::SiteHomeUrl).trimmed();
    // The path is appended with no separator, so the home setting must end in "/" for
    // SiteAddress("forum.php") to form a page under it.
    return home.isEmpty() ? QString() : home + path;
}

QStringList ShopAddresses()
{
    // Built once and reused; splits on any run of whitespace or commas and drops empty pieces, so
    // "a, b\n\nc" gives three addresses.
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    return ProgramSettings().text(setting::ShopUrls).split(separators, Qt::SkipEmptyParts);
}

QString ChatContactAddress()
{
    const QString site = withoutTrailingSlash(ProgramSettings().text(setting::ChatContactSite).trimmed());
    return site.isEmpty() ? QString() : site + QStringLiteral("/msgrd?v=3&uin=908172635&site=qq&menu=yes");
}

QString ChatGroupAddress()
{
    const QString site = withoutTrailingSlash(ProgramSettings().text(setting::ChatGroupSite).trimmed());
    const QString key = ProgramSettings().text(setting::ChatGroupKey).trimmed();
    // Both the site and the key must be set; either one missing gives an empty address rather than
    // a half-built one.
    return site.isEmpty() || key.isEmpty() ? QString() : site + QStringLiteral("/wpa/qunwpa?idkey=") + key;
}

QString ShareText()
{
    return QStringLiteral(
        "嘿嘿，我发现了一款装修软件#Kelvane装修助手#，超多代码生成功能，方便快捷特别好用！分享给大家！");
}

QString ShareSummary()
{
    return QStringLiteral(
        "Kelvane装修助手是一款淘宝装修的辅助软件，拥有代码快速生成功能，支持快速生成全屏代码、轮播代码、"
        "视频海报、多层固定背景、弹出层、购物车、倒计时，等常用淘宝店铺装修代码。");
}

ShareSettings ShareSettingsFor(ShareService service)
{
    const Settings &settings = ProgramSettings();
    ShareSettings share;
    share.siteHome = settings.text(setting::SiteHomeUrl);
    share.shareImage = settings.text(setting::ShareImageUrl);
    share.microblogAccount = settings.text(setting::MicroblogAccount);
    share.sinaAppKey = settings.text(setting::SinaShareAppKey);
    // Only serviceSite depends on the service; the other fields are copied untrimmed for every
    // service.
    switch (service) {
    case ShareService::Qzone:
        share.serviceSite = settings.text(setting::QzoneShareSite);
        break;
    case ShareService::SinaMicroblog:
        share.serviceSite = settings.text(setting::SinaShareSite);
        break;
    case ShareService::TencentMicroblog:
        share.serviceSite = settings.text(setting::TencentShareSite);
        break;
    case ShareService::QqFriends:
        share.serviceSite = settings.text(setting::QqShareSite);
        break;
    }
    return share;
}

QString ShareAddress(ShareService service, const ShareSettings &s)
{
    // Trailing slashes are stripped because each service path below starts with "/".
    const QString site = withoutTrailingSlash(s.serviceSite.trimmed());
    // Every share page points readers at our site: without it there is nothing worth sharing.
    if (site.isEmpty() || s.siteHome.trimmed().isEmpty())
        return {};
    const QString product = encodeText(QStringLiteral("Kelvane装修助手"));
    switch (service) {
    case ShareService::Qzone:
        return site + QStringLiteral("/cgi-bin/qzshare/cgi_qzshare_onekey?") +
               query({{"url", s.siteHome},
                      {"title", product},
                      {"desc", encodeText(ShareText())},
                      {"summary", encodeText(ShareSummary())},
                      {"pics", s.shareImage}});
    case ShareService::SinaMicroblog:
        // Here and for friends the url is the home plus "forum.php", untrimmed, so it relies on
        // the home ending in "/".
        return site + QStringLiteral("/share/share.php?") +
               query({{"title", microblogTitle(s.microblogAccount)},
                      {"url", s.siteHome + QStringLiteral("forum.php")},
                      {"source", encodeText(QStringLiteral("bookmark"))},
                      {"appkey", encodeText(s.sinaAppKey)},
                      {"pic", s.shareImage},
                      {"ralateUid", QString()}});
    case ShareService::TencentMicroblog:
        return site + QStringLiteral("/index.php?") +
               query({{"c", QStringLiteral("share")},
                      {"a", QStringLiteral("index")},
                      {"title", encodeText(ShareText())},
                      {"url", s.siteHome},
                      {"pic", s.shareImage}});
    case ShareService::QqFriends:
        return site + QStringLiteral("/widget/shareqq/index.html?") +
               query({{"url", s.siteHome + QStringLiteral("forum.php")},
                      {"showcount", QStringLiteral("0")},
                      {"desc", encodeText(ShareText())},
                      {"site", product},
                      {"pics", s.shareImage}});
    }
    // Reached only if service holds a value outside the four enumerators.
    return {};
}

}  // namespace kelvane
