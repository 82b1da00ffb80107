#pragma once

#include <QLabel>
#include <QTimer>

namespace kelvane {

// A balloon tip: a small note that pops up at a point of the screen, hidden until shown, and gone again after
// a few seconds or at a click on it.
class BalloonTip final : public QLabel {
    Q_OBJECT

public:
    BalloonTip(const char *name, QWidget *window);

    // The tip's top-left corner at globalPosition, in screen coordinates.
    void showAt(const QPoint &globalPosition, const QString &text);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QTimer m_hideTimer;
};

}  // namespace kelvane
