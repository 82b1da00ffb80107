#pragma once

#include "toolkit/InputForm.h"
#include "toolkit/ToolWindow.h"

namespace kelvane {

// A full-width header background for basic-edition shops, pasted into the navigation's display settings.
class SignboardFullScreenTool final : public ToolWindow {
    Q_OBJECT

public:
    SignboardFullScreenTool();

private:
    InputForm m_inputs;
};

}  // namespace kelvane
