#include "TemplateRequest.h"

namespace kelvane {
namespace {

// A template closes what it opens: every block and every rule. A body cut short (the connection ended early
// and no length was promised) almost always leaves one open, even when all its placeholders came before the cut.
bool ClosesWhatItOpens(const QString &body)
{
    return body.count(QLatin1String("<div"), Qt::CaseInsensitive) ==
               body.count(QLatin1String("</div>"), Qt::CaseInsensitive) &&
           body.count(u'{') == body.count(u'}');
}

}  // namespace

bool IsTemplateBody(const QString &body, const TemplateRequest &request)
{
    if (body.isEmpty() || !ClosesWhatItOpens(body))
        return false;
    for (const QString &mark : request.mustHold) {
        if (!body.contains(mark))
            return false;
    }
    return true;
}

}  // namespace kelvane
