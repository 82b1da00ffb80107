/*
 * Tests downloads::DownloadRun inside a BackgroundRun hosted by a small window, fetching from a
 * LoopbackServer whose routes each test sets first. Every test starts the run's body on the
 * background thread and waits until the window stops being busy. Only then does it read back, on
 * the test thread, the per-call results, the DownloadTally and the files on disk. The results and
 * the tally travel through shared pointers that the body writes into. cleanup holds each test
 * until no background thread remains, so a run cannot spill into the next test.
 */
#include "support/TestMain.h"
#include "tools/downloads/DownloadRun.h"

#include "support/LoopbackServer.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/Form.h"
#include "toolkit/ToolWindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

// Gives BackgroundRun::start a real ToolWindow whose isBusy() the tests poll, with the one button
// handed to the BackgroundRun along with the window.
class RunWindow final : public ToolWindow {
public:
    RunWindow()
        : ToolWindow(QStringLiteral("下载"), {300, 120}, OnClose::LeaveMainWindow)
    {
        trigger = form::button("开始按钮", QStringLiteral("开始"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(trigger);
        run = new BackgroundRun(this, trigger);
    }

    QPushButton *trigger;
    BackgroundRun *run;
};

// A file that cannot be opened reads as an empty array, so a missing file fails the comparison
// instead of stopping the test here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class DownloadRunTest final : public QObject {
    Q_OBJECT

    LoopbackServer m_server;

private Q_SLOTS:
    // QTRY_COMPARE retries until its timeout, so a thread still finishing from the test body is
    // awaited rather than reported at once.
    void cleanup() { QTRY_COMPARE(BackgroundRun::threadsUnderWay(), 0); }

    // A tool that keeps its pictures in a folder of its own: the folder is made on the first write, a name
    // that climbs out of it is refused, and the tally counts as for a chosen folder.
    void fixedFolderIsMadeAndKeepsItsFilesInside()
    {
        m_server.setRoute("/a.jpg", {200, "JPEG-A", {}});
        m_server.setRoute("/gone.jpg", {404, {}, {}});
        QTemporaryDir dir;
        const QString target = dir.filePath("临时图片/商品");
        const QString good = m_server.url("/a.jpg");
        const QString gone = m_server.url("/gone.jpg");

        RunWindow window;
        // Captured by value as shared pointers, so the lambda's copy and this frame share one list
        // that is still alive when it is read after the run.
        auto outcome = std::make_shared<QList<bool>>();
        auto tally = std::make_shared<downloads::DownloadTally>();
        QVERIFY(window.run->start([=](RunContext &context) {
            downloads::DownloadRun run(context, target);
            *outcome << run.savePicture(good, "1.jpg") << run.savePicture(gone, "2.jpg")
                     << run.savePicture(good, "../出去.jpg") << run.saveText("说明.txt", "文字");
            *tally = run.tally();
        }));
        // The results below are only read once the run is over, because the body writes them from
        // the background thread.
        QTRY_VERIFY(!window.isBusy());

        // Of the four calls, the 404 picture and the name with "../" fail, while the text file is
        // written.
        QCOMPARE(*outcome, (QList<bool>{true, false, false, true}));
        // saveText adds to neither count: one saved picture plus two failed pictures, though two
        // files end up in the folder.
        QCOMPARE(tally->saved, 1);
        QCOMPARE(tally->failed, 2);
        QCOMPARE(QDir(target).entryList(QDir::Files, QDir::Name), (QStringList{"1.jpg", "说明.txt"}));
        QCOMPARE(readAll(target + "/1.jpg"), QByteArray("JPEG-A"));
        // The refused name would have landed in the parent folder "临时图片", one level above the
        // target.
        QVERIFY(!QFile::exists(dir.filePath("临时图片/出去.jpg")));
    }

    void fixedFolderThatCannotBeMadeFailsEachFile()
    {
        m_server.setRoute("/a.jpg", {200, "JPEG-A", {}});
        QTemporaryDir dir;
        // A plain file stands where the first folder level must go, so "文件/图片" cannot be created
        // beneath it.
        QFile blocker(dir.filePath("文件"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString target = dir.filePath("文件/图片");
        const QString good = m_server.url("/a.jpg");

        RunWindow window;
        auto tally = std::make_shared<downloads::DownloadTally>();
        QVERIFY(window.run->start([=](RunContext &context) {
            downloads::DownloadRun run(context, target);
            run.savePicture(good, "1.jpg");
            *tally = run.tally();
        }));
        QTRY_VERIFY(!window.isBusy());
        // The single picture is counted as failed even though the server would have answered it
        // with 200.
        QCOMPARE(tally->saved, 0);
        QCOMPARE(tally->failed, 1);
    }
};

KELVANE_TEST_MAIN(DownloadRunTest)
#include "DownloadRunTest.moc"
