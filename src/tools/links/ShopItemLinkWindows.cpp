/*
 * Two small windows built on the same link box: one gives the add-to-favourites link of a shop or
 * item, the other its QR-code picture address. Each builds its templates once from a host in the
 * settings. On the button click it reads the market hosts again, passes the link to FavoriteLink
 * or QrLink with the marketplace page fetcher, and shows the result with its success message.
 */
#include "ShopItemLinkWindows.h"

#include "core/Settings.h"
#include "platform/MarketplacePages.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {
namespace {

using shop_item_links::LinkResult;

// Called on each click, so host settings changed while a window is open apply to the next
// extraction.
shop_item_links::MarketHosts marketHosts()
{
    const Settings &settings = ProgramSettings();
    return {settings.text(setting::TmallItemHost), settings.text(setting::TmallDomain),
            settings.text(setting::TaobaoItemHost), settings.text(setting::TaobaoShopDomain)};
}

// Both windows name their box LinkBox, the box that the failed checks of shop_item_links name.
QLineEdit *linkBox() { return form::edit(shop_item_links::LinkBox); }

}  // namespace

FavoriteLinkTool::FavoriteLinkTool()
    : ToolWindow(QStringLiteral("提取店铺和宝贝收藏链接（天猫淘宝通用）"), {410, 114}, OnClose::LeaveMainWindow)
    , m_templates(shop_item_links::FavoriteTemplatesFor(ProgramSettings().text(setting::FavoritesHost)))
{
    withoutPreview();
    m_link = linkBox();
    auto *extract = form::button("提取收藏链接按钮", QStringLiteral("提取收藏链接"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form::row({form::label(QStringLiteral("店铺或宝贝地址:"), "店铺链接"), m_link}));
    layout->addLayout(form::row({form::Item::stretch(), extract}));

    connect(extract, &QPushButton::clicked, this, [this] {
        const LinkResult result =
            shop_item_links::FavoriteLink(LinkText(m_link), marketHosts(), m_templates, MarketplacePageFetcher());
        present(result.generation, result.success);
    });
}

QrLinkTool::QrLinkTool()
    : ToolWindow(QStringLiteral("提取店铺和宝贝二维码链接（天猫淘宝通用）"), {437, 131}, OnClose::LeaveMainWindow)
    , m_templates(shop_item_links::QrTemplatesFor(ProgramSettings().text(setting::QrCodeHost)))
{
    withoutPreview();
    m_link = linkBox();
    // Starts at 90, inside the 29 to 300 range QrLink accepts; QrLink checks the size only for
    // item links.
    m_size = form::edit(shop_item_links::QrSizeBox, QStringLiteral("90"));
    auto *extract = form::button("提取二维码链接按钮", QStringLiteral("提取二维码链接"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form::row({form::label(QStringLiteral("店铺或宝贝地址:")), m_link}));
    layout->addLayout(form::row({form::label(QStringLiteral("宝贝二维码尺寸")), m_size,
                                 form::label(QStringLiteral("PX（29-300）")), form::Item::stretch(), extract}));

    connect(extract, &QPushButton::clicked, this, [this] {
        const LinkResult result = shop_item_links::QrLink(LinkText(m_link), m_size->text(), marketHosts(), m_templates,
                                                          MarketplacePageFetcher());
        present(result.generation, result.success);
    });
}

}  // namespace kelvane
