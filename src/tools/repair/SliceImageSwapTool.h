#pragma once

#include "toolkit/ToolWindow.h"

class QPlainTextEdit;

namespace kelvane {

class CodeRewriteRun;

// Points sliced code at freshly uploaded pictures: the picture addresses of the slice code are replaced, in
// order, by those of the picture-space code.
class SliceImageSwapTool final : public ToolWindow {
    Q_OBJECT

public:
    SliceImageSwapTool();

private:
    void run();

    CodeRewriteRun *m_rewrite;
    QPlainTextEdit *m_sliceCode;
    QPlainTextEdit *m_pictureSpaceCode;
};

}  // namespace kelvane
