#pragma once

#include "toolkit/InputForm.h"
#include "toolkit/ToolWindow.h"

namespace kelvane {

// A countdown to an end date and time on a background picture, with optional HTML shown once the time is up.
class CountdownTool final : public ToolWindow {
    Q_OBJECT

public:
    CountdownTool();

private:
    InputForm m_inputs;
};

}  // namespace kelvane
