#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

namespace kelvane::message_board {

inline constexpr char WidthBox[] = "留言宽度编辑框";
inline constexpr char HeightBox[] = "留言高度编辑框";
inline constexpr char ShopLinkBox[] = "留言板店铺链接编辑框6";

struct MessageBoardInputs {
    QString width;
    QString height;
    QString shopLink;
};

// The identifiers a Taobao shop page carries for its message board.
struct ShopNumbers {
    QString shopId;
    QString userId;
};

// The marketplace's message-board widget of a Taobao shop in a scrolling box; shopDomain is the domain of the
// shops' own addresses (shopNNN.<domain>).
TemplateField Template(const QString &shopDomain);

// The seller's user number ends at the double quote after "userId=", the shop number at the ";" after
// "shopId="; letter case is ignored in both markers, and each is a number only when it is all digits. The shop's page is fetched twice, the user number read
// from the first answer and the shop number from the second, as the tool always has.
ShopNumbers NumbersFromShopPage(const QString &shopLink, const PageFetcher &fetchPage);

// Checks the inputs, fetches the shop's page and fills the template. A page that yields no shop number or no
// user number (or no page at all) stops with a message, since a board without them shows nobody's messages.
Generation Fill(TemplateField field, const MessageBoardInputs &inputs, const QString &shopDomain,
                const PageFetcher &fetchPage);

}  // namespace kelvane::message_board
