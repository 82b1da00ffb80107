#pragma once

#include <QString>
#include <span>

namespace kelvane {

class ToolWindow;

// Every tool window the launcher and the driver can open, by its window name.
struct ToolEntry {
    const char *name;
    ToolWindow *(*create)();
};

std::span<const ToolEntry> AllTools();

bool HasTool(const QString &name);

// A new window of the named tool, or nullptr for a name that is no tool (or not built yet).
ToolWindow *CreateTool(const QString &name);

}  // namespace kelvane
