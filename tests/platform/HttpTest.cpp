/*
 * Exercises QtHttp against a LoopbackServer that serves a temporary folder plus scripted routes.
 * It covers plain gets, request() with browser-like headers, POST bodies, cookies across
 * redirects, charset decoding, timeouts, body-size caps per purpose, streamed downloads and use
 * from a worker thread. The tests expect failures to come back as empty bodies. HttpResult keeps
 * the status, ok flag, body and collected cookies apart. Settings are reset in init, so each test
 * sets only the caps or timeouts it needs.
 */
#include "support/TestMain.h"
#include "platform/Http.h"

#include "core/BodyCapSettings.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "platform/BodyCaps.h"
#include "support/LoopbackServer.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

using namespace kelvane;
using kelvane::testing::LoopbackServer;

class HttpTest final : public QObject {
    Q_OBJECT

private:
    // Folder served by the server; page.html is rewritten in it before each test.
    QTemporaryDir m_files;
    std::unique_ptr<LoopbackServer> m_server;
    QtHttp m_http;

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_files.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The most recent request the server recorded; the caller must have made at least one, since
    // constLast needs a non-empty list.
    LoopbackServer::Request lastRequest() const { return m_server->requests().constLast(); }

private Q_SLOTS:
    void init()
    {
        ProgramSettings().reset();
        m_server = std::make_unique<LoopbackServer>();
        m_server->serveFolder(m_files.path());
        writeFile("page.html", "<html>hello</html>");
    }
    void cleanup() { m_server.reset(); }

    void getServesAFile() { QCOMPARE(m_http.get(m_server->url("/page.html")), QByteArray("<html>hello</html>")); }

