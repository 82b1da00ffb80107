#include "ToolRegistry.h"

#include "carousels/CustomCarouselTool.h"
#include "carousels/GeneralCarouselTool.h"
#include "carousels/SidebarCarouselTool.h"
#include "effects/FixedBackgroundTool.h"

namespace kelvane {
namespace {

template <typename Tool>
ToolWindow *make()
{
    return new Tool;
}

}  // namespace

std::span<const ToolEntry> AllTools()
{
    static constexpr ToolEntry tools[] = {
        {"FixedBackgroundTool", &make<FixedBackgroundTool>},
        {"GeneralCarouselTool", &make<GeneralCarouselTool>},
        {"CustomCarouselTool", &make<CustomCarouselTool>},
        {"SidebarCarouselTool", &make<SidebarCarouselTool>},
    };
    return tools;
}

ToolWindow *CreateTool(const QString &name)
{
    for (const ToolEntry &tool : AllTools()) {
        if (name == QLatin1String(tool.name))
            return tool.create();
    }
    return nullptr;
}

}  // namespace kelvane
