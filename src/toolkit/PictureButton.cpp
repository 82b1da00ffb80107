/*
 * A button drawn entirely by the painter function it is given. paintEvent passes that function the
 * state returned by look(). Hover tracking and repaints on entering and leaving keep that state
 * current as the mouse moves.
 */
#include "PictureButton.h"

#include <QPainter>

namespace kelvane {

PictureButton::PictureButton(const char *name, const QString &text, Painter painter, QWidget *parent)
    : QAbstractButton(parent)
    , m_painter(std::move(painter))
{
    setObjectName(QString::fromUtf8(name));
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    // Clicking does not take the focus away from the box the user is typing in.
    setFocusPolicy(Qt::NoFocus);
    // Makes the widget receive hover events, so that underMouse() follows the pointer.
    setAttribute(Qt::WA_Hover);
}

PictureButton::Look PictureButton::look() const
{
    // The checks run in order of priority: disabled beats pressed, and pressed beats hover.
    if (!isEnabled())
        return Look::Disabled;
    if (isDown())
        return Look::Pressed;
    if (underMouse())
        return Look::Hover;
    return Look::Normal;
}

// The hint follows whatever size the button has been given; 100×100 is used only while that size
// is invalid.
QSize PictureButton::sizeHint() const { return size().isValid() ? size() : QSize(100, 100); }

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter(painter, QRectF(rect()), look());
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // The base handler runs first, so that look() has switched between Hover and Normal by the
    // time the repaint draws.
    update();
}

void PictureButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

}  // namespace kelvane
