/*
 * Serves files from the built-in template pack over HTTP on localhost, each answer held back by a
 * fixed delay. The constructor starts the thread and blocks on the semaphore until run() has
 * either recorded the listening address or failed to listen. Each connection gets exactly one
 * answer to its first request line and is then closed.
 */
#include "SlowTemplateServer.h"

#include <QFile>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The built-in pack's file for a request line's path ("GET /ruanjian/2.2/x.txt HTTP/1.1"); 404 when none.
QByteArray answerFor(const QByteArray &requestLine)
{
    // value() gives an empty path instead of failing when the request line has no space.
    const QByteArray path = requestLine.split(' ').value(1);
    QFile file(QStringLiteral(":/templates") + QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const QByteArray body = file.readAll();
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=gbk\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

SlowTemplateServer::SlowTemplateServer(int delayMs)
    : m_delayMs(delayMs)
{
    start();
    // run() says when it listens, or that it could not.
    m_ready.acquire();
}

SlowTemplateServer::~SlowTemplateServer()
{
    quit();
    wait();
}

void SlowTemplateServer::run()
{
    QTcpServer server;
    const bool listening = server.listen(QHostAddress::LocalHost);
    if (listening)
        m_address = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    m_ready.release();
    if (!listening)
        return;
    // Copied into a local so that the lambdas capture a plain value and not this.
    const int delayMs = m_delayMs;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, delayMs] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, delayMs] {
                // readyRead can fire before a whole line has arrived, and again afterwards; the
                // property keeps each socket to one answer.
                if (!socket->canReadLine() || socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                const QByteArray answer = answerFor(socket->readLine().trimmed());
                // The timer uses the socket as its context, so a socket that goes away before the
                // delay ends also drops its pending answer.
                QTimer::singleShot(delayMs, socket, [socket, answer] {
                    socket->write(answer);
                    socket->disconnectFromHost();
                });
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    // The server and its sockets live on this thread, so their signals are handled here until the
    // destructor calls quit().
    exec();
}
