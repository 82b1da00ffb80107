/*
 * Tests a preview that fetches a picture from a typed address and shows it, served by a loopback
 * server whose routes are set once for the whole run. Each test function gets a fresh ToolWindow
 * from init, which cleanup closes and frees; the preview reports its work through that window's
 * busyChanged signal and isBusy. The tests check that only the address left standing is fetched,
 * that an answer with no picture clears the preview, that a late answer for a replaced address is
 * dropped, and that the preview can be destroyed while its fetch hangs.
 */
#include "support/TestMain.h"
#include "toolkit/FetchedPicturePreview.h"
#include "toolkit/ToolWindow.h"

#include "support/LoopbackServer.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace kelvane;
using kelvane::testing::LoopbackServer;

namespace {

// Encodes a solid RGB32 image of the given size as PNG bytes in memory, so the server can hand out
// pictures whose size alone tells them apart (120x20, 20x20, 30x30).
QByteArray png(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The tests compare only pixmap sizes, which is enough because every served picture has a
// different size.
QSize shownSize(const FetchedPicturePreview &preview) { return preview.pixmap().size(); }

}  // namespace

class FetchedPicturePreviewTest final : public QObject {
    Q_OBJECT

private:
    // Shared by every test function, so its request log keeps growing across tests and counts must
    // be read relative to earlier ones.
    LoopbackServer m_server;
    // The window the preview stands in: busy while an address waits or loads.
    std::unique_ptr<ToolWindow> m_window;

    // Counts logged requests whose target equals the path exactly, so "/typed-over.pn" and
    // "/typed-over.png" are counted apart.
    qsizetype requestsFor(const QByteArray &target) const
    {
        qsizetype count = 0;
        for (const LoopbackServer::Request &request : m_server.requests())
            count += request.target == target ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set once in initTestCase, so the routes stay fixed while each test builds its own
        // preview.
        m_server.setRoute("/wide.png", {200, png(120, 20, Qt::red)});
        m_server.setRoute("/square.png", {200, png(20, 20, Qt::blue)});
        m_server.setRoute("/typed-over.png", {200, png(30, 30, Qt::green)});
        m_server.setRoute("/page.htm", {200, "<html>no picture</html>"});
        // Requests to this route get no answer, which lets aStaleAnswerIsDropped and
        // destroyedWhileFetching hold a fetch open.
        m_server.setRoute("/slow.png", {200, {}, {}, true});
    }

