#pragma once

#include "toolkit/ToolWindow.h"

class QPlainTextEdit;

namespace kelvane {

class CodeRewriteRun;

// Rewrites sliced-image code so that the slices meet without white gaps or misalignment.
class SliceGapRemover final : public ToolWindow {
    Q_OBJECT

public:
    SliceGapRemover();

private:
    void run();

    CodeRewriteRun *m_rewrite;
    QPlainTextEdit *m_content;
};

}  // namespace kelvane
