/*
 * Performs HTTP transfers for the tools with a new QNetworkAccessManager on each call, waiting in
 * a local event loop so the call returns only when the transfer is done. The Http helpers fill in
 * an HttpCall and pass it to fetch. fetch checks the address, works out the timeout and body cap,
 * and sets the proxy, a cookie jar that records cookies, and the headers. Incoming pieces count
 * against the cap and are either kept or written to the sink, and the thread's stop token aborts
 * the reply.
 */
#include "Http.h"

#include "BodyCaps.h"
#include "StopRequest.h"
#include "core/Settings.h"
#include "core/TextCodec.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <map>
#include <memory>
#include <optional>

namespace kelvane {
namespace {

// Keeps every cookie the answers set, in the order they came, for the caller.
class RecordingCookieJar final : public QNetworkCookieJar {
public:
    // A name seen for the first time is added to the order; a repeated name keeps its first place
    // but takes the newest value. For example, a=1, b=2 and then a=3 report as "a=3; b=2".
    bool setCookiesFromUrl(const QList<QNetworkCookie> &cookies, const QUrl &url) override
    {
        for (const QNetworkCookie &cookie : cookies) {
            const QByteArray name = cookie.name();
            if (!m_set.contains(name))
                m_order.append(name);
            m_set[name] = cookie.value();
        }
        // The base jar still stores them, so later requests of the same transfer, such as
        // redirects, send them.
        return QNetworkCookieJar::setCookiesFromUrl(cookies, url);
    }

    // The caller's own cookies go out with the requests but are not reported back as set.
    void seed(const QList<QNetworkCookie> &cookies, const QUrl &url)
    {
        // Calling the base class directly skips the recording, so seeded cookies never show up in
        // setCookies.
        QNetworkCookieJar::setCookiesFromUrl(cookies, url);
    }

