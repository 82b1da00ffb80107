/*
 * Sorts settings into groups and kinds by their key names alone, and checks a typed value against
 * its kind. GroupOf and KindOf test keys in a fixed order, so an earlier test wins when a key fits
 * several. SettingProblem uses KindOf to pick its check and returns the message to show, or empty
 * when the value passes. The helpers below hold the address and host tests that several kinds
 * share.
 */
#include "SettingRules.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace kelvane {
namespace {

bool endsWithAny(const QString &key, std::initializer_list<const char *> endings)
{
    for (const char *ending : endings) {
        if (key.endsWith(QLatin1String(ending)))
            return true;
    }
    return false;
}

bool isWebAddress(const QString &text)
{
    // Needs strict parsing, an http or https scheme in any letter case, and a host; whitespace
    // anywhere is refused by its own test.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty() && !text.contains(QRegularExpression(QStringLiteral("\\s")));
}

bool isHost(const QString &text)
{
    static const QRegularExpression host(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    return host.match(text).hasMatch();
}

const QString &notAnAddress()
{
    static const QString text = QStringLiteral("请输入以 http:// 或 https:// 开头的完整网址");
    return text;
}

}  // namespace

SettingGroup GroupOf(const SettingDefinition &setting)
{
    const QString key = QString::fromLatin1(setting.key);
    // Tested first, so every key starting with Template, such as TemplateFallback, lands here
    // before any suffix test.
    if (key.startsWith(QLatin1String("Template")))
        return SettingGroup::TemplateServer;
    if (key.startsWith(QLatin1String("Http")) || endsWithAny(key, {"TimeoutSeconds", "MaxBodyBytes"}))
        return SettingGroup::Network;
    if (endsWithAny(key, {"Host", "Domain", "Fragment"}) || key == QLatin1String("LazyLoadPlaceholderUrl") ||
        key == QLatin1String("VideoUploadSite"))
        return SettingGroup::MarketplaceHosts;
    if (key.contains(QLatin1String("Sample")) || key.contains(QLatin1String("Example")) ||
        key.startsWith(QLatin1String("PendantEffectUrl")) || endsWithAny(key, {"ArrowUrl", "PreviewUrl"}) ||
        key == QLatin1String("FlashPlayerDownloadUrl"))
        return SettingGroup::Samples;
    // Our site, shops, counters and help pages, and the share and chat services they lead to.
    return SettingGroup::OwnAddresses;
}

QString GroupTitle(SettingGroup group)
{
    switch (group) {
    case SettingGroup::TemplateServer:
        return QStringLiteral("模板服务器");
    case SettingGroup::OwnAddresses:
        return QStringLiteral("自有地址");
    case SettingGroup::MarketplaceHosts:
        return QStringLiteral("平台主机");
    case SettingGroup::Network:
        return QStringLiteral("网络");
    case SettingGroup::Samples:
        return QStringLiteral("示例");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

SettingKind KindOf(const SettingDefinition &setting)
{
    const QString key = QString::fromLatin1(setting.key);
    if (key == QLatin1String("TemplateServer"))
        return SettingKind::TemplateSource;
    if (key == QLatin1String("HttpProxy"))
        return SettingKind::Proxy;
    if (key == QLatin1String("TemplateFallback"))
        return SettingKind::Switch;
    if (endsWithAny(key, {"Seconds", "Bytes"}))
        return SettingKind::Number;
    // Exact keys for the two lists: without this test, FloatingSamplePictures, which ends in
    // "Pictures" and not "Picture", would fall through to Text.
    if (key == QLatin1String("ShopUrls") || key == QLatin1String("FloatingSamplePictures"))
        return SettingKind::AddressList;
    if (endsWithAny(key, {"Host", "Domain", "Fragment"}))
        return SettingKind::Host;
    if (endsWithAny(key, {"Url", "Site", "Service", "Background", "Picture", "TopPicture", "Link"}))
        return SettingKind::Address;
    return SettingKind::Text;
}

QString SettingProblem(const SettingDefinition &setting, const QString &value)
{
    const QString text = value.trimmed();
    // A blank or all-space value stands for the default, so it passes before any kind is checked.
    if (text.isEmpty())
        return {};
    switch (KindOf(setting)) {
    case SettingKind::Number: {
        bool ok = false;
        // toLongLong runs before ok is read: "12abc" sets ok false, and "0" or "-3" fails the sign
        // test.
        return text.toLongLong(&ok) > 0 && ok ? QString() : QStringLiteral("请输入大于 0 的整数");
    }
    case SettingKind::Address:
        // Sample pictures and animations may be carried inside the address itself.
        if (text.startsWith(QLatin1String("data:image/")))
            return {};
        return isWebAddress(text) ? QString() : notAnAddress();
    case SettingKind::AddressList: {
        // Blanks and commas both separate addresses, and a run of them counts as one. The message
        // names the first part that is not an address.
        const QStringList parts = text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            if (!isWebAddress(part))
                return QStringLiteral("“%1”不是完整网址；多个网址之间用空格或逗号隔开").arg(part);
        }
        return {};
    }
    case SettingKind::TemplateSource: {
        if (isWebAddress(text))
            return {};
        const QUrl url(text);
        if (url.scheme() == QLatin1String("file") && !url.path().isEmpty())
            return {};
        // QUrl reads a drive path such as C:/templates as having a one-letter scheme, so a scheme
        // of up to one letter still lets an absolute path through.
        if (QDir::isAbsolutePath(text) && url.scheme().size() <= 1)
            return {};
        return QStringLiteral("请输入 http:// 或 https:// 开头的网址、file:// 地址或文件夹的完整路径");
    }
    case SettingKind::Switch:
        return text == QLatin1String("0") || text == QLatin1String("1") ? QString() : QStringLiteral("请输入 1（开）或 0（关）");
    case SettingKind::Host:
        return isHost(text) ? QString()
                            : QStringLiteral("请输入主机名（只含字母、数字、点和减号），例如 item.taobao.com");
    case SettingKind::Proxy: {
        const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        const int port = colon > 0 ? text.mid(colon + 1).toInt(&ok) : 0;
        if (colon > 0 && ok && port > 0 && port < 65536 && isHost(text.left(colon)))
            return {};
        return QStringLiteral("请输入“主机:端口”，例如 127.0.0.1:8080");
    }
    case SettingKind::Text:
        break;
    }
    return {};
}

}  // namespace kelvane
