#pragma once

#include "DownloadFolder.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;
class QPushButton;

namespace kelvane {

class BackgroundRun;

// Saves every background picture that a shop's page and style sheets show. The window's caption is its
// progress display.
class ShopBackgroundExtractor final : public ToolWindow {
    Q_OBJECT

public:
    ShopBackgroundExtractor();

private:
    void extract();

    QLineEdit *m_address;
    downloads::DownloadFolder m_folder;
    QLineEdit *m_sheets;
    BackgroundRun *m_run;
};

}  // namespace kelvane
