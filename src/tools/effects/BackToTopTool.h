#pragma once

#include "toolkit/ToolWindow.h"

namespace kelvane {

// Copies the back-to-top link that the seller puts into the href of any link on the page.
class BackToTopTool final : public ToolWindow {
    Q_OBJECT

public:
    BackToTopTool();

private:
    void copyLink();
};

}  // namespace kelvane
