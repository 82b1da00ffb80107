#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The description document of a Taobao, Tmall or 1688 item: where the item page says it is, how it is tidied
// before it is saved, which pictures it shows, and the names the files get.
namespace kelvane::item_descriptions {

enum class Source { Taobao, Tmall, Alibaba };

// Every source whose host (a setting) the link holds, in the order Taobao, Tmall, 1688; a link may hold more
// than one, and each is downloaded.
QList<Source> SourcesOfLink(const QString &link);

// Taobao pages are read with browser headers (HttpGetText), Tmall and 1688 pages with a plain GET.
bool ReadsPageWithBrowserHeaders(Source source);

struct ItemPage {
    QString itemId;
    QString descriptionUrl;
    QString clipboardText;  // Tmall: the page with its double quotes turned into apostrophes
};

// What the item page (and, for 1688, the link) says about the description.
ItemPage ReadItemPage(Source source, const QString &link, const QString &page);

struct Description {
    QString text;           // as it is saved
    QString clipboardText;  // Taobao: the fetched description before its addresses get a scheme
    QStringList pictures;
};

Description ReadDescription(Source source, const QString &fetched);

// Names inside the chosen folder. The item id comes from a page or a link and is made safe; the picture's
// extension is taken from its address, made safe as well.
QString DescriptionFileName(Source source, const QString &itemId);
QString PictureFileName(Source source, const QString &itemId, const QString &address, int number);

}  // namespace kelvane::item_descriptions
