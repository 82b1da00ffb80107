/*
 * Fetches the pictures behind address boxes on a BackgroundRun, re-encodes them when asked, keeps
 * them in a per-window folder and reports each result by signal. request() waits for typing to
 * stop through the single-shot m_quiet timer and marks the window busy while it waits, while
 * load() starts at once. Every start cancels the previous run, and an answer is delivered only
 * while its run is still m_run, so older answers are dropped. WindowPictureFolder owns the
 * temporary folder and tracks the fetches that write into it. On the window's closing it stops
 * them, then deletes the folder.
 */
#include "PictureFetch.h"

#include "BackgroundRun.h"
#include "ToolWindow.h"
#include "platform/Services.h"

#include <QBuffer>
#include <algorithm>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

namespace kelvane {

WindowPictureFolder::WindowPictureFolder(ToolWindow *window)
    : QObject(window)
{
    // Closed is gone: the program may end before a closed window is destroyed.
    connect(window, &ToolWindow::closing, this, [this] {
        // Set first, so that path() returns empty from here on and no new folder is made after
        // this removal.
        m_closed = true;
        for (const QPointer<PictureFetch> &fetch : std::as_const(m_fetches)) {
            if (fetch)
                fetch->stop();
        }
        remove();
    });
}

// Also removes the folder when the window is destroyed without closing first.
WindowPictureFolder::~WindowPictureFolder() { remove(); }

QString WindowPictureFolder::path()
{
    if (m_closed)
        return {};
    if (!m_folder) {
        const QString data = Services::folders().data();
        QDir().mkpath(data);
        // QTemporaryDir replaces XXXXXX with random characters, so two windows get different
        // folders.
        m_folder = std::make_unique<QTemporaryDir>(QDir(data).filePath(QStringLiteral("pictures-XXXXXX")));
        if (!m_folder->isValid()) {
            // A failed folder is dropped, so the next call tries again.
            m_folder.reset();
            return {};
        }
    }
    return m_folder->path();
}

void WindowPictureFolder::remove()
{
    if (m_folder)
        m_folder->remove();
    m_folder.reset();
}

QImage DecodePicture(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format comes from the bytes' content, not from a name or header; autoTransform applies
    // orientation metadata such as EXIF rotation.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // An image of zero width or height counts as no picture.
    return image.width() > 0 && image.height() > 0 ? image : QImage();
}

QByteArray JpegOnWhite(const QImage &image)
{
    // RGB32 has no alpha channel: transparent pixels end up showing the white fill, and
    // half-transparent ones are blended with it.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(QPoint(0, 0), image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saved at quality 95.
    flat.save(&buffer, "JPG", 95);
    return bytes;
}

PictureFetch::PictureFetch(ToolWindow *window, WindowPictureFolder *folder, QString fileName, PictureForm form,
                           int quietMilliseconds)
    : QObject(window)
    , m_window(window)
    , m_folder(folder)
    , m_fileName(std::move(fileName))
    , m_form(form)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietMilliseconds);
    // After the quiet period the last pending address loads as typed; the busy mark ends here,
    // while m_loading keeps isLoading() true until finished().
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        start(m_pending, true);
        stopWaiting();
    });
    // A closing window stops the fetch, so no timer or load outlives it.
    connect(window, &ToolWindow::closing, this, &PictureFetch::stop);
    if (folder)
        folder->attach(this);
}

bool WindowPictureFolder::loading() const
{
    // Fetches already destroyed read as null and are skipped.
    return std::any_of(m_fetches.begin(), m_fetches.end(),
                       [](const QPointer<PictureFetch> &fetch) { return fetch && fetch->isLoading(); });
}

FailedCheck PictureStillLoading()
{
    return {{QStringLiteral("图片加载中，请稍候"), QStringLiteral("提示！"), MessageIcon::Exclamation}, {}};
}

void PictureFetch::stop()
{
    m_quiet.stop();
    stopWaiting();
    m_loading = false;
    if (m_run)
        m_run->cancel();
}

// Clearing m_waiting without calling setBusy leaves the busy count of the window that is going
// alone.
PictureFetch::~PictureFetch()
{
    // The window is going around us: its busy count no longer matters. (A load under way ends with the window's
    // close, and its answer finds no fetch to give it to.)
    m_waiting = false;
}

void PictureFetch::request(const QString &address)
{
    // The load of an address typed over is of no use any more; its answer must not show meanwhile.
    if (m_run)
        m_run->cancel();
    m_pending = address;
    // Busy is set once per waiting period and each call only restarts the timer. Typing "a", "ab",
    // "abc" less than 500 ms apart gives one setBusy(true) and a single load of "abc", 500 ms
    // after the last key.
    if (!m_waiting && m_window) {
        m_waiting = true;
        m_window->setBusy(true);
    }
    m_quiet.start();
}

void PictureFetch::stopWaiting()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    if (m_window)
        m_window->setBusy(false);
}

void PictureFetch::load(const QString &address) { start(address, false); }

void PictureFetch::start(const QString &address, bool typed)
{
    if (!m_window)
        return;
    // Cancelling the old run makes its posted answer fail the m_run == run test below.
    if (m_run) {
        m_run->cancel();
        m_run->deleteLater();
    }
    // An empty path, from no folder, a closed window or a failed creation, means the picture is
    // shown but not saved.
    const QString folder = m_folder ? m_folder->path() : QString();
    const QString file = folder.isEmpty() ? QString() : QDir(folder).filePath(m_fileName);
    m_run = new BackgroundRun(m_window, nullptr);
    m_loading = true;
    QPointer<PictureFetch> self(this);
    QPointer<BackgroundRun> run = m_run;
    // Everything the background work needs is copied into the lambda; self and run are used only
    // inside the posted answer, where they are checked.
    m_run->start([self, run, address = address.trimmed(), file, form = m_form, typed](RunContext &context) {
        // An empty address skips the request, decodes to a null image and ends in failed().
        QByteArray bytes = address.isEmpty() ? QByteArray() : Services::http().get(address);
        QImage image = DecodePicture(bytes);
        if (!image.isNull() && form == PictureForm::JpegOnWhite) {
            bytes = JpegOnWhite(image);
            // Decoding again makes the emitted image match the JPEG bytes that are saved.
            image = DecodePicture(bytes);
        }
        if (!image.isNull() && !file.isEmpty()) {
            context.guarded([&] {
                QSaveFile out(file);
                // QSaveFile replaces the file only on commit, so a short write leaves the old file
                // in place.
                return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
            });
        }
        context.post([self, run, image, typed] {
            // The answer is dropped if the fetch is gone or a newer run has replaced this one.
            if (self && self->m_run == run)
                self->finished(image, typed);
        });
    });
}

void PictureFetch::finished(const QImage &image, bool typed)
{
    // Cleared before the signals, so handlers already see isLoading() false.
    m_loading = false;
    if (image.isNull())
        Q_EMIT failed();
    else
        Q_EMIT loaded(image, typed);
}

}  // namespace kelvane
