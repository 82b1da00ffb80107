#pragma once

#include <QLabel>
#include <QTimer>

namespace kelvane::fullwidth {

// A line of text that runs right to left across the top of its window, like a news ticker: every 20 ms it
// moves one pixel left; once its right edge has reached the window's left edge it starts again at the
// window's right edge. It is placed by hand inside its parent strip, not by a layout.
class TickerLabel final : public QLabel {
    Q_OBJECT

public:
    TickerLabel(const QString &text, int width, QWidget *strip);

    QTimer &timer() { return m_timer; }

private:
    void step();

    QTimer m_timer;
};

}  // namespace kelvane::fullwidth
