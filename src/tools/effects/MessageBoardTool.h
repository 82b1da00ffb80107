#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace kelvane {

// A message board for a Taobao shop (Tmall shops have none): reads the shop's numbers from its page.
class MessageBoardTool final : public ToolWindow {
    Q_OBJECT

public:
    MessageBoardTool();

private:
    void generate();

    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_shopLink;
    QPlainTextEdit *m_code;
    QString m_shopDomain;
    TemplateField m_template;
};

}  // namespace kelvane
