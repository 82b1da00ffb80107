/*
 * Fuzz targets for the download tools' page readers. Each one splits its input into a link and
 * page text, runs a reader, and passes every file name it produces through checkName. checkName
 * requires that the name is one file name and that PathInsideFolder joins it to a fixed folder
 * unchanged; failing either check aborts. The six picture targets share fuzzPictures and differ
 * only in the fixed start of the link.
 */
#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "core/FolderFiles.h"
#include "tools/downloads/CodeImages.h"
#include "tools/downloads/ItemDescriptions.h"
#include "tools/downloads/ItemPictures.h"

// The pages the download tools read, and the file names they make of what they find: whatever a page holds,
// every name stands for one file inside the chosen folder.
namespace kelvane::fuzz {
namespace {

// One fixed folder path, so every check compares against the same expected joined path.
const QString folder = QStringLiteral("/tmp/kelvane-fuzz-folder");

void checkName(const char *target, const QString &name)
{
    if (!IsOneFileName(name))
        Fail(target, QStringLiteral("the file name \"%1\" is not one file").arg(name.left(200)));
    // PathInsideFolder must return exactly folder + '/' + name. An empty result or any altered
    // path fails the target.
    if (PathInsideFolder(folder, name) != folder + QLatin1Char('/') + name)
        Fail(target, QStringLiteral("the file name \"%1\" leaves the folder").arg(name.left(200)));
}

// The link is the marketplace's item link with the input's first line appended; the page is the rest.
void fuzzPictures(const char *target, const QString &linkStart, const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // The first line is capped at 64 bytes and appended to the fixed start, so the link always
    // begins like that marketplace's item link and KindOfLink is expected to recognise it.
    const QString link = linkStart + input.line(64);
    const QString page = input.rest();
    const auto kind = item_pictures::KindOfLink(link);
    // Fail never returns, so kind holds a value from here on.
    if (!kind)
        Fail(target, QStringLiteral("the link \"%1\" was not recognised").arg(link));
    const item_pictures::FoundPictures found = item_pictures::FindPictures(*kind, link, page);
    // Numbering restarts for each list: three main pictures get 1, 2 and 3, and the first colour
    // picture gets 1 again.
    int number = 0;
    for (const item_pictures::ItemPicture &picture : found.main)
        checkName(target, PictureFileName(*kind, item_pictures::PictureList::Main, found.itemId, picture, ++number));
    number = 0;
    for (const item_pictures::ItemPicture &picture : found.colours)
        checkName(target, PictureFileName(*kind, item_pictures::PictureList::Colour, found.itemId, picture, ++number));
}

}  // namespace

void FuzzTmallPictures(const std::uint8_t *data, std::size_t size)
{
    fuzzPictures("TmallPictures", QStringLiteral("https://detail.tmall.com/item.htm?id="), data, size);
}

void FuzzTaobaoPictures(const std::uint8_t *data, std::size_t size)
{
    fuzzPictures("TaobaoPictures", QStringLiteral("https://item.taobao.com/item.htm?id="), data, size);
}

void FuzzJdPictures(const std::uint8_t *data, std::size_t size)
{
    fuzzPictures("JdPictures", QStringLiteral("https://item.jd.com/"), data, size);
}

void FuzzYihaodianPictures(const std::uint8_t *data, std::size_t size)
{
    fuzzPictures("YihaodianPictures", QStringLiteral("http://item.yhd.com/item/"), data, size);
}

void FuzzDangdangPictures(const std::uint8_t *data, std::size_t size)
{
    fuzzPictures("DangdangPictures", QStringLiteral("http://product.dangdang.com/"), data, size);
}

void FuzzAlibabaPictures(const std::uint8_t *data, std::size_t size)
{
    fuzzPictures("AlibabaPictures", QStringLiteral("https://detail.1688.com/offer/"), data, size);
}

// The item page and the description document of the three sources.
void FuzzItemDescriptions(const std::uint8_t *data, std::size_t size)
{
    using namespace item_descriptions;
    FuzzInput input(data, size);
    // The first byte picks one of three sources by modulo; an empty input reads byte 0 and so gets
    // source value 0.
    const Source source = Source(input.byte() % 3);
    const QString link = input.line(128);
    const QString page = input.rest();

    const ItemPage item = ReadItemPage(source, link, page);
    checkName("ItemDescriptions", DescriptionFileName(source, item.itemId));
    // The same page text is read both as the item page and as the description document.
    const Description description = ReadDescription(source, page);
    int number = 0;
    for (const QString &picture : description.pictures)
        checkName("ItemDescriptions", PictureFileName(source, item.itemId, picture, ++number));
}

// Decoration code pasted by the user, and the pictures it references.
void FuzzCodeImages(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString code = code_images::NormaliseCode(input.rest());
    // Both picture lists are checked the same way: each picture needs a non-empty address and a
    // file name that passes checkName.
    for (const auto &pictures : {code_images::UploadedPictures(code), code_images::PictureSpacePictures(code)}) {
        for (const downloads::PictureToSave &picture : pictures) {
            if (picture.address.isEmpty())
                Fail("CodeImages", QStringLiteral("a picture without an address"));
            checkName("CodeImages", picture.fileName);
        }
    }
}

}  // namespace kelvane::fuzz
