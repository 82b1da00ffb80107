/*
 * Input checks shared by the item-link download tools. An empty link stops a run before the folder
 * is checked. A refused link is reported, optionally emptied, and refocused.
 */
#include "ItemLinkChecks.h"

#include "DownloadFolder.h"
#include "platform/Services.h"
#include "toolkit/Inputs.h"

#include <QLineEdit>

namespace kelvane::downloads {

bool CheckLinkAndFolder(QLineEdit *link, DownloadFolder &folder)
{
    if (LinkText(link).isEmpty()) {
        Services::messages().show({QStringLiteral("请输入宝贝地址")});
        link->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Reached only with a non-empty link, so the link message and the folder check never both come
    // from one call.
    return folder.checkNamed();
}

void RefuseUnknownLink(QLineEdit *link, bool emptyIt)
{
    Services::messages().show({QStringLiteral("请输入宝贝地址哦！")});
    if (emptyIt)
        link->clear();
    link->setFocus(Qt::OtherFocusReason);
}

}  // namespace kelvane::downloads
