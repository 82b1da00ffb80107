#pragma once

#include "core/Generation.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

class QTemporaryDir;

namespace kelvane {

class BackgroundRun;
class PictureFetch;
class ToolWindow;

// How a fetched picture is kept.
enum class PictureForm {
    AsSent,       // the bytes as the server sent them
    JpegOnWhite,  // re-encoded as JPEG, transparency laid on white
};

// A folder of the window's own in the data folder for the pictures it fetches; it goes when the window closes.
class WindowPictureFolder final : public QObject {
    Q_OBJECT

public:
    explicit WindowPictureFolder(ToolWindow *window);
    ~WindowPictureFolder() override;

    // The folder's path, created on first use; empty when it cannot be made.
    QString path();

    // The loads that write into the folder: stopped before it goes, so that none writes into it meanwhile.
    void attach(PictureFetch *fetch) { m_fetches.append(fetch); }
    // One of its pictures is still on the way: sizes taken from the boxes now may be the old picture's.
    bool loading() const;

private:
    void remove();

    std::unique_ptr<QTemporaryDir> m_folder;
    QList<QPointer<PictureFetch>> m_fetches;
    bool m_closed = false;
};

// The picture behind one address box, fetched on a thread of its own through Http (its timeout and body cap),
// decoded by content and measured in pixels: the toolkit's one picture fetcher (FetchedPicturePreview shows what
// it fetches). A typed address loads once it has been quiet for a while, and a newer address drops the load of
// an older one at once. The window is busy from the change until the picture's
// handler (which writes the size boxes) has run.
class PictureFetch final : public QObject {
    Q_OBJECT

public:
    static constexpr int QuietMilliseconds = 500;

    // folder may be null: the picture is only shown, never kept.
    PictureFetch(ToolWindow *window, WindowPictureFolder *folder, QString fileName,
                 PictureForm form = PictureForm::AsSent, int quietMilliseconds = QuietMilliseconds);
    ~PictureFetch() override;

    // Loads the address once typing has stopped.
    void request(const QString &address);
    // Loads the address now (the window's first loads).
    void load(const QString &address);
    // Drops a waiting address and stops the load under way; when this returns, no write of it runs.
    void stop();
    // An address waits for typing to stop, or its picture is on the way: the sizes it will give are not known yet.
    bool isLoading() const { return m_waiting || m_loading; }

Q_SIGNALS:
    // The picture loaded; its size is image.size(). typed: it came from request(), not from load().
    void loaded(const QImage &image, bool typed);
    // No answer, an error answer, a body over the cap, bytes that are no picture, or an empty address.
    void failed();

private:
    void stopWaiting();
    void start(const QString &address, bool typed);
    void finished(const QImage &image, bool typed);

    QPointer<ToolWindow> m_window;
    QPointer<WindowPictureFolder> m_folder;
    QString m_fileName;
    PictureForm m_form;
    QTimer m_quiet;
    QString m_pending;
    bool m_waiting = false;  // the window counts as busy while a typed address waits
    bool m_loading = false;
    QPointer<BackgroundRun> m_run;
};

// What a window that measures its pictures says when asked for code while one is still on the way.
FailedCheck PictureStillLoading();

// The picture the bytes hold, decided by their content (not their name or the server's word), within Qt's
// allocation limit; a null image when they hold none.
QImage DecodePicture(const QByteArray &bytes);

// The picture as JPEG bytes, transparent parts laid on white.
QByteArray JpegOnWhite(const QImage &image);

}  // namespace kelvane