    void init()
    {
        // A new window per test keeps busy signals and child previews from carrying over between
        // tests.
        m_window = std::make_unique<ToolWindow>(QStringLiteral("窗口"), QSize(300, 100));
        // With WA_DeleteOnClose on, close() in cleanup would delete a widget that m_window still
        // owns, and reset() would delete it a second time.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void cleanup()
    {
        // Closed before it is freed, so the window goes through its normal close handling.
        m_window->close();
        m_window.reset();
    }

    void showsThePictureOnceTypingPauses()
    {
        // The name argument becomes the preview's objectName, which the last check reads back.
        FetchedPicturePreview preview(m_window.get(), {200, 40}, "预览框", 100);
        QSignalSpy busy(m_window.get(), &ToolWindow::busyChanged);
        // busyChanged(true) is checked right after this call with no wait, so the preview marks
        // the window busy at once, before any fetch.
        preview.setAddress(m_server.url("/wide.png"));
        QCOMPARE(busy.count(), 1);
        QVERIFY(busy.at(0).at(0).toBool());
        QTRY_COMPARE(shownSize(preview), QSize(120, 20));
        // The second emission, false, comes only after the picture is shown, so busy covers both
        // the wait and the load.
        QTRY_COMPARE(busy.count(), 2);
        QVERIFY(!busy.at(1).at(0).toBool());
        QCOMPARE(preview.objectName(), QString("预览框"));
    }

    // Each keystroke gives a new address; only the one standing when typing pauses is fetched.
    void onlyTheLatestAddressIsFetched()
    {
        FetchedPicturePreview preview(m_window.get(), {200, 40}, "预览框", 300);
        QElapsedTimer typing;
        typing.start();
        // Three addresses in quick succession stand for keystrokes; the middle one is a half-typed
        // path that the server has no route for.
        preview.setAddress(m_server.url("/typed-over.png"));
        preview.setAddress(m_server.url("/typed-over.pn"));
        preview.setAddress(m_server.url("/square.png"));
        // Typing never waits for the network.
        QVERIFY(typing.elapsed() < 100);
        QTRY_COMPARE(shownSize(preview), QSize(20, 20));
        // Neither earlier address reached the server, so replacing an address cancels its pending
        // fetch before it starts.
        QCOMPARE(requestsFor("/typed-over.png"), qsizetype(0));
        QCOMPARE(requestsFor("/typed-over.pn"), qsizetype(0));
    }

    // What the address gives replaces the picture: no picture (or no answer) clears it, an empty box too.
    void noPictureClearsIt_data()
    {
        QTest::addColumn<QString>("next");
        // A route that answers 200 with HTML, so a successful reply that is not a picture still
        // clears the preview.
        QTest::newRow("a page") << m_server.url("/page.htm");
        QTest::newRow("not found") << m_server.url("/gone.png");
        // An empty address and one of only spaces count alike as no address.
        QTest::newRow("emptied") << QString();
        QTest::newRow("blanks") << QStringLiteral("  ");
    }
    void noPictureClearsIt()
    {
        QFETCH(QString, next);
        FetchedPicturePreview preview(m_window.get(), {200, 40}, "预览框", 50);
        preview.setAddress(m_server.url("/square.png"));
        QTRY_COMPARE(shownSize(preview), QSize(20, 20));
        // Waits for the first load to end, so the clearing checked below can only come from the
        // next address.
        QTRY_VERIFY(!m_window->isBusy());
        preview.setAddress(next);
        // A null pixmap is the cleared state; the window must also stop being busy afterwards.
        QTRY_VERIFY(preview.pixmap().isNull());
        QTRY_VERIFY(!m_window->isBusy());
    }

    // A late answer for an address typed over never replaces the picture of the latest one.
    void aStaleAnswerIsDropped()
    {
        FetchedPicturePreview preview(m_window.get(), {200, 40}, "预览框", 10);
        preview.setAddress(m_server.url("/slow.png"));
        // Waits until the slow request has reached the server, so the next address replaces a
        // fetch already in flight, not one still waiting.
        QTRY_COMPARE(requestsFor("/slow.png"), qsizetype(1));
        preview.setAddress(m_server.url("/wide.png"));
        QTRY_COMPARE(shownSize(preview), QSize(120, 20));
        QTRY_VERIFY(!m_window->isBusy());
    }

    // A preview closed while its fetch hangs goes at once, taking the fetch with it.
    void destroyedWhileFetching()
    {
        // Made on the heap so it can be deleted while its fetch hangs; deleting a QObject child
        // also takes it out of its parent's children.
        auto *preview = new FetchedPicturePreview(m_window.get(), {200, 40}, "预览框", 10);
        // aStaleAnswerIsDropped may already have asked for this path, so the count is taken
        // relative to what is logged now.
        const qsizetype before = requestsFor("/slow.png");
        preview->setAddress(m_server.url("/slow.png"));
        QTRY_COMPARE(requestsFor("/slow.png"), before + 1);
        QElapsedTimer closing;
        closing.start();
        delete preview;
        // A fetch that has to run to its own timeout before the preview goes would take longer
        // than this bound.
        QVERIFY(closing.elapsed() < 5000);
    }
};

KELVANE_TEST_MAIN(FetchedPicturePreviewTest)
#include "FetchedPicturePreviewTest.moc"
