/*
 * A child widget of a canvas that draws its image stretched to fill its whole rectangle, or a
 * translucent white box with its label while it has no image. A dashed frame is drawn around the
 * placeholder, and a thicker red one while the last load failed. A left press records where the
 * picture was grabbed, each move keeps that point under the cursor, and the release moves it a
 * last time and emits the final position.
 */
#include "DraggablePicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvane {

DraggablePicture::DraggablePicture(const char *name, const QString &label, QWidget *canvas)
    : QWidget(canvas)
    , m_label(label)
{
    setObjectName(QString::fromUtf8(name));
    setCursor(Qt::SizeAllCursor);
}

void DraggablePicture::setImage(const QImage &image)
{
    m_image = image;
    setFailed(false);
    update();
}

void DraggablePicture::setFailed(bool failed)
{
    // The tooltip is saved only on the change into failure, so repeated failures never overwrite
    // it with the failure text; clearing the failure puts it back.
    if (failed && !m_failed)
        m_tip = toolTip();
    if (failed)
        setToolTip(QStringLiteral("图片加载失败，请检查图片地址"));
    else if (m_failed)
        setToolTip(m_tip);
    m_failed = failed;
    update();
}

void DraggablePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    if (!m_image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_image);
    } else {
        painter.fillRect(rect(), QColor(255, 255, 255, 150));
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_label);
    }
    painter.setPen(QPen(m_failed ? QColor(220, 0, 0) : QColor(90, 90, 90), m_failed ? 2 : 1, Qt::DashLine));
    if (m_failed || m_image.isNull())
        painter.drawRect(frame);
}

void DraggablePicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    m_grab = event->position().toPoint();
}

void DraggablePicture::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    // With a grab at (10, 5) and the cursor at (110, 55) on the canvas, the picture's top-left
    // moves to (100, 50).
    move(mapToParent(event->position().toPoint()) - m_grab);
}

void DraggablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    move(mapToParent(event->position().toPoint()) - m_grab);
    Q_EMIT released(pos());
}

}  // namespace kelvane
