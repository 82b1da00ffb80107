/*
 * Reads the description address and item id from an item page, tidies the fetched description for
 * each source, and lists the pictures it shows. Callers pick sources with SourcesOfLink, read the
 * page with ReadItemPage, fetch descriptionUrl and pass the body to ReadDescription. Its pictures,
 * numbered, go to PictureFileName. The 1688 source takes the fallback names in namesOf.
 */
#include "ItemDescriptions.h"

#include "DownloadNames.h"
#include "core/FolderFiles.h"
#include "core/RegexMatcher.h"
#include "core/Settings.h"
#include "core/TextSearch.h"

namespace kelvane::item_descriptions {
namespace {

// Every occurrence of the piece is removed.
QString removed(const QString &text, const QString &piece) { return ReplaceAll(text, piece, QString()); }

// Taobao and Tmall descriptions give protocol-relative picture addresses and a JavaScript wrapper.
QString withSchemes(QString desc)
{
    // "(//" catches protocol-relative addresses in forms such as url(//…).
    if (desc.contains(QStringLiteral("(//")))
        desc = ReplaceAll(desc, QStringLiteral("(//"), QStringLiteral("(http://"));
    if (desc.contains(QStringLiteral("src=\"//")))
        desc = ReplaceAll(desc, QStringLiteral("src=\"//"), QStringLiteral("src=\"http://"));
    // Both wrapper pieces are removed wherever they occur, including inside the body.
    desc = removed(desc, QStringLiteral("var desc='"));
    desc = removed(desc, QStringLiteral("';"));
    // Every "https" becomes "http", including occurrences in plain text.
    return ReplaceAll(desc, QStringLiteral("https"), QStringLiteral("http"));
}

QStringList picturesOf(const QString &desc)
{
    QStringList pictures;
    // The quoted value must end in three word characters, such as "…/b.jpg". Matches come in
    // document order, and duplicates are kept.
    for (const RegexMatch &match : RegexMatcher(QStringLiteral(R"re(src="(\S+\w{3})")re")).allMatches(desc))
        pictures.append(match.group(1));
    return pictures;
}

struct Names {
    QString page;
    QString pictures;
};

// Alibaba leaves the switch through the break and takes the fallback names after it.
Names namesOf(Source source)
{
    switch (source) {
    case Source::Taobao:
        return {QStringLiteral("淘宝描述页面"), QStringLiteral("淘宝详情描述")};
    case Source::Tmall:
        return {QStringLiteral("天猫描述页面"), QStringLiteral("天猫详情描述")};
    case Source::Alibaba:
        break;
    }
    return {QStringLiteral("阿里描述页面"), QStringLiteral("阿里详情描述")};
}

}  // namespace

QList<Source> SourcesOfLink(const QString &link)
{
    const Settings &settings = ProgramSettings();
    const struct {
        const TextSetting &host;
        Source source;
    } sources[] = {
        {setting::TaobaoItemHost, Source::Taobao},
        {setting::TmallItemHost, Source::Tmall},
        {setting::AlibabaDomain, Source::Alibaba},
    };
    QList<Source> found;
    for (const auto &candidate : sources) {
        const QString host = settings.text(candidate.host);
        // An unset host is skipped, so it never matches a link.
        if (!host.isEmpty() && link.contains(host, Qt::CaseSensitive))
            found.append(candidate.source);
    }
    return found;
}

bool ReadsPageWithBrowserHeaders(Source source) { return source == Source::Taobao; }

ItemPage ReadItemPage(Source source, const QString &link, const QString &page)
{
    ItemPage item;
    switch (source) {
    case Source::Taobao: {
        const QString text = ReplaceAll(page, QStringLiteral("//"), QStringLiteral("http://"));
        // The whole match ends with the closing apostrophe and the character after it; the address keeps them.
        item.descriptionUrl =
            QStringLiteral("http:") + RegexMatcher(QStringLiteral(R"re(//desc\S+'.)re")).firstMatch(text);
        item.itemId = RegexMatcher(QStringLiteral(R"re(itemid="(\d+)")re")).firstGroup(text);
        break;
    }
    case Source::Tmall: {
        // With quotes turned into apostrophes, the item id pattern below looks for apostrophes.
        const QString text = ReplaceAll(page, QStringLiteral("\""), QStringLiteral("'"));
        item.clipboardText = text;
        // The lazy group stops three characters before "fetchDcUrl": "//dsc.x/y', fetchDcUrl"
        // gives "//dsc.x/y".
        item.descriptionUrl =
            QStringLiteral("http:") + RegexMatcher(QStringLiteral("(//dsc.+?)...fetchDcUrl")).firstGroup(text);
        item.itemId = RegexMatcher(QStringLiteral(R"re(itemid='(\d+)')re")).firstGroup(text);
        break;
    }
    case Source::Alibaba:
        // "…/offer/123.html" gives "123"; 1688 gives no clipboard text.
        item.itemId = RegexMatcher(QStringLiteral(R"re(offer/(\d+)\.html)re")).firstGroup(link);
        // The group is greedy: it runs to the last such ending on the line.
        item.descriptionUrl = RegexMatcher(QStringLiteral(R"re(data-tfs-url="(.+)".data-enable=)re")).firstGroup(page);
        break;
    }
    return item;
}

Description ReadDescription(Source source, const QString &fetched)
{
    Description description;
    switch (source) {
    case Source::Taobao:
        // The clipboard keeps the protocol-relative addresses, but without "_.webp".
        description.clipboardText = removed(fetched, QStringLiteral("_.webp"));
        description.text = withSchemes(description.clipboardText);
        break;
    case Source::Tmall:
        description.text = withSchemes(removed(fetched, QStringLiteral("_.webp")));
        description.text = removed(description.text, ProgramSettings().text(setting::LazyLoadPlaceholderUrl));
        // A line break is put before every picture.
        description.text = ReplaceAll(description.text, QStringLiteral("<img"), QStringLiteral("<br><img"));
        break;
    case Source::Alibaba:
        // Backslashes go first, so the escaped quote in the wrapper reads as a plain quote and the
        // next line matches it; 1688 text skips withSchemes.
        description.text = removed(fetched, QStringLiteral("\\"));
        description.text = removed(description.text, QStringLiteral("var desc='<p><br class=\"img-brk\" />"));
        break;
    }
    // Pictures are read from the tidied text, so Taobao and Tmall addresses already carry a
    // scheme.
    description.pictures = picturesOf(description.text);
    return description;
}

QString DescriptionFileName(Source source, const QString &itemId)
{
    // Every kind carries the item id, so two items saved into one folder keep their own description.
    return namesOf(source).page + SafeNamePart(itemId) + QStringLiteral(".html");
}

QString PictureFileName(Source source, const QString &itemId, const QString &address, int number)
{
    // For Taobao with item id "123", "…/x.jpg" and number 2, the name is "淘宝详情描述123_02.jpg".
    return namesOf(source).pictures + SafeNamePart(itemId) + downloads::NumberSuffix(number) +
           downloads::ExtensionOf(address);
}

}  // namespace kelvane::item_descriptions
