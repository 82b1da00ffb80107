#pragma once

#include "core/Generation.h"

namespace kelvane {

// A repair that would change nothing in the code: said so, instead of a success over an unchanged copy.
inline FailedCheck NothingToRepair(const char *box)
{
    return {{QStringLiteral("没有找到需要修复的代码"), QStringLiteral("提示！"), MessageIcon::Exclamation},
            QString::fromUtf8(box)};
}

}  // namespace kelvane
