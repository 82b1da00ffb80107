#include "DownloadRun.h"

#include "DownloadProgress.h"
#include "core/FetchedBodies.h"
#include "core/FolderFiles.h"
#include "core/TextCodec.h"
#include "platform/BodyCaps.h"
#include "platform/Http.h"
#include "platform/Services.h"
#include "toolkit/BackgroundRun.h"

#include <QDir>
#include <QLineEdit>
#include <QSaveFile>
#include <algorithm>

namespace kelvane::downloads {
namespace {

// Passes a streamed body on to the file and keeps its first kilobyte and its length, so that the body can be
// judged once it has arrived without being held in memory.
class WatchedSink final : public QIODevice {
public:
    explicit WatchedSink(QIODevice &target)
        : m_target(target)
    {
        open(QIODevice::WriteOnly);
    }

    qint64 written() const { return m_written; }
    const QByteArray &head() const { return m_head; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_head.size() < headSize)
            m_head.append(data, std::min<qint64>(size, headSize - m_head.size()));
        const qint64 passed = m_target.write(data, size);
        if (passed > 0)
            m_written += passed;
        return passed;
    }

private:
    static constexpr qint64 headSize = 1024;
    QIODevice &m_target;
    QByteArray m_head;
    qint64 m_written = 0;
};

}  // namespace

QString NothingSavedText() { return QStringLiteral("图片下载失败，请检查网络和保存目录！"); }

QString FailureNote(int failed)
{
    if (failed <= 0)
        return {};
    return QStringLiteral("（其中%1张下载失败）").arg(failed);
}

DownloadRun::DownloadRun(RunContext &context, QLineEdit *folderBox, QProgressBar *progress)
    : m_context(context)
    , m_folderBox(folderBox)
    , m_progress(progress)
{
    if (progress)
        m_context.post([progress] { ShowFetching(progress); });
}

DownloadRun::DownloadRun(RunContext &context, QString fixedFolder, QProgressBar *progress)
    : m_context(context)
    , m_fixedFolder(std::move(fixedFolder))
    , m_progress(progress)
{
    if (progress)
        m_context.post([progress] { ShowFetching(progress); });
}

void DownloadRun::expectPictures(int count)
{
    m_tally.expected += count;
    showCount();
}

bool DownloadRun::savePicture(const QString &address, const QString &fileName)
{
    const QByteArray bytes = [&] {
        const PurposeCap cap(BodyPurpose::Picture);
        return Services::http().get(address);
    }();
    const bool saved = !bytes.isEmpty() && write(fileName, bytes);
    ++(saved ? m_tally.saved : m_tally.failed);
    showCount();
    return saved;
}

bool DownloadRun::saveStreamed(const QString &address, const QString &fileName)
{
    const std::optional<QString> target = folder();
    const QString path = target ? PathInsideFolder(*target, fileName) : QString();
    bool saved = false;
    QSaveFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::WriteOnly)) {
        WatchedSink sink(file);
        HttpCall call;
        call.url = address;
        call.sink = &sink;
        const HttpResult answer = Services::http().fetch(call);
        // A server that cannot give the file often answers with a page (an error, a login wall) or with nothing,
        // and status 200: neither may take the place of a file the user has.
        const bool isTheFile =
            answer.ok && sink.written() > 0 && !IsPageContentType(answer.contentType) && !LooksLikePage(sink.head());
        // Only the final rename waits for the window; the download itself stops when the window goes.
        saved = isTheFile && m_context.guarded([&] { return file.commit(); });
    }
    ++(saved ? m_tally.saved : m_tally.failed);
    showCount();
    return saved;
}

void DownloadRun::savePictures(const QList<PictureToSave> &pictures,
                               const std::function<bool(int number, int count)> &afterEach)
{
    const int count = int(pictures.size());
    for (int number = 1; number <= count && !m_context.stopRequested(); ++number) {
        savePicture(pictures[number - 1].address, pictures[number - 1].fileName);
        if (!afterEach(number, count))
            return;
    }
}

bool DownloadRun::saveText(const QString &fileName, const QString &text)
{
    return !text.isEmpty() && write(fileName, EncodeGbk(text));
}

void DownloadRun::copyToClipboard(const QString &text)
{
    if (!text.isEmpty())
        m_context.post([text] { Services::clipboard().setText(text); });
}

void DownloadRun::showMessage(const Message &message)
{
    m_context.post([message] { Services::messages().show(message); });
}

std::optional<QString> DownloadRun::folder()
{
    if (!m_folderBox) {
        if (!QDir().mkpath(m_fixedFolder))
            return std::nullopt;
        return m_fixedFolder;
    }
    // Read afresh for every file: a folder typed during the run takes the pictures still to come.
    QLineEdit *box = m_folderBox;
    return m_context.ask<QString>([box] { return box->text(); });
}

bool DownloadRun::write(const QString &fileName, const QByteArray &bytes)
{
    const std::optional<QString> target = folder();
    if (!target)
        return false;
    const QString path = PathInsideFolder(*target, fileName);
    if (path.isEmpty())
        return false;
    return m_context.guarded([&] { return WriteWholeFile(path, bytes); });
}

void DownloadRun::showCount()
{
    QProgressBar *bar = m_progress;
    if (!bar)
        return;
    const int done = m_tally.saved + m_tally.failed;
    const int total = m_tally.expected;
    m_context.post([bar, done, total] { ShowProgress(bar, done, total); });
}

}  // namespace kelvane::downloads
