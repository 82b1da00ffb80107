#pragma once

#include <QString>
#include <QStringList>

namespace kelvane {

// Addresses of our web site: SiteHomeUrl + path, or empty when no site is set (so the user is told, rather
// than a browser being sent to a bare path).
QString SiteAddress(const QString &path = {});

// The shop home pages of ShopUrls, in order.
QStringList ShopAddresses();

// The help window's chat pages; empty when their settings are empty.
QString ChatContactAddress();
QString ChatGroupAddress();

enum class ShareService { Qzone, SinaMicroblog, TencentMicroblog, QqFriends };

// What the share pages need from the settings.
struct ShareSettings {
    QString siteHome;
    QString shareImage;
    QString microblogAccount;
    QString sinaAppKey;
    QString serviceSite;  // the share service's base address
};

ShareSettings ShareSettingsFor(ShareService service);

// The share page's address: the service's path and its query keys in order, texts percent-encoded as UTF-8
// (every byte but A–Z a–z 0–9 - . _ ~, upper-case hex, so "#" is %23), addresses unencoded. Empty when the
// service or our site has no address; a share picture or microblog account that is not set is left out.
QString ShareAddress(ShareService service, const ShareSettings &settings);

// The share text and the summary the share pages carry.
QString ShareText();
QString ShareSummary();

}  // namespace kelvane
