/*
 * Turns the desktop coupon link in the window's one box into the mobile shop's coupon link when
 * the button is clicked. ConvertCouponLink does the conversion; the window gives it the box's text
 * and two hosts from the settings, then shows the outcome.
 */
#include "MobileCouponLinkTool.h"

#include "CouponLinks.h"
#include "core/Settings.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {

MobileCouponLinkTool::MobileCouponLinkTool()
    : ToolWindow(QStringLiteral("生成无线端优惠劵链接"), {380, 129})
{
    withoutPreview();
    m_link = form::edit(coupon_links::LinkBox);
    auto *convert = form::button("生成无线端优惠劵按钮1", QStringLiteral("点击转换无线端优惠劵"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("PC端优惠劵链接"), "电脑端优惠劵链接标签1"));
    layout->addWidget(m_link);
    layout->addLayout(form::row({form::Item::stretch(), convert}));

    setFirstFocus(m_link);
    SelectOnClick(m_link);
    connect(convert, &QPushButton::clicked, this, &MobileCouponLinkTool::convert);
}

void MobileCouponLinkTool::convert()
{
    // Both hosts are read from the settings on every click, so a changed setting applies to the
    // next conversion.
    const Generation link =
        coupon_links::ConvertCouponLink(LinkText(m_link), ProgramSettings().text(setting::CouponServiceHost),
                                        ProgramSettings().text(setting::MobileShopHost));
    // Only a successful conversion replaces the box's text; a refused link stays in the box as
    // typed.
    if (link.succeeded())
        m_link->setText(link.code());
    present(link, {QStringLiteral("转换并复制成功！快CTRL+V到手机店铺吧！")});
}

}  // namespace kelvane
