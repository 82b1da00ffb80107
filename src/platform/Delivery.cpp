/*
 * Puts a code on the clipboard and reads it back to check that the copy worked before confirming
 * it.
 */
#include "Delivery.h"

#include "Services.h"

namespace kelvane {

bool DeliverCode(const QString &code, const Message &success)
{
    Clipboard &clipboard = Services::clipboard();
    clipboard.setText(code);
    // A clipboard that refused or altered the text fails this check, and the exclamation box
    // replaces the success message.
    if (clipboard.text() != code) {
        Services::messages().show(
            {QStringLiteral("复制到剪贴板失败，请重试！"), QStringLiteral("提示！"), MessageIcon::Exclamation});
        return false;
    }
    Services::messages().show(success);
    return true;
}

}  // namespace kelvane
