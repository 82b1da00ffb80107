#pragma once

#include "toolkit/InputForm.h"
#include "toolkit/ToolWindow.h"

namespace kelvane {

// A fixed page background for Tmall and Taobao shops, pasted into the navigation's display settings.
class FixedBackgroundTool final : public ToolWindow {
    Q_OBJECT

public:
    FixedBackgroundTool();

private:
    InputForm m_inputs;
};

}  // namespace kelvane
