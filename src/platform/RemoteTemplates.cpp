#include "RemoteTemplates.h"

#include "BodyCaps.h"
#include "Services.h"
#include "core/Settings.h"
#include "core/TemplateAddress.h"
#include "core/TextCodec.h"

#include <QFile>

namespace kelvane {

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
    const QString localPath = LocalPathOf(address);
    if (!localPath.isEmpty()) {
        QFile local(localPath);
        if (!local.open(QIODevice::ReadOnly) || local.size() > maxBytes)
            return {};
        return DecodeIncoming(local.read(maxBytes));
    }
    HttpCall call;
    call.url = address.toString();
    call.timeoutSeconds = timeoutSeconds;
    const HttpResult result = Services::http().fetch(call);
    return DecodeIncoming(result.body, result.contentType);
}

TemplateFetcher RemoteTemplateFetcher() { return &FetchRemoteTemplate; }

}  // namespace kelvane
