/*
 * One button that hands the fixed back-to-top link to present() with a paste hint; the window
 * keeps no state.
 */
#include "BackToTopTool.h"

#include "BackToTopCode.h"
#include "toolkit/Form.h"

#include <QGroupBox>
#include <QPushButton>

namespace kelvane {
namespace {

// What the user reads once the code is on the clipboard.
const Message linkCopied{QStringLiteral("获取返回顶部链接成功！快CTRL+V粘贴到链接的地方！")};

}  // namespace

BackToTopTool::BackToTopTool()
    : ToolWindow(QStringLiteral("返回顶部代码（天猫淘宝通用）"), {310, 153})
{
    auto *copy = form::button("点击复制返回顶部按钮1", QStringLiteral("点击生成返回顶部链接"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(copy);
    layout->addWidget(
        form::notes(QStringLiteral("使用说明"), {QStringLiteral("复制到该点击链接的href=\"返回顶部链接\"")}));

    connect(copy, &QPushButton::clicked, this, &BackToTopTool::copyLink);
}

// There is nothing to check here: the link is a constant, so every click succeeds the same way.
void BackToTopTool::copyLink() { present(back_to_top::Link(), linkCopied); }

}  // namespace kelvane
