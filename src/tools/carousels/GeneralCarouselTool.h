#pragma once

#include "CarouselWindow.h"

namespace kelvane {

// A carousel of two to five pictures with links, full width or as wide as the layout, with dots, squares or
// thumbnails as its indicators.
class GeneralCarouselTool final : public CarouselWindow {
    Q_OBJECT

public:
    GeneralCarouselTool();

private:
    TemplateRun::Work generation() const override;
    void clearCode() override;
};

}  // namespace kelvane
