#pragma once

#include <QList>
#include <QString>
#include <optional>

// The main and colour pictures of one item page of the six marketplaces, found by the markers and patterns
// each marketplace's page answers to, and the file names they are saved under.
namespace kelvane::item_pictures {

enum class Marketplace { Tmall, Taobao, Jd, Yihaodian, Dangdang, Alibaba };

struct MarketplaceKind {
    Marketplace marketplace;
    QString mainPrefix;    // file names of the main pictures begin with it
    QString colourPrefix;  // and those of the colour pictures; empty: they begin with the colour's name
    QString successTitle;
    // Tmall, Taobao and JD: the status counts every picture, the run pauses after each, and a picture's file
    // takes its extension from its address (the others are always ".jpg").
    bool countsPictures;
};

// The marketplace of an item link: the first whose host fragment (a setting) the link holds, tested with
// letter case significant in the order Tmall, Taobao, JD, Yihaodian, Dangdang, 1688, so a link that holds
// both the Tmall and the Taobao fragment is a Tmall link. Nothing for a link of no known marketplace.
std::optional<MarketplaceKind> KindOfLink(const QString &link);

struct ItemPicture {
    QString address;
    QString colourName;  // Tmall, Taobao and JD colour pictures only
};

struct FoundPictures {
    QString itemId;
    QList<ItemPicture> main;
    QList<ItemPicture> colours;
    QString clipboardText;  // Yihaodian puts its colour block on the clipboard
};

// The pictures of the page; the link is where JD's item id is read.
FoundPictures FindPictures(const MarketplaceKind &kind, const QString &link, const QString &page);

enum class PictureList { Main, Colour };

// The name inside the chosen folder of the picture numbered number (from 1) in its list. Every part that comes
// from the page or the link (item id, colour name, extension) is made safe, so the file stays in the folder.
QString PictureFileName(const MarketplaceKind &kind, PictureList list, const QString &itemId,
                        const ItemPicture &picture, int number);

}  // namespace kelvane::item_pictures
