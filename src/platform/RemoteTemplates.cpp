/*
 * Fetches template files from a local path or over HTTP, capped at the template body size and
 * decoded to text. FetchCheckedTemplate keeps a body only when IsTemplateBody accepts it. For an
 * http(s) server it then tries the built-in pack, reached through the empty server base, unless
 * TemplateFallback is 0. TemplateFetches wraps this in a fetcher and records in a flag, shared by
 * its copies, whether the pack was used.
 */
#include "RemoteTemplates.h"

#include "BodyCaps.h"
#include "Services.h"
#include "core/Settings.h"
#include "core/TemplateAddress.h"
#include "core/TextCodec.h"

#include <QFile>

namespace kelvane {
namespace {

// Only http and https bases count; a local base never falls back to the built-in pack.
bool isWebServer(const QString &serverBase)
{
    const QString scheme = QUrl(serverBase.trimmed()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace

QUrl TemplateServerAddress(const QString &folder, const QString &file)
{
    return TemplateAddress(ProgramSettings().text(setting::TemplateServer), folder, file);
}

QString FetchRemoteTemplate(const QString &folder, const QString &file)
{
    return FetchRemoteTemplateWithin(folder, file, 0);
}

QString FetchRemoteTemplateWithin(const QString &folder, const QString &file, int timeoutSeconds)
{
    return FetchTemplateFrom(ProgramSettings().text(setting::TemplateServer), folder, file, timeoutSeconds);
}

QString FetchTemplateFrom(const QString &serverBase, const QString &folder, const QString &file, int timeoutSeconds)
{
    const QUrl address = TemplateAddress(serverBase, folder, file);
    const PurposeCap cap(BodyPurpose::Template);
    const qint64 maxBytes = BodyCap(BodyPurpose::Template);
    // An address that maps to a local path is read from disk; an unreadable or oversized file
    // gives the empty text.
    const QString localPath = LocalPathOf(address);
    if (!localPath.isEmpty()) {
        QFile local(localPath);
        if (!local.open(QIODevice::ReadOnly) || local.size() > maxBytes)
            return {};
        // read(maxBytes) also bounds the read if the file grew after the size check.
        return DecodeIncoming(local.read(maxBytes));
    }
    HttpCall call;
    call.url = address.toString();
    call.timeoutSeconds = timeoutSeconds;
    const HttpResult result = Services::http().fetch(call);
    return DecodeIncoming(result.body, result.contentType);
}

FetchedTemplate FetchCheckedTemplate(const TemplateRequest &request)
{
    const QString server = ProgramSettings().text(setting::TemplateServer);
    QString fetched = FetchTemplateFrom(server, request.folder, request.file, 0);
    if (IsTemplateBody(fetched, request))
        return {fetched, false};
    // A non-web server, or fallback switched off, ends with no template.
    if (!isWebServer(server) || ProgramSettings().number(setting::TemplateFallback) == 0)
        return {};
    // An empty server base is the pack built into the program.
    fetched = FetchTemplateFrom(QString(), request.folder, request.file, 0);
    if (IsTemplateBody(fetched, request))
        return {fetched, true};
    return {};
}

TemplateFetcher TemplateFetches::fetcher() const
{
    return [builtIn = m_builtIn](const TemplateRequest &request) {
        FetchedTemplate fetched = FetchCheckedTemplate(request);
        // The flag is only ever set to true, so one fallback anywhere in the generation stays
        // reported.
        if (fetched.builtIn)
            builtIn->store(true);
        return fetched.text;
    };
}

QString BuiltInTemplateNote() { return QStringLiteral("（模板服务器暂时无法连接，已使用内置模板）"); }

TemplateFetcher RemoteTemplateFetcher() { return TemplateFetches().fetcher(); }

}  // namespace kelvane
