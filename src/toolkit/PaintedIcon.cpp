/*
 * Wraps a drawing function in a QIconEngine, so that a QIcon is painted on demand at the size a
 * caller asks for. PaintedIcon hands the function and the advertised sizes to the engine, and
 * QIcon owns it from then on. The engine renders each size and mode into a pixmap once and keeps
 * it for later requests.
 */
#include "PaintedIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QHash>

namespace kelvane {
namespace {

class PaintedIconEngine final : public QIconEngine {
public:
    PaintedIconEngine(IconPainter painter, QList<QSize> sizes)
        : m_painter(std::move(painter))
        , m_sizes(std::move(sizes))
    {
    }

    // Mode and state are ignored: the function draws the same picture in every mode. save() and
    // restore() keep the function's pen, brush and hint changes from leaking into the caller's
    // painter.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        m_painter(*painter, QRectF(rect));
        painter->restore();
    }

    // The key holds size and mode but not state, so On and Off share one pixmap; 16×16 Normal and
    // 16×16 Disabled are drawn separately, each only once.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Asked for again and again at the same size (the tray, every window's title): drawn once per size.
        const auto key = qMakePair(size, int(mode));
        if (const auto drawn = m_drawn.constFind(key); drawn != m_drawn.cend())
            return *drawn;
        QPixmap drawn(size);
        // A new QPixmap holds undefined pixels, so it is cleared to transparent before drawing.
        drawn.fill(Qt::transparent);
        {
            // The painter must end before the pixmap is stored or returned, which is why it lives
            // in its own block.
            QPainter painter(&drawn);
            paint(&painter, QRect(QPoint(), size), mode, state);
        }
        m_drawn.insert(key, drawn);
        return drawn;
    }

    // These are the sizes given to PaintedIcon, whatever sizes pixmap() has been asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }

    // The copy starts with an empty cache and draws afresh.
    QIconEngine *clone() const override { return new PaintedIconEngine(m_painter, m_sizes); }

    QString key() const override { return QStringLiteral("kelvane-painted"); }

private:
    IconPainter m_painter;
    QList<QSize> m_sizes;
    // Grows by one entry for each new size and mode pair and is never emptied.
    QHash<QPair<QSize, int>, QPixmap> m_drawn;
};

}  // namespace

QIcon PaintedIcon(IconPainter painter, QList<QSize> sizes)
{
    return QIcon(new PaintedIconEngine(std::move(painter), std::move(sizes)));
}

}  // namespace kelvane
