#pragma once

#include "core/Generation.h"

namespace kelvane::links {

// A link of no kind the tool knows: the user is told so (and the box takes the focus) rather than left with a
// click that did nothing.
inline FailedCheck UnknownLink(const char *box)
{
    return {{QStringLiteral("无法识别的链接，请检查后重试！"), QStringLiteral("提示！"), MessageIcon::Exclamation},
            QString::fromUtf8(box)};
}

}  // namespace kelvane::links
