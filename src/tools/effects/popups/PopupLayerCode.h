#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

#include <QStringList>

// One trigger picture and the block that pops up beside it, on the marketplace's Popup widget.
namespace kelvane::popup_layer {

inline constexpr char WidthBox[] = "弹出层宽度编辑框";
inline constexpr char HeightBox[] = "弹出层高度编辑框";
inline constexpr char TriggerPictureBox[] = "触点图片编辑框1";
inline constexpr char DirectionBox[] = "弹出方位组合框";
inline constexpr char OffsetXBox[] = "弹出X轴编辑框";
inline constexpr char OffsetYBox[] = "弹出Y轴编辑框";
inline constexpr char OffsetXLabel[] = "左右偏移标签";
inline constexpr char OffsetYLabel[] = "上下偏移标签";
inline constexpr char ContentBox[] = "弹出层内容编辑框1";

// The directions in the order the list offers them.
QStringList Directions();

struct PopupInputs {
    QString width;
    QString height;
    QString triggerPicture;
    QString direction;  // one of Directions(), or empty when none is chosen
    QString offsetX;
    QString offsetY;
    QString content;
};

TemplateField Template();

// The class names the trigger by; both the trigger block and the widget's selectors use it. The content goes
// in before the class, so the word 弹出层CLASS written in the content becomes the class as well.
Generation Fill(TemplateField field, const PopupInputs &inputs, const QString &className);

// What an offset box's label says: the whole part of the number decides the side (0.5 says nothing), the
// number itself is shown without its sign.
QString OffsetDescription(const QString &offset, const QString &negativeSide, const QString &positiveSide);

}  // namespace kelvane::popup_layer
