/*
 * Tests that QtHttp sends each fetch through the HttpProxy setting, and that a std::stop_token
 * installed per thread by StopTokenScope ends or prevents transfers. One LoopbackServer acts as
 * both proxy and origin. When the proxy setting points at it, requests arrive with absolute
 * targets and the original Host header. Settings are reset before and after each test so the proxy
 * and timeout do not carry over between functions.
 */
#include "support/TestMain.h"
#include "core/Settings.h"
#include "platform/Http.h"
#include "platform/StopRequest.h"
#include "support/LoopbackServer.h"

#include <QTest>
#include <atomic>
#include <thread>

using namespace kelvane;
using kelvane::testing::LoopbackServer;

class HttpProxyAndStopTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<LoopbackServer> m_server;
    QtHttp m_http;

private Q_SLOTS:
    void init()
    {
        ProgramSettings().reset();
        m_server = std::make_unique<LoopbackServer>();
    }
    void cleanup()
    {
        m_server.reset();
        ProgramSettings().reset();
    }

    void everyFetchGoesThroughTheProxySetting_data()
    {
        QTest::addColumn<QString>("proxyFormat");
        // Rows cover both accepted spellings of the setting: a bare host:port and one with an http
        // scheme.
        QTest::newRow("host:port") << "127.0.0.1:%1";
        QTest::newRow("with a scheme") << "http://127.0.0.1:%1";
    }
    void everyFetchGoesThroughTheProxySetting()
    {
        QFETCH(QString, proxyFormat);
        const QString port = m_server->baseUrl().section(QLatin1Char(':'), -1);
        ProgramSettings().set(setting::HttpProxy, proxyFormat.arg(port));
        // The route is keyed by the absolute address because a proxied request carries the full
        // URL as its target.
        m_server->setRoute("http://item.taobao.com/item.htm?id=1", {200, "item page"});

        QCOMPARE(m_http.get("http://item.taobao.com/item.htm?id=1"), QByteArray("item page"));
        QCOMPARE(m_http.getText("http://item.taobao.com/item.htm?id=1"), QString("item page"));
        const QList<LoopbackServer::Request> requests = m_server->requests();
        // get and getText each make their own request, so the server sees exactly two.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].target, QByteArray("http://item.taobao.com/item.htm?id=1"));
        QCOMPARE(requests[0].headers.value("host"), QByteArray("item.taobao.com"));
    }

    void anEmptyProxySettingConnectsDirectly()
    {
        m_server->setRoute("/direct", {200, "direct"});
        QCOMPARE(m_http.get(m_server->url("/direct")), QByteArray("direct"));
        // A direct request carries only the path as its target, unlike the absolute target seen
        // through a proxy.
        QCOMPARE(m_server->requests().constFirst().target, QByteArray("/direct"));
    }

    // A background run whose window goes asks its thread to stop: a transfer under way ends at once instead of
    // waiting for its timeout.
    void aStopRequestEndsATransferUnderWay()
    {
        // A two-minute timeout means the transfer can only end in time through the stop request.
        ProgramSettings().set(setting::HttpTimeoutSeconds, "120");
        LoopbackServer::Response stalled;
        stalled.stall = true;
        m_server->setRoute("/stalled", stalled);

        std::stop_source stop;
        std::atomic_bool finished = false;
        QByteArray body = "untouched";
        std::thread worker([&] {
            // The token is installed for this thread only, so the fetch below runs under it while
            // other threads do not.
            const StopTokenScope scope(stop.get_token());
            body = QtHttp().get(m_server->url("/stalled"));
            finished = true;
        });
        // Waits until the server holds the request, so the stop lands while the transfer is under
        // way rather than before it starts.
        QTRY_COMPARE(m_server->requests().size(), 1);
        QVERIFY(!finished);
        stop.request_stop();
        QTRY_VERIFY(finished);
        worker.join();
        // The stopped transfer replaces the marker text with an empty body.
        QVERIFY(body.isEmpty());
    }

    void aStoppedThreadFetchesNothing()
    {
        m_server->setRoute("/page", {200, "page"});
        std::stop_source stop;
        // The stop is requested before the thread starts, so the fetch must return without
        // contacting the server.
        stop.request_stop();
        QByteArray body = "untouched";
        std::thread worker([&] {
            const StopTokenScope scope(stop.get_token());
            body = QtHttp().get(m_server->url("/page"));
        });
        worker.join();
        QVERIFY(body.isEmpty());
        QVERIFY(m_server->requests().isEmpty());
        // Other threads keep a token that never stops.
        QCOMPARE(m_http.get(m_server->url("/page")), QByteArray("page"));
    }
};

KELVANE_TEST_GUILESS_MAIN(HttpProxyAndStopTest)
#include "HttpProxyAndStopTest.moc"
