#pragma once

#include "toolkit/ToolWindow.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kelvane {

class BackgroundRun;

// Sliced description code whose "images/" addresses point at the slice files on this computer, so that the
// listing tool uploads them.
class DetailSliceUploadTool final : public ToolWindow {
    Q_OBJECT

public:
    DetailSliceUploadTool();

private:
    void convert();

    QPlainTextEdit *m_code;
    QRadioButton *m_onDesktop;
    QRadioButton *m_inDataFolder;
};

// Description code whose picture addresses are replaced by short links, so that another shop takes the
// pictures over through the listing tool.
class ImageMoveConverter final : public ToolWindow {
    Q_OBJECT

public:
    ImageMoveConverter();

private:
    void convert();

    QPlainTextEdit *m_code;
    QPlainTextEdit *m_converted;
    QPushButton *m_convert;
    BackgroundRun *m_run;
};

}  // namespace kelvane
