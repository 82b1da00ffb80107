#pragma once

#include <QFrame>
#include <QImage>

class QScrollBar;

namespace kelvane {

class DraggablePicture;

// A fixed 1000 × 500 view of a poster, with the scroll bars that move the poster canvas under it and the
// pictures the user drags on the canvas. Places are canvas pixels.
class PosterCanvas final : public QFrame {
    Q_OBJECT

public:
    static constexpr QSize ViewSize{1000, 500};

    // canvasName: the objectName of the canvas that carries the poster and the pictures.
    explicit PosterCanvas(const char *canvasName);

    // A picture on the canvas at the given place and size, labelled until it has an image.
    DraggablePicture *addPicture(const char *name, const QString &label, const QRect &place);

    // The poster drawn at the canvas's top-left; the canvas takes its size and goes back to the view's corner,
    // the bars to their start, their ranges following the canvas.
    void showPoster(const QImage &poster);

    // A poster that failed to load leaves the last one drawn, the view framed red until one loads.
    void setPosterFailed(bool failed);

    QWidget *canvas() const { return m_canvas; }
    QScrollBar *horizontalBar() const { return m_horizontal; }
    QScrollBar *verticalBar() const { return m_vertical; }

    // A bar's range for a canvas length in a view length: the overhang beyond the view less the bar's width,
    // enabled; or 1, disabled, when there is none.
    static int ScrollRange(int canvasLength, int viewLength);

private:
    void setRanges();

    QWidget *m_canvas;
    QScrollBar *m_horizontal;
    QScrollBar *m_vertical;
    QWidget *m_failureFrame;
};

}  // namespace kelvane
