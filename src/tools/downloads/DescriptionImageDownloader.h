#pragma once

#include "DownloadFolder.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kelvane {

class BackgroundRun;

// Saves the description of a Taobao, Tmall or 1688 item as an HTML file, with every picture it shows.
class DescriptionImageDownloader final : public ToolWindow {
    Q_OBJECT

public:
    DescriptionImageDownloader();

private:
    void download();

    QLineEdit *m_link;
    downloads::DownloadFolder m_folder;
    QPushButton *m_download;
    QProgressBar *m_progress;
    BackgroundRun *m_run;
};

}  // namespace kelvane
