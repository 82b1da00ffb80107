/*
 * A frameless tool-tip label in a pale yellow, rounded style that shows a text at a screen point
 * and hides itself after five seconds through a single-shot timer, or at a click on it.
 */
#include "BalloonTip.h"

namespace kelvane {

BalloonTip::BalloonTip(const char *name, QWidget *window)
    : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QString::fromUtf8(name));
    setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; color: #000000; border: 1px solid #767676; "
                                 "border-radius: 6px; padding: 6px 10px; }"));
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(5000);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonTip::showAt(const QPoint &globalPosition, const QString &text)
{
    setText(text);
    adjustSize();
    move(globalPosition);
    show();
    raise();
    // The timer restarts on each show, so every new text gets its full five seconds.
    m_hideTimer.start();
}

void BalloonTip::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    hide();
}

}  // namespace kelvane
