#pragma once

#include "core/Generation.h"
#include "core/Message.h"

#include <QString>

// Rewrites of sliced code, image maps and picture addresses.
namespace kelvane::slice_repairs {

inline constexpr char SliceLinkBox[] = "切片源代码编辑框";
inline constexpr char SwapSliceBox[] = "源切片代码内容编辑框1";
inline constexpr char SwapPictureSpaceBox[] = "图片空间代码编辑框2";
inline constexpr char ImageUrlBox[] = "修复图片地址源代码编辑框";

inline const Message LinksAdded{QStringLiteral("批量添加成功！")};
inline const Message ImageUrlsRepaired{QStringLiteral("成功修复图片地址！")};

// Every image wrapped into a link whose address "#" the user then fills in: the link opens before the image tag
// and closes right after it (a ">" inside a quoted attribute value does not end the tag). Code without an
// image tag is refused: there is nothing to link.
Generation AddSliceLinks(const QString &code);

// What the swap gives: the code for the picture-space box and the clipboard, and the message to show.
struct Swap {
    Generation result;
    Message message;
};

// The picture addresses of the slice code replaced pairwise, in order, by those of the picture-space code.
Swap SwapSliceImages(const QString &sliceCode, const QString &pictureSpaceCode);

// Picture addresses that desktop HTML editors can show: no WebP suffix, explicit http scheme.
Generation RepairImageUrls(const QString &code);

}  // namespace kelvane::slice_repairs
