/*
 * A tool window that fetches a shop's page and shows its edition and design name, then fetches,
 * shows and delivers its decoration style sheet. fetch does all of this in the click handler,
 * without a background run. It clears the previous results only once the page request has
 * returned. It then fills in the edition and design, reads the rights the sheet shows, and shows
 * the sheet stripped of its page-scope selectors. Each failure is reported with the address box's
 * object name.
 */
#include "ShopCssFetchTool.h"

#include "ShopPages.h"
#include "core/Settings.h"
#include "platform/Delivery.h"
#include "platform/Services.h"
#include "toolkit/Conventions.h"
#include "toolkit/ElidedLabel.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {

ShopCssFetchTool::ShopCssFetchTool()
    : ToolWindow(QStringLiteral("天猫淘宝获取店铺CSS代码"), {440, 327})
{
    withoutPreview();
    m_address = form::edit("获取CSS店铺地址1");
    auto *fetch = form::button("获取店铺CSS按钮1", QStringLiteral("点击获取CSS代码"));
    m_css = form::codeBox("编辑框CSS代码");
    m_edition = new ElidedLabel("旺铺版本标签");
    m_designCaption = form::label(QStringLiteral("店铺设计："), "模板或权限标签");
    m_design = new ElidedLabel("店铺设计标签");

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form::row({form::label(QStringLiteral("店铺地址"), "轮播宽度2"), m_address, fetch}));
    layout->addLayout(form::row({form::label(QStringLiteral("旺铺版本："), "旺铺版本"), m_edition,
                                 m_designCaption, m_design}));
    layout->addWidget(m_css, 1);
    auto *usage = form::notes(QStringLiteral("使用说明"),
                              {QStringLiteral("此功能是提取导航CSS代码或者有权限的CSS代码！天猫淘宝通用！")});
    usage->setObjectName(QStringLiteral("分组框6"));
    layout->addWidget(usage);

    setFirstFocus(m_address);
    SelectOnClick(m_address);
    connect(fetch, &QPushButton::clicked, this, &ShopCssFetchTool::fetch);
}

void ShopCssFetchTool::fetch()
{
    const QString address = LinkText(m_address);
    // Every refusal carries the address box's object name along with its message.
    auto refuse = [this](const Message &message) { showFailure({message, m_address->objectName()}); };
    // An empty address is refused before any request and leaves the previous results on show.
    if (address.isEmpty())
        return refuse({QStringLiteral("请输入店铺地址")});
    const QString page = Services::http().getPage(address);
    // What the window shows belongs to one shop: a failed fetch leaves none of the previous shop's findings.
    clearResults();
    if (page.isEmpty())
        return refuse({QStringLiteral("请检查是否输入正确")});

    const shop_pages::ShopHosts hosts{ProgramSettings().text(setting::DecorationCdnHost),
                                      ProgramSettings().text(setting::TmallDomain)};
    // Filled in before the sheet is fetched, so a failed sheet fetch still leaves the edition and
    // design shown.
    m_edition->setText(shop_pages::Edition(page, hosts));
    m_design->setText(shop_pages::DesignName(page));

    // The sheet's address is rebuilt from the page's stylesheet link under the decoration CDN
    // host.
    const QString css = Services::http().getPage(shop_pages::StyleSheetAddress(page, hosts.decorationCdn));
    if (css.isEmpty()) {
        return refuse(
            {QStringLiteral("获取CSS代码失败，请检查店铺地址！"), QStringLiteral("提示！"), MessageIcon::Exclamation});
    }
    // NavigationOnly overwrites the design with the none text. Own changes the caption and hides
    // the design label until clearResults shows it again. Unknown keeps the design name read from
    // the page.
    switch (shop_pages::RightsOfSheet(css)) {
    case shop_pages::CssRights::NavigationOnly:
        m_design->setText(QStringLiteral("无"));
        break;
    case shop_pages::CssRights::Own:
        m_designCaption->setText(QStringLiteral("有CSS权限"));
        m_design->hide();
        break;
    case shop_pages::CssRights::Unknown:
        break;
    }
    // The text shown and the text delivered are the same stripped sheet.
    const QString stripped = shop_pages::StrippedCss(css);
    m_css->setPlainText(stripped);
    DeliverCode(stripped, {QStringLiteral("复制CSS代码成功")});
}

void ShopCssFetchTool::clearResults()
{
    m_edition->clear();
    // Restores the caption and shows the design label again, undoing what the Own case of the last
    // fetch changed.
    m_designCaption->setText(QStringLiteral("店铺设计："));
    m_design->clear();
    m_design->show();
    m_css->clear();
}

}  // namespace kelvane
