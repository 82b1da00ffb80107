#include "ToolRegistry.h"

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
    };
    return tools;
}

bool HasTool(const QString &name)
{
    for (const ToolEntry &tool : AllTools()) {
        if (name == QLatin1String(tool.name))
            return true;
    }
    return false;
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
