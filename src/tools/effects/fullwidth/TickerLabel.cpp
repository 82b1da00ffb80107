/*
 * Sizes the label to the given width, makes its strip at least as tall, then moves the label one
 * pixel left every 20 ms.
 */
#include "TickerLabel.h"

namespace kelvane::fullwidth {

TickerLabel::TickerLabel(const QString &text, int width, QWidget *strip)
    : QLabel(text, strip)
    , m_timer(this)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(width, sizeHint().height());
    strip->setMinimumHeight(height());
    connect(&m_timer, &QTimer::timeout, this, &TickerLabel::step);
    m_timer.start(20);
}

void TickerLabel::step()
{
    // The label wraps only when its right edge lands exactly on 0; it jumps to the window's width
    // and then still steps one pixel left.
    if (x() + width() == 0)
        move(window()->width(), y());
    move(x() - 1, y());
}

}  // namespace kelvane::fullwidth
