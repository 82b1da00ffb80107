#pragma once

#include "toolkit/ToolWindow.h"

namespace kelvane {

// Notes on the program, ways to reach us, and the forum link.
class HelpWindow final : public ToolWindow {
    Q_OBJECT

public:
    HelpWindow();
    ~HelpWindow() override;
};

}  // namespace kelvane
