#pragma once

#include "core/Message.h"

// What more than one generator says after its code is on the clipboard: where in the decoration back office to
// paste it. A message of one tool lives with that tool.
namespace kelvane::success {

inline const Message PasteIntoNavigationSettings{
    QStringLiteral("生成并复制成功！快把代码CTRL+V粘贴到(导航-显示设置)里面吧！")};
// The layered fixed background and the image-text scroll.
inline const Message SeeItInShop{QStringLiteral("快复制到店铺看看效果吧！"), QStringLiteral("生成并复制成功！")};

}  // namespace kelvane::success
