#pragma once

#include "toolkit/InputForm.h"
#include "toolkit/ToolWindow.h"

class QLabel;
class QPlainTextEdit;

namespace kelvane {

// Wraps any code in a box of fixed size with scroll bars; works on every platform's pages.
class ScrollbarCodeTool final : public ToolWindow {
    Q_OBJECT

public:
    ScrollbarCodeTool();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InputForm m_inputs;
    QPlainTextEdit *m_content;
    QLabel *m_contentCaption;
};

}  // namespace kelvane
