#pragma once

#include "toolkit/ToolWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvane {

class BackgroundRun;

// The MP4 form of an item's main video, saved on the desktop. The button's caption is the status display.
class VideoDownloader final : public ToolWindow {
    Q_OBJECT

public:
    VideoDownloader();

private:
    void download();

    QLineEdit *m_address;
    QPushButton *m_download;
    QLabel *m_status;
    BackgroundRun *m_run;
};

}  // namespace kelvane
