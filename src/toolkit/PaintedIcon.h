#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <functional>

namespace kelvane {

// An icon drawn by a function at the size it is asked for, when it is asked for. Icons made of pixmaps are drawn
// at every size up front; these cost nothing until the window system or a menu shows them.
using IconPainter = std::function<void(QPainter &, const QRectF &)>;
QIcon PaintedIcon(IconPainter painter, QList<QSize> sizes);

}  // namespace kelvane
