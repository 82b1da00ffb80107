#include "ToolRegistry.h"

#include "downloads/CodeImageDownloader.h"
#include "downloads/DescriptionImageDownloader.h"
#include "downloads/MainImageDownloader.h"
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
        {"MainImageDownloader", &make<MainImageDownloader>},
        {"DescriptionImageDownloader", &make<DescriptionImageDownloader>},
        {"CodeImageDownloader", &make<CodeImageDownloader>},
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
