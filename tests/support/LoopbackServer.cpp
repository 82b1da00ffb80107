/*
 * Runs a small HTTP/1.1 server on a thread of its own. The QTcpServer lives and listens on
 * m_thread, and each accepted socket gets a Connection that reads one request, records it and asks
 * the server for an answer. That answer comes from an exact route, otherwise a file under the
 * served folder, otherwise a 404, and then passes through the optional transform. Routes, folder,
 * transform and recorded requests are shared between the test's thread and the server's thread, so
 * each access holds m_mutex.
 */
#include "LoopbackServer.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace kelvane::testing {
namespace {

// Unknown codes still get a reason phrase, "Status", so the status line keeps its three parts.
QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Only the suffix decides, in any case: "a.PHP" goes out as text/html, and an unknown or missing
// suffix as text/plain.
QByteArray contentTypeFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm") || suffix == QLatin1String("php"))
        return "text/html";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("css"))
        return "text/css";
    return "text/plain";
}

// One connection: reads one request, answers it, closes.
class Connection final : public QObject {
public:
    // The Connection is a child of its socket, which deletes itself once the peer disconnects and
    // takes the Connection with it.
    Connection(QTcpSocket *socket, LoopbackServer *server)
        : QObject(socket)
        , m_socket(socket)
        , m_server(server)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { onData(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void onData()
    {
        m_buffer += m_socket->readAll();
        if (m_answered)
            return;
        const qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        LoopbackServer::Request request;
        // Lines are split at '\n' and trimmed, which drops each '\r'; "GET /a?b=1 HTTP/1.1" gives
        // method "GET" and target "/a?b=1".
        const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // Without Content-Length the body is empty. Otherwise the whole body must arrive first:
        // with headerEnd 96 and length 10, 110 bytes are needed.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (m_buffer.size() < headerEnd + 4 + length)
            return;
        request.body = m_buffer.mid(headerEnd + 4, length);
        // Set before answering so later readyRead signals neither record nor answer the same
        // request again.
        m_answered = true;
        m_server->record(request);
        answer(m_server->answerFor(request));
    }

    void answer(const LoopbackServer::Response &response)
    {
        if (response.stall)
            return;
        if (response.delayMs > 0) {
            // The copy carries no delay, so the timer's call writes it; the timer is bound to this
            // Connection and dies with it.
            LoopbackServer::Response later = response;
            later.delayMs = 0;
            QTimer::singleShot(response.delayMs, this, [this, later] { answer(later); });
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonOf(response.status) + "\r\n";
        for (const auto &header : response.headers)
            head += header.first + ": " + header.second + "\r\n";
        head += "Connection: close\r\n";
        if (response.streamBytes > 0) {
            m_socket->write(head + "\r\n");
            m_toStream = response.streamBytes;
            // Each bytesWritten refills the socket, so a huge body never sits whole in memory.
            connect(m_socket, &QTcpSocket::bytesWritten, this, [this] { streamMore(); });
            streamMore();
            return;
        }
        // A route that names its own Content-Length (a body that stops short) keeps it.
        const bool lengthGiven = std::any_of(response.headers.begin(), response.headers.end(), [](const auto &header) {
            return header.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
        });
        if (!lengthGiven && !response.withoutLength)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "\r\n";
        m_socket->write(head + response.body);
        m_socket->disconnectFromHost();
    }

    void streamMore()
    {
        // At most about 256 KiB wait unsent at once. Example: streamBytes 100000 writes 65536
        // bytes, then 34464, and the next call closes the connection.
        if (m_socket->bytesToWrite() > 256 * 1024)
            return;
        if (m_toStream <= 0) {
            m_socket->disconnectFromHost();
            return;
        }
        const qint64 chunk = std::min<qint64>(m_toStream, 64 * 1024);
        m_socket->write(QByteArray(chunk, 'x'));
        m_toStream -= chunk;
    }

    QTcpSocket *m_socket;
    LoopbackServer *m_server;
    QByteArray m_buffer;
    bool m_answered = false;
    qint64 m_toStream = 0;
};

}  // namespace

LoopbackServer::LoopbackServer()
{
    m_thread.start();
    auto *server = new QTcpServer;
    server->moveToThread(&m_thread);
    // Blocking until the lambda has run on the server's thread means m_port is set before the
    // constructor returns; port 0 lets the system pick a free one.
    QMetaObject::invokeMethod(
        server,
        [this, server] {
            server->listen(QHostAddress::LocalHost, 0);
            m_port = server->serverPort();
            QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
                while (QTcpSocket *socket = server->nextPendingConnection())
                    new Connection(socket, this);
            });
        },
        Qt::BlockingQueuedConnection);
    m_server = server;
}

LoopbackServer::~LoopbackServer()
{
    // The server is deleted on its own thread, with its sockets and their Connections, before that
    // thread stops.
    QMetaObject::invokeMethod(
        m_server, [server = m_server] { delete server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QString LoopbackServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

void LoopbackServer::serveFolder(const QString &folder)
{
    QMutexLocker locker(&m_mutex);
    m_folder = folder;
}

void LoopbackServer::setRoute(const QByteArray &target, const Response &response)
{
    QMutexLocker locker(&m_mutex);
    m_routes.insert(target, response);
}

QList<LoopbackServer::Request> LoopbackServer::requests() const
{
    QMutexLocker locker(&m_mutex);
    return m_requests;
}

void LoopbackServer::record(const Request &request)
{
    QMutexLocker locker(&m_mutex);
    m_requests.append(request);
}

void LoopbackServer::setTransform(Transform transform)
{
    QMutexLocker locker(&m_mutex);
    m_transform = std::move(transform);
}

LoopbackServer::Response LoopbackServer::answerFor(const Request &request)
{
    Response usual = usualAnswerFor(request);
    QMutexLocker locker(&m_mutex);
    // The transform is copied and the lock released before it runs, so a transform may call
    // requests() or other locked methods without deadlocking.
    const Transform transform = m_transform;
    locker.unlock();
    return transform ? transform(request, std::move(usual)) : usual;
}

LoopbackServer::Response LoopbackServer::usualAnswerFor(const Request &request)
{
    QMutexLocker locker(&m_mutex);
    // An exact route wins over the folder; its key must equal the target byte for byte, query
    // included.
    if (const auto route = m_routes.constFind(request.target); route != m_routes.cend())
        return *route;
    QByteArray path =
        request.target.left(request.target.indexOf('?') < 0 ? request.target.size() : request.target.indexOf('?'));
    // Asked as a proxy, the server gets whole addresses: http://host/path is served from folder/host/path.
    if (path.startsWith("http://"))
        path = path.mid(6);
    // Paths holding ".." are never looked up, and with no folder set every unrouted target is a
    // 404.
    if (!m_folder.isEmpty() && !path.contains("..")) {
        const QString decoded = QUrl::fromPercentEncoding(path);
        QFile file(m_folder + decoded);
        // Directories and unreadable files fall through to the 404; the type comes from the
        // decoded path's suffix.
        if (QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly))
            return Response{200, file.readAll(), {{"Content-Type", contentTypeFor(decoded)}}};
    }
    return Response{404, "not found", {{"Content-Type", "text/plain"}}};
}

}  // namespace kelvane::testing
