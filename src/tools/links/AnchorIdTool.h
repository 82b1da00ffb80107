#pragma once

#include "toolkit/ToolWindow.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace kelvane {

class BackgroundRun;

// The decoration modules of a shop page with their ids; choosing one copies its in-page anchor.
class AnchorIdTool final : public ToolWindow {
    Q_OBJECT

public:
    AnchorIdTool();

private:
    void extract();
    void copyChosenAnchor();

    QLineEdit *m_address;
    QTreeWidget *m_modules;
    QLabel *m_status;
    BackgroundRun *m_run;
};

}  // namespace kelvane
