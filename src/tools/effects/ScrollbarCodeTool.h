#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

class QLabel;
class QLineEdit;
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
    void generate();

    QLineEdit *m_width;
    QLineEdit *m_height;
    QPlainTextEdit *m_content;
    QLabel *m_contentCaption;
    TemplateField m_template;
};

}  // namespace kelvane
