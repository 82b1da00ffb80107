#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;

namespace kelvane {

// A fixed page background for Tmall and Taobao shops, pasted into the navigation's display settings.
class FixedBackgroundTool final : public ToolWindow {
    Q_OBJECT

public:
    FixedBackgroundTool();

private:
    void generate();

    QLineEdit *m_address;
    TemplateField m_template;
};

}  // namespace kelvane
