#pragma once

#include "FullWidthRows.h"
#include "toolkit/ToolWindow.h"

class QPushButton;
class QCheckBox;
class QPlainTextEdit;

namespace kelvane {

class TemplateRun;

// The seller's own HTML spread across the whole browser width, by edition and footer position.
class FullScreenCodeTool final : public ToolWindow {
    Q_OBJECT

public:
    FullScreenCodeTool();

private:
    void editionChosen();
    void footerClicked(bool ticked);
    void generate();

    fullwidth::FullWidthRows m_size;
    QCheckBox *m_footer;
    QPlainTextEdit *m_content;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
