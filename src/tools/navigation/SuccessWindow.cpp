#include "SuccessWindow.h"

#include "core/SuccessMessages.h"
#include "platform/Delivery.h"
#include "toolkit/Form.h"

#include <QPushButton>

namespace kelvane {

SuccessWindow::SuccessWindow(QWidget *owner, Source source)
    : ToolWindow(QStringLiteral("代码生成成功！"), {338, 97}, OnClose::LeaveMainWindow)
    , m_source(std::move(source))
{
    setParent(owner, Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);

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

void SuccessWindow::copySignAndBar() { DeliverCode(m_source.signAndBar(), success::CopiedIntoSignboard); }

void SuccessWindow::copyDropdown()
{
    // Where the panels go depends on the edition the tool shows now, not the one they were made for.
    const bool tmall = m_source.edition() == ShopEdition::Tmall;
    DeliverCode(m_source.dropdown(), tmall ? success::CopiedIntoTmallFooter : success::CopiedUnderTaobaoNavigation);
}

}  // namespace kelvane
