#pragma once

#include <QAbstractButton>
#include <functional>

namespace kelvane {

// A button that draws its own picture, crisp at any scale. Its normal, hover, pressed and disabled looks come
// from one painter, so the four always belong together.
class PictureButton final : public QAbstractButton {
    Q_OBJECT

public:
    enum class Look { Normal, Hover, Pressed, Disabled };
    using Painter = std::function<void(QPainter &, const QRectF &, Look)>;

    PictureButton(const char *name, const QString &text, Painter painter, QWidget *parent = nullptr);

    Look look() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Painter m_painter;
};

}  // namespace kelvane
