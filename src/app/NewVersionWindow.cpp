/*
 * Shows a modal prompt whose one button opens the site's forum page through SiteAddress and
 * OpenAddress; clicking leaves the dialog open.
 */
#include "NewVersionWindow.h"

#include "OnlineAddresses.h"
#include "platform/AppHooks.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"

#include <QPushButton>

namespace kelvane {

NewVersionWindow::NewVersionWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NewVersionWindow"));
    setWindowTitle(QStringLiteral("检测到有新版本..."));
    setModal(true);
    resize(200, 99);
    ApplySkin(this);

    auto *download = form::button("马上下载按钮", QStringLiteral("立即下载更新"));
    // The 200-pixel width minus the two 22-pixel margins leaves 156 pixels, just room for this
    // 150-pixel button.
    download->setMinimumSize(150, 48);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 11, 22, 11);
    layout->addWidget(download);
    // The window stays open: only closing it ends the program.
    connect(download, &QPushButton::clicked, this, [] { OpenAddress(SiteAddress(QStringLiteral("forum.php"))); });
}

}  // namespace kelvane
