#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

namespace kelvane::add_to_cart {

inline constexpr char ItemLinkBox[] = "购物车宝贝编辑框1";
inline constexpr char PictureBox[] = "购物车图片编辑框2";
inline constexpr char BatchBox[] = "批量添加购物车编辑框1";

// One picture button that puts the linked item into the shopper's cart.
TemplateField Template();

// Item link and picture are both required, in this order.
Generation FillSingle(TemplateField field, const QString &itemLink, const QString &picture);

// The seller's HTML with every link turned into an add-to-cart link; stops when the HTML is empty.
Generation MarkBatch(const QString &html);

// Puts the marketplace's cart class right after every "<a" that opens a link tag ("<a" followed by a blank, a
// line break, ">" or the end). Other tags that begin with the letter a (<area>, <abbr>, <address>, <article>,
// <aside>, <audio>) are left alone: the class text written into them would break them, and a long page's
// image-map hotspots are <area> tags. Capital "<A" is left alone too. A link marked already is marked again.
QString MarkCartLinks(const QString &html);

}  // namespace kelvane::add_to_cart
