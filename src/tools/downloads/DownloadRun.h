#pragma once

#include "core/Message.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QProgressBar;

namespace kelvane {
class RunContext;
}

// The download engine of the fetch tools: on the thread of a background run it fetches pages and pictures and
// writes them into the folder that the window's folder box names at the moment of each write (or into a folder
// the tool fixes), keeping count of what it saved and what it could not.
namespace kelvane::downloads {

// A picture and the name it gets inside the chosen folder.
struct PictureToSave {
    QString address;
    QString fileName;
};

struct DownloadTally {
    int expected = 0;  // pictures found so far
    int saved = 0;
    int failed = 0;  // could not be fetched, came back empty, or could not be written where they belong
};

// The end of a run that found pictures but saved none of them.
QString NothingSavedText();

// "（其中N张下载失败）" when failed pictures could not be saved (N > 0); empty otherwise.
QString FailureNote(int failed);

class DownloadRun {
public:
    // The folder box and the progress bar (may be null: a window that shows progress in its caption) belong to
    // the window; they are touched on the UI thread only.
    DownloadRun(RunContext &context, QLineEdit *folderBox, QProgressBar *progress);
    // Writes into a folder the tool chose itself (such as one in the data folder), made when the first file
    // is written; without a progress bar when progress is null.
    DownloadRun(RunContext &context, QString fixedFolder, QProgressBar *progress = nullptr);

    RunContext &context() { return m_context; }
    const DownloadTally &tally() const { return m_tally; }

    // More pictures to come: the progress bar counts them.
    void expectPictures(int count);

    // Fetches the picture and writes it as folder + "/" + fileName, replacing a file of that name. A picture
    // that cannot be fetched or comes back empty is not written (an earlier good file stays as it was); a
    // name that would lead out of the folder is skipped. Either counts as failed. True when saved.
    bool savePicture(const QString &address, const QString &fileName);
    // For bodies too big to hold (videos): written as they arrive into a temporary file in the folder, which
    // takes the name only once the whole body is there and is neither empty nor a page (by its Content-Type,
    // text/… or html, or by its first bytes); a failed, refused or stopped download leaves nothing behind and an
    // earlier file of that name as it was. Counted like a picture.
    bool saveStreamed(const QString &address, const QString &fileName);

    // Saves the pictures one after another; after each, afterEach(number from 1, count) runs on this thread
    // (to post the tool's progress text) and may end the list early by returning false. The list ends as well
    // when the window goes.
    void savePictures(const QList<PictureToSave> &pictures,
                      const std::function<bool(int number, int count)> &afterEach);

    // Writes the text as GBK bytes (the description pages). An empty text is not written: it would only
    // replace an earlier good file with nothing.
    bool saveText(const QString &fileName, const QString &text);

    // The text on the clipboard; an empty text (a failed fetch) leaves the user's clipboard alone.
    void copyToClipboard(const QString &text);
    void showMessage(const Message &message);
    // The progress bar shows the count so far (also "0/0" when nothing was found).
    void showCount();

private:
    std::optional<QString> folder();
    bool write(const QString &fileName, const QByteArray &bytes);

    RunContext &m_context;
    QLineEdit *m_folderBox = nullptr;
    QString m_fixedFolder;
    QProgressBar *m_progress;
    DownloadTally m_tally;
};

}  // namespace kelvane::downloads
