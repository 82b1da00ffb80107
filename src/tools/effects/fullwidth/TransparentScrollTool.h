#pragma once

#include "FullWidthRows.h"
#include "toolkit/ToolWindow.h"

class QPushButton;
class QCheckBox;
class QLineEdit;

namespace kelvane {

class TemplateRun;

// A full-width block whose background scrolls behind a transparent top picture with a link.
class TransparentScrollTool final : public ToolWindow {
    Q_OBJECT

public:
    TransparentScrollTool();

private:
    void generate();

    fullwidth::FullWidthRows m_size;
    QLineEdit *m_speed;
    QCheckBox *m_newWindow;
    QLineEdit *m_background;
    QLineEdit *m_topPicture;
    QLineEdit *m_link;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
