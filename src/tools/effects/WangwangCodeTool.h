#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;
class QRadioButton;

namespace kelvane {

// The Wangwang chat button (in two looks) and the bare chat link for a seller's account.
class WangwangCodeTool final : public ToolWindow {
    Q_OBJECT

public:
    WangwangCodeTool();

private:
    void generateButton();
    void generateLink();

    QRadioButton *m_styleOne;
    QLineEdit *m_account;
    TemplateField m_button;
    TemplateField m_link;
};

}  // namespace kelvane
