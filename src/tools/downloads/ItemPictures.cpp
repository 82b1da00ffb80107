/*
 * Turns one fetched item page into the picture addresses to save and the names to save them under.
 * KindOfLink picks a MarketplaceKind from the link, by host fragments held in the settings.
 * FindPictures then dispatches on that kind to one per-marketplace scraper. Each scraper first
 * rewrites the page text (schemes, size suffixes, line breaks) so that the addresses name full
 * pictures. It then reads the item id and the main and colour lists, either by regex or by the
 * text between markers. PictureFileName names each picture from the kind's prefixes, the item id
 * or colour name, and its number in its list.
 */
#include "ItemPictures.h"

#include "DownloadNames.h"
#include "core/FolderFiles.h"
#include "core/RegexMatcher.h"
#include "core/Settings.h"
#include "core/TextSearch.h"

namespace kelvane::item_pictures {
namespace {

// Wraps plain addresses as pictures with no colour name, keeping their order, for the marketplaces
// whose colour entries carry no name.
QList<ItemPicture> addressesOf(const QStringList &addresses)
{
    QList<ItemPicture> pictures;
    for (const QString &address : addresses)
        pictures.append({address, {}});
    return pictures;
}

// Every match's group addressGroup is an address; colourGroup, where given, names the colour.
QList<ItemPicture> matchedPictures(const QString &pattern, const QString &page, int addressGroup, int colourGroup = 0)
{
    QList<ItemPicture> pictures;
    for (const RegexMatch &match : RegexMatcher(pattern).allMatches(page))
        pictures.append({match.group(addressGroup), colourGroup > 0 ? match.group(colourGroup) : QString()});
    return pictures;
}

// Read with firstGroup by both the Taobao and the Tmall scraper.
const QString itemIdPattern = QStringLiteral(R"re(itemid="(\d+)")re");

FoundPictures taobao(QString page)
{
    // Protocol-relative addresses get a scheme.
    page = ReplaceAll(page, QStringLiteral("//"), QStringLiteral("http://"));
    FoundPictures found;
    found.itemId = RegexMatcher(itemIdPattern).firstGroup(page);
    found.colours =
        matchedPictures(QStringLiteral(R"re(background.url\((.+?)\).+?>\n?.+?\<span\>(.+?)</span\>)re"), page, 1, 2);
    // The thumbnail suffix stays outside the group, so the full picture is fetched.
    found.main = matchedPictures(QStringLiteral("<img data-src=.(.+?)_50x50.jpg"), page, 1);
    return found;
}

FoundPictures tmall(QString page)
{
    page = ReplaceAll(page, QStringLiteral("//"), QStringLiteral("http://"));
    // Cutting the thumbnail suffix from the whole page makes the colour addresses name the full
    // picture, e.g. a.jpg_40x40q90.jpg becomes a.jpg.
    page = ReplaceAll(page, QStringLiteral("_40x40q90.jpg"), QString());
    // Tmall breaks its colour entries over lines; the colour pattern expects each on one line.
    page = ReplaceAll(page, QStringLiteral("\r\n"), QString());
    FoundPictures found;
    found.itemId = RegexMatcher(itemIdPattern).firstGroup(page);
    found.colours =
        matchedPictures(QStringLiteral(R"re(background.url\((.+?)\).+?>.+?\<span\>(.+?)</span\>)re"), page, 1, 2);
    // The main list still sees the _60x60q90.jpg suffix, which stays outside the captured group.
    found.main = matchedPictures(QStringLiteral("<a href=.#.><img src=.(.+?)_60x60q90.jpg"), page, 1);
    return found;
}

FoundPictures jd(const QString &link, QString page)
{
    FoundPictures found;
    // JD's id comes from the link, not the page: the text between the configured domain plus '/'
    // and ".htm", e.g. domain/12345.htm gives 12345.
    found.itemId =
        TextBetween(link, ProgramSettings().text(setting::JdDomain) + QLatin1Char('/'), QStringLiteral(".htm"));
    // The image service's size paths n5 and n9 become the large size n12.
    page = ReplaceAll(page, QStringLiteral("n5"), QStringLiteral("n12"));
    page = ReplaceAll(page, QStringLiteral("n9"), QStringLiteral("n12"));
    page = ReplaceAll(page, QStringLiteral("//img"), QStringLiteral("http://img"));
    // On this page the title comes before the picture, so group 2 is the address and group 1 the
    // colour name.
    found.colours = matchedPictures(QStringLiteral("title=.(.+?).>.+?src=.(.+?)..width"), page, 2, 1);
    found.main = matchedPictures(QStringLiteral("src=.(.+?)..data-url="), page, 1);
    return found;
}

FoundPictures yihaodian(QString page)
{
    // Size suffixes are cut from the whole page before any block is taken, so both the main and
    // the colour addresses name the full picture.
    page = ReplaceAll(page, QStringLiteral("_58*82"), QString());
    page = ReplaceAll(page, QStringLiteral("_40x40"), QString());
    FoundPictures found;
    found.itemId = TextBetween(page, QStringLiteral("YHD_DETAIL."), QStringLiteral("\">"));
    // Main addresses are read only inside the hideBox block, so other images on the page are not
    // taken.
    const QString mainBlock = TextBetween(page, QStringLiteral("<div class=\"hideBox\">"), QStringLiteral("</div>"));
    found.main = addressesOf(AllTextsBetween(mainBlock, QStringLiteral("src=\""), QStringLiteral("\"")));
    const QString colourBlock = TextBetween(page, QStringLiteral("colorTag"), QStringLiteral("attribute_1"));
    // The raw colour block, not its addresses, is what the download run puts on the clipboard.
    found.clipboardText = colourBlock;
    found.colours = addressesOf(
        AllTextsBetween(colourBlock, QStringLiteral("\""), QStringLiteral("\" width=\"30\" height=\"30\">")));
    return found;
}

FoundPictures dangdang(const QString &page)
{
    FoundPictures found;
    found.itemId = TextBetween(page, QStringLiteral("DD_AD.cpc_pid="), QStringLiteral(";"));
    QString mainBlock =
        TextBetween(page, QStringLiteral("<div id=\"mainimg_pic\" class=\"overflow\">"), QStringLiteral("</div>"));
    // These replacements touch only the main block, and the _b replacement below touches only the
    // colour block, so the rest of the page is left as fetched.
    mainBlock = ReplaceAll(mainBlock, QStringLiteral("x_"), QStringLiteral("u_"));
    mainBlock = ReplaceAll(mainBlock, QStringLiteral("w_"), QStringLiteral("u_"));
    found.main = addressesOf(AllTextsBetween(mainBlock, QStringLiteral("<img src=\""), QStringLiteral("\"")));
    QString colourBlock = TextBetween(page, QStringLiteral("color_size_wrap"), QStringLiteral("clearfix m_t6"));
    colourBlock = ReplaceAll(colourBlock, QStringLiteral("_b"), QStringLiteral("_u"));
    found.colours = addressesOf(AllTextsBetween(colourBlock, QStringLiteral("<img src=\""), QStringLiteral("\"")));
    return found;
}

FoundPictures alibaba(const QString &page)
{
    // Both lists read the same "preview" field, each value ending at the next quote-comma.
    const QString previewStart = QStringLiteral("\"preview\":\"");
    const QString previewEnd = QStringLiteral("\",");
    FoundPictures found;
    found.itemId = TextBetween(page, QStringLiteral("fillProductInfo.htm?offerId="), QStringLiteral("&operator=edit"));
    QString mainBlock =
        TextBetween(page, QStringLiteral("<ul class=\"nav nav-tabs fd-clr\">"), QStringLiteral("</ul>"));
    // Size segments are dropped from the addresses, e.g. a.310x310.jpg becomes a.jpg.
    mainBlock = ReplaceAll(mainBlock, QStringLiteral("310x310."), QString());
    mainBlock = ReplaceAll(mainBlock, QStringLiteral("400x400."), QString());
    found.main = addressesOf(AllTextsBetween(mainBlock, previewStart, previewEnd));
    QString colourBlock = TextBetween(page, QStringLiteral("<ul class=\"list-leading\">"), QStringLiteral("</ul>"));
    colourBlock = ReplaceAll(colourBlock, QStringLiteral("310x310."), QString());
    found.colours = addressesOf(AllTextsBetween(colourBlock, previewStart, previewEnd));
    return found;
}

}  // namespace

std::optional<MarketplaceKind> KindOfLink(const QString &link)
{
    const Settings &settings = ProgramSettings();
    // The table order is the test order. An empty setting is skipped, because an empty fragment
    // would be contained in every link and would claim it.
    const struct {
        const TextSetting &fragment;
        MarketplaceKind kind;
    } kinds[] = {
        {setting::TmallItemLinkFragment,
         {Marketplace::Tmall, QStringLiteral("天猫主图"), {}, QStringLiteral("天猫主图保存成功！"), true}},
        {setting::TaobaoItemHost,
         {Marketplace::Taobao, QStringLiteral("淘宝主图"), {}, QStringLiteral("淘宝主图保存成功！"), true}},
        {setting::JdItemLinkFragment,
         {Marketplace::Jd, QStringLiteral("京东主图"), {}, QStringLiteral("京东主图保存成功！"), true}},
        {setting::YhdItemHost,
         {Marketplace::Yihaodian, QStringLiteral("一号店主图"), QStringLiteral("一号店颜色主图"),
          QStringLiteral("一号店主图保存成功！"), false}},
        {setting::DangdangProductHost,
         {Marketplace::Dangdang, QStringLiteral("当当主图"), QStringLiteral("当当颜色主图"),
          QStringLiteral("当当主图保存成功！"), false}},
        {setting::AlibabaOfferHost,
         {Marketplace::Alibaba, QStringLiteral("阿里主图"), QStringLiteral("阿里颜色主图"),
          QStringLiteral("阿里主图保存成功！"), false}},
    };
    for (const auto &candidate : kinds) {
        const QString fragment = settings.text(candidate.fragment);
        if (!fragment.isEmpty() && link.contains(fragment, Qt::CaseSensitive))
            return candidate.kind;
    }
    return std::nullopt;
}

FoundPictures FindPictures(const MarketplaceKind &kind, const QString &link, const QString &page)
{
    switch (kind.marketplace) {
    case Marketplace::Tmall:
        return tmall(page);
    case Marketplace::Taobao:
        return taobao(page);
    case Marketplace::Jd:
        return jd(link, page);
    case Marketplace::Yihaodian:
        return yihaodian(page);
    case Marketplace::Dangdang:
        return dangdang(page);
    case Marketplace::Alibaba:
        return alibaba(page);
    }
    // Reached only for a value outside the enum; it gives no id and no pictures.
    return {};
}

QString PictureFileName(const MarketplaceKind &kind, PictureList list, const QString &itemId,
                        const ItemPicture &picture, int number)
{
    const QString sequence = downloads::NumberSuffix(number);
    // Kinds without countsPictures always save as .jpg, whatever the address ends in.
    const QString extension = kind.countsPictures ? downloads::ExtensionOf(picture.address) : QStringLiteral(".jpg");
    // Kinds with no colour prefix name colour files by colour, e.g. a colour named Red with number
    // 2 gives Red + 主图 + NumberSuffix(2) + the extension.
    if (list == PictureList::Colour && kind.colourPrefix.isEmpty())
        return SafeNamePart(picture.colourName) + QStringLiteral("主图") + sequence + extension;
    // Otherwise the name is prefix, item id and number, e.g. a Yihaodian colour picture starts
    // with 一号店颜色主图 followed by the id.
    const QString &prefix = list == PictureList::Main ? kind.mainPrefix : kind.colourPrefix;
    return prefix + SafeNamePart(itemId) + sequence + extension;
}

}  // namespace kelvane::item_pictures
