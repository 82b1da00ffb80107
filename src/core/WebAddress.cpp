#include "WebAddress.h"

namespace kelvane {
namespace {

// A character that never stands inside an address as it is copied or handed out.
bool endsAddress(QChar c)
{
    const char16_t u = c.unicode();
    return u <= 0x20 || u >= 0x7F || u == u'"' || u == u'\'' || u == u'<' || u == u'>';
}

// The length of the scheme and "://" at the position, or 0 when no http(s) address starts there.
qsizetype schemeAt(QStringView text, qsizetype at)
{
    for (const QLatin1StringView scheme : {QLatin1StringView("http://"), QLatin1StringView("https://")}) {
        if (text.mid(at).startsWith(scheme, Qt::CaseInsensitive))
            return scheme.size();
    }
    return 0;
}

}  // namespace

QString FirstWebAddress(const QString &text)
{
    for (qsizetype at = text.indexOf(QLatin1StringView("http"), 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(QLatin1StringView("http"), at + 1, Qt::CaseInsensitive)) {
        const qsizetype scheme = schemeAt(text, at);
        if (scheme == 0)
            continue;
        qsizetype end = at + scheme;
        while (end < text.size() && !endsAddress(text.at(end)))
            ++end;
        // "http://" followed by a blank is no address; look for the next one.
        if (end > at + scheme)
            return text.mid(at, end - at);
    }
    return {};
}

bool IsWebAddress(const QString &text)
{
    const qsizetype scheme = schemeAt(text, 0);
    if (scheme == 0 || text.size() == scheme || text.at(scheme) == u'/')
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || u == 0x7F || u == u'"' || u == u'\'' || u == u'<' || u == u'>' || c.isSpace())
            return false;
    }
    return true;
}

}  // namespace kelvane
