/*
 * Builds the chat-button and chat-link templates from hosts the caller supplies, and puts an
 * account into them. Both fill functions take the template by value, so the caller's copy keeps
 * its placeholder and can be filled again on the next click. Each one first requires a non-empty
 * account, returning that failed check. It then substitutes the account, percent-encoded as UTF-8.
 */
#include "WangwangCode.h"

#include "core/PercentEncoding.h"

namespace kelvane::wangwang_code {
namespace {

QString chatLink(const QString &chatHost)
{
    return QStringLiteral("http://") + chatHost +
           QStringLiteral("/webww/ww.php?ver=3&touid=旺旺账号&siteid=cntaobao&status=1&charset=utf-8");
}

std::optional<FailedCheck> missingAccount(const QString &account)
{
    return ValidateRequired({{account, "请输入阿里旺旺账号", AccountBox}});
}

const QString accountPlaceholder = QStringLiteral("旺旺账号");

}  // namespace

TemplateField ButtonTemplate(const QString &chatHost, const QString &statusHost)
{
    return TemplateField(QStringLiteral("<a target=\"_blank\" href=\"") + chatLink(chatHost) +
                         QStringLiteral("\">\r\n<img border=\"0\" src=\"http://") + statusHost +
                         QStringLiteral("/realonline.aw?v=2&uid=旺旺账号&site=cntaobao&s=1&charset=utf-8\" "
                                        "alt=\"点击这里给我发消息\" /></a>"));
}

// The bare link is the same chat link the button wraps.
TemplateField LinkTemplate(const QString &chatHost) { return TemplateField(chatLink(chatHost)); }

Generation FillButton(TemplateField field, const QString &account, ButtonStyle style)
{
    if (auto missing = missingAccount(account))
        return *missing;
    // Encoding keeps characters such as the colon of a sub-account and non-ASCII names from
    // breaking the query.
    field.substitute(accountPlaceholder, PercentEncodeUtf8(account));
    if (style == ButtonStyle::Two)
        field.substitute(QStringLiteral("s=1"), QStringLiteral("s=2"));
    return field.text();
}

Generation FillLink(TemplateField field, const QString &account)
{
    if (auto missing = missingAccount(account))
        return *missing;
    field.substitute(accountPlaceholder, PercentEncodeUtf8(account));
    return field.text();
}

}  // namespace kelvane::wangwang_code
