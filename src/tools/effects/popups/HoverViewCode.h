#pragma once

#include "core/Generation.h"
#include "core/RandomClassName.h"

#include <QStringList>

// A turn-the-product view: seven pictures of one item from seven angles, shown one by one as the pointer slides
// across the view over seven transparent stripes.
namespace kelvane::hover_view {

inline constexpr char WidthList[] = "视图宽度组合框";
inline constexpr char WidthBox[] = "视图宽度编辑框";
inline constexpr char HeightBox[] = "视图高度编辑框";
inline constexpr char LinkBox[] = "视图链接地址编辑框";
inline constexpr int PictureCount = 7;
// 角度图片地址编辑框1 … 7
QString PictureBox(int number);

inline constexpr char TemplateFolder[] = "2.2";
inline constexpr char TemplateFile[] = "shuhuashitu180.txt";
// The classes of the template start with this stem; each generation gives it a random tail, so that two views
// on one page never drive each other's pictures.
inline constexpr char ClassStem[] = "kelvane_shitu";

struct ViewInputs {
    QString width;  // the width chosen in the list, carried by the hidden width box
    QString height;
    QString link;
    QStringList pictures;  // seven addresses
};

// The view's offset is half its width; each stripe is a seventh of it, in whole pixels.
QString Offset(const QString &width);
QString StripeWidth(const QString &width);

Generation Generate(const ViewInputs &inputs, const TemplateFetcher &fetch, RandomSource &random);

}  // namespace kelvane::hover_view