    void failuresGiveEmptyResults_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        QTest::newRow("500") << 500;
        // 204 counts as ok but still has no body, so ok is true only for that row while the body
        // is empty in every row.
        QTest::newRow("204 is success but empty") << 204;
    }
    void failuresGiveEmptyResults()
    {
        QFETCH(int, status);
        m_server->setRoute("/answer", {status, "error page body"});
        const HttpResult result = m_http.request(m_server->url("/answer"));
        // The status reaches the result even on failure, while the error page body is dropped.
        QCOMPARE(result.status, status);
        QCOMPARE(result.ok, status == 204);
        QVERIFY(result.body.isEmpty());
        QVERIFY(m_http.get(m_server->url("/answer")).isEmpty());
    }

    void missingFileIs404() { QVERIFY(m_http.get(m_server->url("/missing.txt")).isEmpty()); }

    void unreachableServerFails()
    {
        // Listening and then closing yields a port with nothing behind it, so the connection is
        // refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QVERIFY(m_http.get(QStringLiteral("http://127.0.0.1:%1/x").arg(port)).isEmpty());
    }

    void notHttpIsRefused()
    {
        // A non-http scheme and an unparsable address are both rejected with an empty result.
        QVERIFY(m_http.get("file:///etc/passwd").isEmpty());
        QVERIFY(m_http.get("not an address").isEmpty());
    }

    void redirectsAreFollowed()
    {
        // A relative 302 leads to an absolute 301, so both Location forms must be resolved before
        // the final page is reached.
        m_server->setRoute("/old", {302, {}, {{"Location", "/hop"}}});
        m_server->setRoute("/hop", {301, {}, {{"Location", m_server->url("/page.html").toUtf8()}}});
        QCOMPARE(m_http.get(m_server->url("/old")), QByteArray("<html>hello</html>"));
    }

    void plainGetSendsNoBrowserHeaders()
    {
        m_http.get(m_server->url("/page.html"));
        const auto headers = lastRequest().headers;
        QVERIFY(!headers.contains("referer"));
        // get() must not look like a browser; only request() adds the referer and browser user
        // agent, as the next test shows.
        QVERIFY(headers.value("user-agent") != BrowserUserAgent());
    }

    void requestSendsBrowserLikeHeaders()
    {
        const QString address = m_server->url("/page.html?a=1");
        QVERIFY(m_http.request(address).ok);
        const auto request = lastRequest();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/page.html?a=1"));
        QCOMPARE(request.headers.value("user-agent"), BrowserUserAgent());
        // request() sends the requested address itself as the referer.
        QCOMPARE(request.headers.value("referer"), address.toUtf8());
        QCOMPARE(request.headers.value("accept"), QByteArray("*/*"));
        QCOMPARE(request.headers.value("accept-language"), QByteArray("zh-cn"));
    }

    void postSendsFormBodyUnlessTheCallerNamesAType()
    {
        m_server->setRoute("/create.php", {200, "ok"});
        // The body is sent as given, with & and = unescaped, and gets the form content type
        // because no header names one.
        QVERIFY(m_http.request(m_server->url("/create.php"), "POST", "url=http://x/?a=1&alias=").ok);
        QCOMPARE(lastRequest().method, QByteArray("POST"));
        QCOMPARE(lastRequest().body, QByteArray("url=http://x/?a=1&alias="));
        QCOMPARE(lastRequest().headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));

        // A Content-Type in the extra headers takes the place of the form default.
        QVERIFY(m_http.request(m_server->url("/create.php"), "POST", "{}", {}, {"Content-Type: application/json"}).ok);
        QCOMPARE(lastRequest().headers.value("content-type"), QByteArray("application/json"));
    }

    void cookiesGoOutAndComeBackAcrossRedirects()
    {
        m_server->setRoute("/login", {302, {}, {{"Location", "/home"}, {"Set-Cookie", "session=abc; Path=/"}}});
        m_server->setRoute("/home", {200, "home", {{"Set-Cookie", "seen=1; Path=/"}}});
        // The fourth argument is the caller's cookie string, sent on every request of the redirect
        // chain.
        const HttpResult result = m_http.request(m_server->url("/login"), "GET", {}, "token=t1; lang=zh");
        QVERIFY(result.ok);
        QCOMPARE(result.body, QByteArray("home"));
        // The result holds only cookies the server set along the way, joined with "; ", and not
        // the caller's own.
        QCOMPARE(result.cookies, QString("session=abc; seen=1"));

        const auto requests = m_server->requests();
        QCOMPARE(requests.size(), 2);
        QVERIFY(requests[0].headers.value("cookie").contains("token=t1"));
        QVERIFY(requests[0].headers.value("cookie").contains("lang=zh"));
        // The redirect target gets the cookie the first answer set, besides the caller's.
        QVERIFY(requests[1].headers.value("cookie").contains("session=abc"));
        QVERIFY(requests[1].headers.value("cookie").contains("token=t1"));
    }

    void getTextDecodesByCharset()
    {
        // One route declares the charset; the other leaves getText to recognise GBK from the bytes
        // alone.
        m_server->setRoute("/gbk", {200, EncodeGbk("中文页面"), {{"Content-Type", "text/html; charset=gbk"}}});
        m_server->setRoute("/guess", {200, EncodeGbk("中文页面"), {{"Content-Type", "text/html"}}});
        QCOMPARE(m_http.getText(m_server->url("/gbk")), QString("中文页面"));
        QCOMPARE(m_http.getText(m_server->url("/guess")), QString("中文页面"));
    }

    void stalledAnswerTimesOut()
    {
        // One second keeps the test short; the stalled route never answers, so only the timeout
        // ends the fetch.
        ProgramSettings().set(setting::HttpTimeoutSeconds, "1");
        LoopbackServer::Response stall;
        stall.stall = true;
        m_server->setRoute("/stall", stall);
        const HttpResult result = m_http.request(m_server->url("/stall"));
        QVERIFY(!result.ok);
        QVERIFY(result.body.isEmpty());
    }

    void bodyOverTheCapFails()
    {
        // With a 1 MiB cap, /huge streams 8 MiB with no length and must be stopped while reading.
        // /declared announces 2 MiB and fails on its length. /fits is exactly 1048576 bytes and
        // passes, so the cap is inclusive.
        ProgramSettings().set(setting::HttpMaxBodyBytes, QString::number(1024 * 1024));
        LoopbackServer::Response streamed;
        streamed.streamBytes = 8 * 1024 * 1024;
        m_server->setRoute("/huge", streamed);
        m_server->setRoute("/declared", {200, QByteArray(2 * 1024 * 1024, 'y')});
        m_server->setRoute("/fits", {200, QByteArray(1024 * 1024, 'z')});
        QVERIFY(!m_http.request(m_server->url("/huge")).ok);
        QVERIFY(m_http.get(m_server->url("/declared")).isEmpty());
        QCOMPARE(m_http.get(m_server->url("/fits")).size(), qsizetype(1024 * 1024));
    }

    // Pages and pictures each have their own, tighter cap; the general cap stays for everything else.
    void eachPurposeHasItsOwnCap_data()
    {
        QTest::addColumn<QString>("fetch");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<bool>("fits");
        // Page cap 1000 and picture cap 2000 are set by the test. 1000 bytes fit the page cap and
        // 1001 do not, whether the length is declared or streamed. A 1500-byte picture is over the
        // page cap yet fits because only its own cap applies. A plain get of 3000 meets only the
        // general cap.
        QTest::newRow("page at its cap") << "page" << 1000 << false << true;
        QTest::newRow("page over its cap") << "page" << 1001 << false << false;
        QTest::newRow("page over its cap, no length") << "page" << 1001 << true << false;
        QTest::newRow("text page over the page cap") << "text" << 1001 << false << false;
        QTest::newRow("text page at the page cap") << "text" << 1000 << false << true;
        QTest::newRow("picture over the page cap") << "picture" << 1500 << false << true;
        QTest::newRow("picture over its cap") << "picture" << 2001 << false << false;
        QTest::newRow("picture over its cap, no length") << "picture" << 4000 << true << false;
        QTest::newRow("plain get, general cap only") << "get" << 3000 << false << true;
    }
    // A download streams into its sink and holds nothing; the general cap still counts, and a sink that cannot
    // take the bytes (a full disk) fails the download.
    void downloadsStreamIntoTheirSink_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("sinkWritable");
        QTest::addColumn<bool>("ok");
        QTest::newRow("whole body written") << 300000 << true << true;
        // General cap 500000: 300000 streamed bytes pass, and 600000 fail even though the sink,
        // not memory, receives them.
        QTest::newRow("over the general cap") << 600000 << true << false;
        QTest::newRow("sink refuses the bytes") << 300000 << false << false;
    }
    void downloadsStreamIntoTheirSink()
    {
        QFETCH(int, bytes);
        QFETCH(bool, sinkWritable);
        QFETCH(bool, ok);
        ProgramSettings().set(setting::HttpMaxBodyBytes, "500000");
        LoopbackServer::Response response;
        response.streamBytes = bytes;
        m_server->setRoute("/video", response);
        QBuffer sink;
        // A buffer opened read-only refuses every write, which must fail the download.
        sink.open(sinkWritable ? QIODevice::WriteOnly : QIODevice::ReadOnly);
        QCOMPARE(m_http.download(m_server->url("/video"), sink), ok);
        // On success the sink holds exactly the streamed byte count.
        if (ok)
            QCOMPARE(sink.data().size(), qsizetype(bytes));
    }

    void eachPurposeHasItsOwnCap()
    {
        QFETCH(QString, fetch);
        QFETCH(int, bytes);
        QFETCH(bool, streamed);
        QFETCH(bool, fits);
        // The page and picture caps sit below the general default, so which cap applies decides
        // the outcome of each row.
        ProgramSettings().set(setting::PageMaxBodyBytes, "1000");
        ProgramSettings().set(setting::PictureMaxBodyBytes, "2000");
        LoopbackServer::Response response;
        if (streamed)
            response.streamBytes = bytes;
        else
            response.body = QByteArray(bytes, 'x');
        m_server->setRoute("/body", response);
        const QString address = m_server->url("/body");
        qsizetype received = 0;
        if (fetch == "page")
            received = m_http.getPage(address).size();
        else if (fetch == "text")
            received = m_http.getText(address).size();
        else if (fetch == "picture") {
            // The rows expect a get made while this PurposeCap exists to be held to the picture
            // cap instead of the general one.
            const PurposeCap cap(BodyPurpose::Picture);
            received = m_http.get(address).size();
        } else
            received = m_http.get(address).size();
        // A fetch over its cap yields zero bytes or characters, never a truncated result.
        QCOMPARE(received, fits ? qsizetype(bytes) : 0);
    }

    // A connection that closes before the promised length is a failed fetch, not a shorter page.
    void bodyThatStopsShortFails()
    {
        // Content-Length promises 4096 bytes, but only the 15 bytes of the body are sent before
        // the connection closes.
        const LoopbackServer::Response cut{200, "<html>half a pa", {{"Content-Length", "4096"}}};
        m_server->setRoute("/cut", cut);
        const HttpResult result = m_http.request(m_server->url("/cut"));
        QVERIFY(!result.ok);
        QVERIFY(result.body.isEmpty());
        // getPage treats the short body the same way and returns nothing.
        QVERIFY(m_http.getPage(m_server->url("/cut")).isEmpty());
    }

    void worksFromAWorkerThread()
    {
        const QString address = m_server->url("/page.html");
        // The pool thread builds its own QtHttp, so the whole fetch runs off the main thread.
        QFuture<QByteArray> body = QtConcurrent::run([address] {
            QtHttp http;
            return http.get(address);
        });
        // result() blocks until the worker has finished.
        QCOMPARE(body.result(), QByteArray("<html>hello</html>"));
    }
};

KELVANE_TEST_GUILESS_MAIN(HttpTest)
#include "HttpTest.moc"
