#pragma once

#include "core/Generation.h"

#include <QString>
#include <QUrl>
#include <atomic>
#include <memory>

namespace kelvane {

// <TemplateServer>/ruanjian/<folder>/<file> for the current TemplateServer setting.
QUrl TemplateServerAddress(const QString &folder, const QString &file);

// FetchRemoteTemplate: the file as text, or the empty text when it cannot be had (no answer, non-2xx,
// missing file), unchecked. Local sources are read directly; http(s) ones through the Http service.
QString FetchRemoteTemplate(const QString &folder, const QString &file);
// The same with a transfer timeout of its own (seconds; 0 takes the HttpTimeoutSeconds setting).
QString FetchRemoteTemplateWithin(const QString &folder, const QString &file, int timeoutSeconds);

// The same from the template server at serverBase rather than the one the settings name (the settings window
// tries an address before it is saved).
QString FetchTemplateFrom(const QString &serverBase, const QString &folder, const QString &file, int timeoutSeconds);

// What a checked fetch gave: the template (empty: none could be had) and whether the built-in pack stood in.
struct FetchedTemplate {
    QString text;
    bool builtIn = false;
};

// The fetch every tool's template goes through. What the template server sends is used only when it is the
// template (IsTemplateBody). When the server is an http(s) one and it fails or sends something else, the same
// file from the pack built into the program stands in, unless the TemplateFallback setting is 0. Safe on a
// background run's thread.
FetchedTemplate FetchCheckedTemplate(const TemplateRequest &request);

// The checked fetches of one generation: a fetcher for the code function, and afterwards whether the built-in
// pack stood in for any file. Copies share the note, so a copy may go to a background run.
class TemplateFetches {
public:
    TemplateFetcher fetcher() const;
    bool usedBuiltIn() const { return m_builtIn->load(); }

private:
    std::shared_ptr<std::atomic<bool>> m_builtIn = std::make_shared<std::atomic<bool>>(false);
};

// The line added to a success message when the built-in pack stood in for the template server.
QString BuiltInTemplateNote();

// A checked fetcher whose fallback is not reported (the code of tools that say nothing about their source).
TemplateFetcher RemoteTemplateFetcher();

}  // namespace kelvane
