#pragma once

#include "core/TemplateField.h"
#include "toolkit/InputForm.h"
#include "toolkit/ToolWindow.h"

namespace kelvane {

// The seller's own movie placed on a full-width poster of the shop's home page.
class HomeVideoPosterTool final : public ToolWindow {
    Q_OBJECT

public:
    HomeVideoPosterTool();

private:
    InputForm m_inputs;
    TemplateField m_template;
};

}  // namespace kelvane
