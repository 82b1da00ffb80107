#pragma once

#include "FloatingCode.h"
#include "toolkit/ToolWindow.h"

#include <array>

class QPushButton;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kelvane {

class TemplateRun;

// A strip of five linked pictures that floats up and down beside a Taobao shop page.
class FloatingCodeTool final : public ToolWindow {
    Q_OBJECT

public:
    FloatingCodeTool();

private:
    void generate();

    QComboBox *m_width;
    QLineEdit *m_height;
    QLineEdit *m_time;
    QCheckBox *m_autoFloat;
    std::array<QLineEdit *, floating::Pictures> m_pictures{};
    std::array<QLineEdit *, floating::Pictures> m_links{};
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
