#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;

namespace kelvane {

// A full-width header background for basic-edition shops, pasted into the navigation's display settings.
class SignboardFullScreenTool final : public ToolWindow {
    Q_OBJECT

public:
    SignboardFullScreenTool();

private:
    void generate();

    QLineEdit *m_address;
    TemplateField m_template;
};

}  // namespace kelvane
