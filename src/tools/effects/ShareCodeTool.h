#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;

namespace kelvane {

// A share button for Taobao pages: a picture that opens the marketplace's share box with the seller's text.
class ShareCodeTool final : public ToolWindow {
    Q_OBJECT

public:
    ShareCodeTool();

private:
    void generate();

    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_picture;
    QLineEdit *m_address;
    QLineEdit *m_text;
    TemplateField m_template;
};

}  // namespace kelvane
