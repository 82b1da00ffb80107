#pragma once

#include "DownloadFolder.h"
#include "toolkit/ToolWindow.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kelvane {

class BackgroundRun;

// Saves every picture of the marketplace's image CDN that a piece of pasted decoration code shows. The window's
// caption is its progress display.
class CodeImageDownloader final : public ToolWindow {
    Q_OBJECT

public:
    CodeImageDownloader();

private:
    void download();

    QPlainTextEdit *m_code;
    downloads::DownloadFolder m_folder;
    QPushButton *m_download;
    QProgressBar *m_progress;
    BackgroundRun *m_run;
};

}  // namespace kelvane
