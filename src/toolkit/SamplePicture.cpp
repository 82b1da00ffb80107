/*
 * Renders an SVG resource into a transparent pixmap that has the application's pixel ratio, and
 * returns it in a new label with no parent, fixed at the logical size.
 */
#include "SamplePicture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace kelvane {

QLabel *SamplePicture(const QString &resource, const char *name, QSize size)
{
    auto *label = new QLabel;
    if (name)
        label->setObjectName(QString::fromUtf8(name));
    QSvgRenderer renderer(resource);
    if (size.isEmpty())
        size = renderer.defaultSize();
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // The pixmap is in device pixels: 40×20 at ratio 2 gives 80×40, and it is still laid out as
    // 40×20.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    label->setPixmap(pixmap);
    label->setFixedSize(size);
    return label;
}

}  // namespace kelvane
