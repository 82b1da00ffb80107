#include "RemoteTemplates.h"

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
    const QUrl address = TemplateServerAddress(folder, file);
    const qint64 maxBytes = ProgramSettings().number(setting::TemplateMaxBodyBytes);
    const QString localPath = LocalPathOf(address);
    if (!localPath.isEmpty()) {
        QFile local(localPath);
        if (!local.open(QIODevice::ReadOnly) || local.size() > maxBytes)
            return {};
        return DecodeIncoming(local.read(maxBytes));
    }
    HttpCall call;
    call.url = address.toString();
    call.maxBody = maxBytes;
    const HttpResult result = Services::http().fetch(call);
    return DecodeIncoming(result.body, result.contentType);
}

TemplateFetcher RemoteTemplateFetcher() { return &FetchRemoteTemplate; }

}  // namespace kelvane
