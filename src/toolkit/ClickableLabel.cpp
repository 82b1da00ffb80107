/*
 * A QLabel with a pointing-hand cursor that emits clicked on a left-button release, and a factory
 * for labels styled as hyperlinks.
 */
#include "ClickableLabel.h"

#include <QMouseEvent>

namespace kelvane {

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // The release has to fall inside the label, so pressing on it and dragging off before letting
    // go emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

ClickableLabel *LinkLabel(const QString &text, const char *name)
{
    auto *label = new ClickableLabel(text);
    if (name)
        label->setObjectName(QString::fromUtf8(name));
    label->setStyleSheet(QStringLiteral("color: #0000FF; text-decoration: underline;"));
    return label;
}

}  // namespace kelvane
