#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace kelvane {

// A picture on a poster canvas that the user drags with the left mouse button. It draws its image stretched
// to its size, or a labelled frame while it has none, and a red frame while its last load failed.
class DraggablePicture final : public QWidget {
    Q_OBJECT

public:
    DraggablePicture(const char *name, const QString &label, QWidget *canvas);

    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    // A failed load keeps the picture shown so far and marks the frame until a load succeeds.
    void setFailed(bool failed);
    bool failed() const { return m_failed; }

Q_SIGNALS:
    // The left button was released after a press on the picture; its place on the canvas.
    void released(QPoint place);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_label;
    QString m_tip;
    QImage m_image;
    bool m_failed = false;
    bool m_dragging = false;
    QPoint m_grab;  // where in the picture the press took hold
};

}  // namespace kelvane
