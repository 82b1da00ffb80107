#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kelvane {

// A template file a tool fetches, and what a body must hold to be that template: the placeholders the tool
// substitutes and the marks it cuts at. A body without them (a maintenance page answered with 200, bytes cut
// short, text read in the wrong character set) is no template, whatever the server said.
struct TemplateRequest {
    QString folder;
    QString file;
    QStringList mustHold;
};

// True when the body is not empty, closes every block and rule it opens (a body cut short does not), and holds
// every text the request names.
bool IsTemplateBody(const QString &body, const TemplateRequest &request);

// Fetches a template; an empty text means it could not be had, or what came was not the template.
using TemplateFetcher = std::function<QString(const TemplateRequest &request)>;

}  // namespace kelvane
