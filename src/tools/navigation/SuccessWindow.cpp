/*
 * A small modal window with two copy buttons for the drop-down navigation's results. Each press
 * calls the Source functions at that moment and passes the text to DeliverCode, with a message
 * saying where it goes.
 */
#include "SuccessWindow.h"

#include "platform/Delivery.h"
#include "toolkit/Form.h"

#include <QPushButton>

namespace kelvane {
namespace {

const Message copiedIntoSignboard{QStringLiteral("复制成功！将代码复制到店招模块里哦！")};
const Message copiedIntoTmallFooter{QStringLiteral("将代码复制到天猫页尾模块里哦！"), QStringLiteral("复制成功！")};
const Message copiedUnderTaobaoNavigation{QStringLiteral("将代码复制到淘宝导航下的第一个自定义模块里哦！"),
                                          QStringLiteral("复制成功！")};

}  // namespace

SuccessWindow::SuccessWindow(QWidget *owner, Source source)
    : ToolWindow(QStringLiteral("代码生成成功！"), {338, 97}, OnClose::LeaveMainWindow)
    , m_source(std::move(source))
{
    setObjectName(QStringLiteral("SuccessWindow"));
    // Reparenting with Qt::Dialog keeps it a separate window that Qt deletes along with its owner.
    setParent(owner, Qt::Dialog);
    // Blocks input to every other window of the application while it is open.
    setWindowModality(Qt::ApplicationModal);
    // The drop-down window that made the pieces previews them.
    withoutPreview();

    auto *signAndBar = form::button("复制店招导航代码按钮", QStringLiteral("复制店招导航代码"));
    auto *dropdown = form::button("复制导航下拉弹出代码按钮", QStringLiteral("复制导航下拉弹出代码"));
    for (QPushButton *button : {signAndBar, dropdown})
        button->setMinimumSize(140, 35);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(signAndBar);
    layout->addWidget(dropdown);

    connect(signAndBar, &QPushButton::clicked, this, &SuccessWindow::copySignAndBar);
    connect(dropdown, &QPushButton::clicked, this, &SuccessWindow::copyDropdown);
    setFirstFocus(signAndBar);
}

// signAndBar is called at press time, so a newer generation changes what gets copied.
void SuccessWindow::copySignAndBar() { DeliverCode(m_source.signAndBar(), copiedIntoSignboard); }

void SuccessWindow::copyDropdown()
{
    // Where the panels go depends on the edition the tool shows now, not the one they were made for.
    const bool tmall = m_source.edition() == ShopEdition::Tmall;
    // Any edition other than Tmall gets the Taobao placement message.
    DeliverCode(m_source.dropdown(), tmall ? copiedIntoTmallFooter : copiedUnderTaobaoNavigation);
}

}  // namespace kelvane
