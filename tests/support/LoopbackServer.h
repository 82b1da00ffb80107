#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>
#include <functional>

class QTcpServer;

namespace kelvane::testing {

// A real HTTP server on 127.0.0.1 for the tests, on its own thread so that a test may block (or run
// kelvane-cli) while it answers. It serves a folder and canned routes, records every request, and on
// request redirects, sets cookies, stalls or sends a huge body.
class LoopbackServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;  // e.g. Location, Set-Cookie, Content-Type
        bool stall = false;                            // answer nothing, keep the connection open
        qint64 streamBytes = 0;                        // send this many bytes of body, without Content-Length
        int delayMs = 0;                               // answer only after this long
        bool withoutLength = false;                    // no Content-Length: the body ends where the connection does
    };
    struct Request {
        QByteArray method;
        QByteArray target;                      // path and query as sent
        QHash<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    // http://127.0.0.1:PORT
    QString baseUrl() const;
    QString url(const QString &path) const { return baseUrl() + path; }

    // Files under folder answer GET /relative/path; a missing file is a 404. Used as an HTTP proxy (the
    // HttpProxy setting), the server answers every http address from the folder: http://host/path reads
    // folder/host/path, so marketplace pages and pictures keep their real addresses in the tests.
    void serveFolder(const QString &folder);
    // An exact target (query included if the route has one; the whole address when used as a proxy)
    // answered by the response.
    void setRoute(const QByteArray &target, const Response &response);
    // Every answer passes through the transform before it goes out (a slow server, one that garbles what it
    // sends); none: answers go out as they are.
    using Transform = std::function<Response(const Request &request, Response usual)>;
    void setTransform(Transform transform);

    QList<Request> requests() const;

    // Used by the server's thread.
    Response answerFor(const Request &request);
    Response usualAnswerFor(const Request &request);
    void record(const Request &request);

private:
    QThread m_thread;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QString m_folder;
    QHash<QByteArray, Response> m_routes;
    Transform m_transform;
    QList<Request> m_requests;
};

}  // namespace kelvane::testing
