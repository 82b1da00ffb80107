#pragma once

#include "core/Generation.h"

#include <QString>
#include <QUrl>

namespace kelvane {

// <TemplateServer>/ruanjian/<folder>/<file> for the current TemplateServer setting.
QUrl TemplateServerAddress(const QString &folder, const QString &file);

// FetchRemoteTemplate: the file as text, or the empty text when it cannot be had (no answer, non-2xx,
// missing file). Local sources are read directly; http(s) ones through the Http service.
QString FetchRemoteTemplate(const QString &folder, const QString &file);
// The same with a transfer timeout of its own (seconds; 0 takes the HttpTimeoutSeconds setting).
QString FetchRemoteTemplateWithin(const QString &folder, const QString &file, int timeoutSeconds);

// The same from the template server at serverBase rather than the one the settings name (the settings window
// tries an address before it is saved).
QString FetchTemplateFrom(const QString &serverBase, const QString &folder, const QString &file, int timeoutSeconds);

// FetchRemoteTemplate as a TemplateFetcher for the tools' code functions.
TemplateFetcher RemoteTemplateFetcher();

}  // namespace kelvane
