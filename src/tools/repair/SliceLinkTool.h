#pragma once

#include "toolkit/ToolWindow.h"

class QLabel;
class QPlainTextEdit;

namespace kelvane {

class CodeRewriteRun;

// Wraps every image of sliced code into a link the user then points at a page.
class SliceLinkTool final : public ToolWindow {
    Q_OBJECT

public:
    SliceLinkTool();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run();

    CodeRewriteRun *m_rewrite;
    QPlainTextEdit *m_code;
    QLabel *m_hoverHint;
};

}  // namespace kelvane
