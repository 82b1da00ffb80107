#pragma once

#include "CarouselWindow.h"

namespace kelvane {

// A carousel of two to five pictures for the 190 px sidebar modules, with dots or squares.
class SidebarCarouselTool final : public CarouselWindow {
    Q_OBJECT

public:
    SidebarCarouselTool();

private:
    TemplateRun::Work generation() const override;
    void clearCode() override;
};

}  // namespace kelvane
