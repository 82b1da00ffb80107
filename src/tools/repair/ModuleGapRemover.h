#pragma once

#include "toolkit/ToolWindow.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelvane {

class TemplateRun;

// Wraps module content into code that pulls the module over the gaps the marketplace leaves above and below.
class ModuleGapRemover final : public ToolWindow {
    Q_OBJECT

public:
    ModuleGapRemover();

private:
    void run();
    void clear();

    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_topGap;
    QLineEdit *m_bottomGap;
    QPlainTextEdit *m_content;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
