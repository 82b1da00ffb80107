#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace kelvane {

struct HttpCall {
    QString url;
    QByteArray method = "GET";
    QByteArray body;
    QString cookies;          // "name=value; name=value" sent with the request
    QStringList headerLines;  // "Name: value", each replacing a default header of the same name
    bool browserHeaders = false;
    int timeoutSeconds = 0;  // a transfer timeout of its own; 0 takes the HttpTimeoutSeconds setting
    // Where the body goes as it arrives, for bodies too big to hold (videos); the result's body stays empty.
    // A write that fails fails the fetch.
    QIODevice *sink = nullptr;
};

struct HttpResult {
    bool ok = false;  // false for any failure: no answer, a non-2xx answer, a timeout, a body over the cap
    int status = 0;
    QByteArray body;  // empty unless ok
    QByteArray contentType;
    QString cookies;  // the cookies the answers set (redirects included), "name=value; name=value"
};

// The HTTP client the tools use. Any thread may call it; on the UI thread the call keeps windows painting
// while it refuses user input, so nobody clicks into a half-finished state.
class Http {
public:
    virtual ~Http() = default;
    virtual HttpResult fetch(const HttpCall &call) = 0;

    // HttpGet: a plain GET of the address as passed; the body, or empty on any failure.
    QByteArray get(const QString &url);
    // A plain GET whose body is written to the sink as it arrives; whether all of it came and was written.
    bool download(const QString &url, QIODevice &sink);
    // HttpRequest: GET or POST with browser-like headers, cookies in and out, redirects followed.
    HttpResult request(const QString &url, const QByteArray &method = "GET", const QByteArray &body = {},
                       const QString &cookies = {}, const QStringList &headerLines = {});
    // HttpGetText: HttpRequest with GET and nothing else, the body as text.
    QString getText(const QString &url);
    // HttpGet with the body taken as text: a marketplace page read for an identifier.
    QString getPage(const QString &url);
};

// On QNetworkAccessManager, with the timeout and body cap of the settings.
class QtHttp final : public Http {
public:
    HttpResult fetch(const HttpCall &call) override;
};

// What HttpRequest sends as User-Agent.
QByteArray BrowserUserAgent();

}  // namespace kelvane