    QString setCookies() const
    {
        QStringList pairs;
        for (const QByteArray &name : m_order)
            pairs.append(QString::fromLatin1(name + '=' + m_set.at(name)));
        return pairs.join(QStringLiteral("; "));
    }

private:
    std::map<QByteArray, QByteArray> m_set;
    QByteArrayList m_order;
};

// Trims names and values, and drops pairs with no '=' or an empty name. For example, " a = 1;=x;b"
// yields only a=1.
QList<QNetworkCookie> parseCookies(const QString &cookies)
{
    QList<QNetworkCookie> parsed;
    for (const QString &pair : cookies.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        parsed.append(QNetworkCookie(pair.left(equals).trimmed().toUtf8(), pair.mid(equals + 1).trimmed().toUtf8()));
    }
    return parsed;
}

// The proxy of the settings ("host:port", a scheme allowed in front); none when the setting is empty.
std::optional<QNetworkProxy> configuredProxy()
{
    const QString text = ProgramSettings().text(setting::HttpProxy).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QUrl address(text.contains(QStringLiteral("://")) ? text : QStringLiteral("http://") + text);
    if (!address.isValid() || address.host().isEmpty())
        return std::nullopt;
    // When the setting names no port, 8080 is used.
    return QNetworkProxy(QNetworkProxy::HttpProxy, address.host(), quint16(address.port(8080)));
}

}  // namespace

QByteArray BrowserUserAgent()
{
    return "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
           "Chrome/120.0.0.0 Safari/537.36";
}

QByteArray Http::get(const QString &url)
{
    HttpCall call;
    call.url = url;
    return fetch(call).body;
}

bool Http::download(const QString &url, QIODevice &sink)
{
    HttpCall call;
    call.url = url;
    call.sink = &sink;
    return fetch(call).ok;
}

// This is the only helper that sets browserHeaders, so only these calls send the browser
// User-Agent, a Referer of the address itself and, for POST, a form content type.
HttpResult Http::request(const QString &url, const QByteArray &method, const QByteArray &body, const QString &cookies,
                         const QStringList &headerLines)
{
    HttpCall call;
    call.url = url;
    call.method = method;
    call.body = body;
    call.cookies = cookies;
    call.headerLines = headerLines;
    call.browserHeaders = true;
    return fetch(call);
}

// The page cap is in force while cap lives, and fetch reads it through PurposeCap::current() to
// lower the body limit.
QString Http::getText(const QString &url)
{
    const PurposeCap cap(BodyPurpose::Page);
    const HttpResult result = request(url);
    return DecodeIncoming(result.body, result.contentType);
}

QString Http::getPage(const QString &url)
{
    const PurposeCap cap(BodyPurpose::Page);
    HttpCall call;
    call.url = url;
    const HttpResult result = fetch(call);
    return DecodeIncoming(result.body, result.contentType);
}

HttpResult QtHttp::fetch(const HttpCall &call)
{
    HttpResult result;
    const QUrl url(call.url, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // Any address that is not a valid http or https one fails at once, with status 0 and ok false.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return result;

    // The call's own timeout wins over the setting. Anything under one second becomes one second,
    // so a setting of 0 gives 1000 ms.
    const qint64 timeoutSeconds =
        call.timeoutSeconds > 0 ? call.timeoutSeconds : ProgramSettings().number(setting::HttpTimeoutSeconds);
    const qint64 timeoutMs = std::max<qint64>(1, timeoutSeconds) * 1000;
    // A negative setting counts as 0, and a purpose cap can only lower the limit. For example, a
    // 10 MB setting with a 2 MB cap gives 2 MB.
    qint64 maxBody = std::max<qint64>(0, ProgramSettings().number(setting::HttpMaxBodyBytes));
    if (const qint64 purposeCap = PurposeCap::current(); purposeCap > 0)
        maxBody = std::min(maxBody, purposeCap);

    // A background run whose window has gone wants no answer any more.
    const std::stop_token stop = CurrentStopToken();
    if (stop.stop_requested())
        return result;

    QNetworkAccessManager manager;
    if (const auto proxy = configuredProxy())
        manager.setProxy(*proxy);
    auto *jar = new RecordingCookieJar;
    manager.setCookieJar(jar);
    if (!call.cookies.isEmpty())
        jar->seed(parseCookies(call.cookies), url);

    QNetworkRequest request(url);
    // Redirects are followed, at most 10 of them, unless one goes from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    request.setTransferTimeout(int(std::min<qint64>(timeoutMs, INT_MAX)));
    // Browser headers are set first, so a header line of the same name below replaces them.
    if (call.browserHeaders) {
        request.setRawHeader("User-Agent", BrowserUserAgent());
        request.setRawHeader("Referer", url.toEncoded());
        request.setRawHeader("Accept", "*/*");
        request.setRawHeader("Accept-Language", "zh-cn");
        if (call.method == "POST")
            request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    }
    for (const QString &line : call.headerLines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            request.setRawHeader(line.left(colon).trimmed().toUtf8(), line.mid(colon + 1).trimmed().toUtf8());
    }

    std::unique_ptr<QNetworkReply> reply(
        manager.sendCustomRequest(request, call.method, call.method == "GET" ? QByteArray() : call.body));
    QByteArray body;
    qint64 received = 0;
    bool overCap = false;
    bool sinkFailed = false;
    // Each piece goes to the sink, or is kept; either way it counts against the cap.
    const auto take = [&](const QByteArray &piece) {
        received += piece.size();
        if (received > maxBody) {
            overCap = true;
            reply->abort();
        } else if (!call.sink) {
            body += piece;
        } else if (call.sink->write(piece) != piece.size()) {
            sinkFailed = true;
            reply->abort();
        }
    };
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] { take(reply->readAll()); });
    // A declared Content-Length over the cap aborts the transfer before any body arrives.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBody) {
            overCap = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The stop is requested on another thread; the abort has to happen on this one, inside the loop below.
    QNetworkReply *const replyToAbort = reply.get();
    // The callback runs on the thread that requests the stop, so the abort is queued to this
    // thread. The callback is declared after reply, so it is destroyed first.
    const std::stop_callback abortOnStop(
        stop, [replyToAbort] { QMetaObject::invokeMethod(replyToAbort, &QNetworkReply::abort, Qt::QueuedConnection); });
    // On the UI thread, windows keep painting while clicks, keys and close requests wait for the answer.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // An aborted reply (over the cap, or stopped) is closed and has nothing more to read.
    if (reply->isOpen())
        take(reply->readAll());

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // Only a complete 2xx answer within the cap, with every write done and no network error,
    // counts; a 304 or a 404 does not.
    result.ok = !overCap && !sinkFailed && reply->error() == QNetworkReply::NoError && result.status >= 200 &&
                result.status < 300;
    if (result.ok)
        result.body = std::move(body);
    // Cookies are reported even when the call failed.
    result.cookies = jar->setCookies();
    return result;
}

}  // namespace kelvane
