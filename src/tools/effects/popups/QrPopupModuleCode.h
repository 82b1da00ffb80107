#pragma once

#include "core/Generation.h"
#include "core/RandomClassName.h"

#include <QList>
#include <functional>

// A 990-pixel module of three items, each showing its QR code in a pop-up while the pointer rests on it.
namespace kelvane::qr_popup {

inline constexpr int ItemCount = 3;
// 宝贝图片编辑框N, 宝贝地址编辑框N, 宝贝价格编辑框N for N = 1 … 3.
QString PictureBox(int item);
QString LinkBox(int item);
QString PriceBox(int item);

inline constexpr char TemplateFolder[] = "2.2";
inline constexpr char TemplateFile[] = "2weima_shuhuatanchu.txt";
inline constexpr char ClassPrefix[] = "kelvane_tanchu_";

struct QrItem {
    QString picture;
    QString link;
    QString price;
};

// Told the item (1 … 3) whose page is about to be fetched, so the window can say so while it waits.
using ItemProgress = std::function<void(int item)>;

// The item links are required; each item's id comes from its page, and an item without one stops the whole
// module (its QR code would show nothing). Pictures and prices go in as typed, empty or not.
Generation Generate(const QList<QrItem> &items, const TemplateFetcher &fetchTemplate, const PageFetcher &fetchPage,
                    RandomSource &random, const ItemProgress &progress = {});

}  // namespace kelvane::qr_popup
