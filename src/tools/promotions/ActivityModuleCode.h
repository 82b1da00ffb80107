#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

#include <array>

namespace kelvane::activity_module {

inline constexpr int ItemCount = 4;

// The boxes of item i are these names followed by i (1 to 4).
inline constexpr char PictureBox[] = "宝贝图片编辑框";
inline constexpr char LinkBox[] = "宝贝地址编辑框";
inline constexpr char TitleBox[] = "宝贝标题编辑框";
inline constexpr char MarketLabelBox[] = "市场价编辑框";
inline constexpr char MarketPriceBox[] = "市场价格编辑框";
inline constexpr char SaleLabelBox[] = "狂欢价编辑框";
inline constexpr char SalePriceBox[] = "狂欢价格编辑框";
inline constexpr char PictureCaption[] = "宝贝图片标签";  // the label over the picture box, naming the size

QString ControlName(const char *kind, int item);

enum class ModuleWidth { Taobao950, Tmall990 };

// One card of the row: picture, title, struck-through market price, sale price, cart and buy-now links.
struct ItemInputs {
    QString marketLabel;
    QString marketPrice;
    QString saleLabel;
    QString salePrice;
    QString picture;
    QString link;
    QString title;
};

// One row of four item cards across the layout's width.
TemplateField Template(ModuleWidth width);

// Item by item, the market price, sale price, picture, link and title are required (the price labels are
// not); every text goes in as typed.
Generation Fill(TemplateField field, const std::array<ItemInputs, ItemCount> &items);

}  // namespace kelvane::activity_module
