#pragma once

#include "LightSwitchCode.h"
#include "toolkit/InputForm.h"
#include "toolkit/ToolWindow.h"

class QPushButton;
class QLabel;
class QRadioButton;

namespace kelvane {

class TemplateRun;

// The lights-off effect for six linked pictures, in the sizes of Tmall's 990 and 790 and Taobao's 950 layouts.
class LightSwitchTool final : public ToolWindow {
    Q_OBJECT

public:
    LightSwitchTool();

private:
    light_switch::ShopType chosenType() const;
    void generate();

    QRadioButton *m_tmall990;
    QRadioButton *m_tmall790;
    QRadioButton *m_taobao950;
    QRadioButton *m_sameWindow;
    QLabel *m_sizeNote;
    InputForm m_inputs;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
