#pragma once

#include "DownloadFolder.h"
#include "toolkit/ToolWindow.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kelvane {

class BackgroundRun;

// Saves the main and colour pictures of one item page of Tmall, Taobao, JD, Yihaodian, Dangdang or 1688.
class MainImageDownloader final : public ToolWindow {
    Q_OBJECT

public:
    MainImageDownloader();

private:
    void download();
    void clear();

    QLineEdit *m_link;
    downloads::DownloadFolder m_folder;
    QLabel *m_status;
    QProgressBar *m_progress;
    QPushButton *m_download;
    BackgroundRun *m_run;
};

}  // namespace kelvane
