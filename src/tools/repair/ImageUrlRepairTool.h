#pragma once

#include "toolkit/ToolWindow.h"

class QLabel;
class QPlainTextEdit;

namespace kelvane {

class CodeRewriteRun;

// Repairs picture addresses so that desktop HTML editors show the pictures.
class ImageUrlRepairTool final : public ToolWindow {
    Q_OBJECT

public:
    ImageUrlRepairTool();

private:
    void run();

    CodeRewriteRun *m_rewrite;
    QPlainTextEdit *m_code;
    QLabel *m_hint;
};

}  // namespace kelvane
