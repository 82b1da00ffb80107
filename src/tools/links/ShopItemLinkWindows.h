#pragma once

#include "ShopItemLinks.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;

namespace kelvane {

// The add-to-favourites link of a shop or item, from its page.
class FavoriteLinkTool final : public ToolWindow {
    Q_OBJECT

public:
    FavoriteLinkTool();

private:
    QLineEdit *m_link;
    shop_item_links::FavoriteTemplates m_templates;
};

// The QR-code picture address of a shop or item, from its page; items in the chosen size.
class QrLinkTool final : public ToolWindow {
    Q_OBJECT

public:
    QrLinkTool();

private:
    QLineEdit *m_link;
    QLineEdit *m_size;
    shop_item_links::QrTemplates m_templates;
};

}  // namespace kelvane
