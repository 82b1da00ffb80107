/*
 * Cleans pasted decoration code and picks image CDN addresses out of it with two patterns built
 * around the domain in the program settings. NormaliseCode runs first: the patterns need a scheme,
 * which it adds to scheme-less src, href and "(" addresses. Each match becomes a picture to save:
 * the whole matched address, and a file name made of its captured group plus the address's
 * extension.
 */
#include "CodeImages.h"

#include "DownloadNames.h"
#include "core/FolderFiles.h"
#include "core/RegexMatcher.h"
#include "core/Settings.h"
#include "core/TextSearch.h"

namespace kelvane::code_images {
namespace {

// The CDN domain goes into the pattern as it is: its dots match any character, and "[A-z]" takes the six
// characters between the two letter blocks too. Pasted code has always been read this way.
QList<downloads::PictureToSave> picturesMatching(const QString &before, const QString &after, const QString &code)
{
    // The domain is read from the settings on every call, so a changed setting applies to the next
    // download.
    const QString pattern = before + ProgramSettings().text(setting::ImageCdnDomain) + after;
    QList<downloads::PictureToSave> pictures;
    for (const RegexMatch &match : RegexMatcher(pattern).allMatches(code))
        pictures.append({match.text(), SafeNamePart(match.group(1)) + downloads::ExtensionOf(match.text())});
    return pictures;
}

}  // namespace

QString NormaliseCode(QString code)
{
    static const char *const thumbnailSuffixes[] = {"_.webp",       "_130x130.jpg", "_40x40q90.jpg", "_160x160q90.jpg",
                                                    "_180x180.jpg", "_240x240.jpg", "220x220.",      "120x120xz."};
    // Each suffix is removed wherever it occurs: "a.jpg_130x130.jpg" becomes "a.jpg".
    for (const char *suffix : thumbnailSuffixes)
        code = ReplaceAll(code, QString::fromLatin1(suffix), QString());
    // Every "https" in the code becomes "http", in addresses and elsewhere.
    code = ReplaceAll(code, QStringLiteral("https"), QStringLiteral("http"));
    code = ReplaceAll(code, QStringLiteral("href=\"//"), QStringLiteral("href=\"http://"));
    if (code.contains(QStringLiteral("(//")))
        code = ReplaceAll(code, QStringLiteral("(//"), QStringLiteral("(http://"));
    if (code.contains(QStringLiteral("src=\"//")))
        code = ReplaceAll(code, QStringLiteral("src=\"//"), QStringLiteral("src=\"http://"));
    return code;
}

QList<downloads::PictureToSave> UploadedPictures(const QString &normalisedCode)
{
    // Group 1 takes 20 to 50 characters before the dot and three-letter extension.
    return picturesMatching(QStringLiteral(R"re(http.?://\w{3,5}.)re"),
                            QStringLiteral(R"re(/imgextra/\w{2}/\d{5,12}/(.{20,50})\.[A-z]{3})re"), normalisedCode);
}

QList<downloads::PictureToSave> PictureSpacePictures(const QString &normalisedCode)
{
    // Here group 1 is lazy, so it stops at the first dot followed by three letters.
    return picturesMatching(QStringLiteral(R"re(http.?://\w{3,5}.)re"),
                            QStringLiteral(R"re(/img/ibank/\d{4}/\d{3}/\d{3}/(.+?)\.[A-z]{3})re"), normalisedCode);
}

}  // namespace kelvane::code_images
