#pragma once

#include "toolkit/InputForm.h"
#include "toolkit/ToolWindow.h"

namespace kelvane {

// A share button for Taobao pages: a picture that opens the marketplace's share box with the seller's text.
class ShareCodeTool final : public ToolWindow {
    Q_OBJECT

public:
    ShareCodeTool();

private:
    InputForm m_inputs;
};

}  // namespace kelvane
