/*
 * Draws each Pictogram as vector strokes on a 24 × 24 design grid. DrawPictogram fits the largest
 * centred square into the caller's box, scales the painter so one grid unit covers side/24 pixels,
 * and hands a Pen to draw. The Pen wraps the painter with short helpers for rectangles, lines,
 * circles, dots and polylines, and switches between outline mode (round-capped pen, no brush) and
 * solid fill (brush, no pen). Any shape a helper can't express is drawn through the Pen's painter
 * directly. Because the scale comes before drawing, stroke widths grow with the box too.
 */
#include "Pictograms.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kelvane {
namespace {

// Shapes are designed on a 24 × 24 grid; the painter is scaled to the box.
class Pen {
public:
    // Starts in outline mode, so every shape is stroked unless a case switches to fill().
    Pen(QPainter &painter, const QColor &colour)
        : p(painter)
        , c(colour)
    {
        stroke();
    }
    // The width is in grid units and scales with the painter; in a 48-pixel box the default 1.8
    // becomes 3.6 pixels.
    void stroke(qreal width = 1.8)
    {
        QPen pen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    }
    // Fill mode drops the pen, so filled shapes have no outline and come out slightly smaller than
    // stroked ones of the same size.
    void fill()
    {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
    }
    void rect(qreal x, qreal y, qreal w, qreal h, qreal r = 1.5) { p.drawRoundedRect(QRectF(x, y, w, h), r, r); }
    void line(qreal x1, qreal y1, qreal x2, qreal y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void circle(qreal x, qreal y, qreal r) { p.drawEllipse(QPointF(x, y), r, r); }
    // Returns to stroke() at its default width, not to whatever width was set before the dot.
    void dot(qreal x, qreal y, qreal r = 1.2)
    {
        fill();
        circle(x, y, r);
        stroke();
    }
    // The list must not be empty: the first point is dereferenced before any check. Without closed
    // the last segment is left open, which the arrowheads and open brackets rely on.
    void poly(std::initializer_list<QPointF> points, bool closed = false)
    {
        QPainterPath path;
        auto it = points.begin();
        path.moveTo(*it);
        for (++it; it != points.end(); ++it)
            path.lineTo(*it);
        if (closed)
            path.closeSubpath();
        p.drawPath(path);
    }
    // Closes the outline and fills it, then restores outline mode for the shapes that follow.
    void filledPoly(std::initializer_list<QPointF> points)
    {
        fill();
        poly(points, true);
        stroke();
    }
    // The head's two legs reach 4 units back and 4 units to each side of the tip at bottom.
    void arrowDown(qreal x, qreal top, qreal bottom)
    {
        line(x, top, x, bottom);
        poly({{x - 4, bottom - 4}, {x, bottom}, {x + 4, bottom - 4}});
    }
    void arrowUp(qreal x, qreal bottom, qreal top)
    {
        line(x, bottom, x, top);
        poly({{x - 4, top + 4}, {x, top}, {x + 4, top + 4}});
    }

    // Public so cases can reach the painter for arcs and paths the helpers don't cover.
    QPainter &p;
    QColor c;
};

void draw(Pen &d, Pictogram pictogram)
{
    // Cases that share a body, such as Css and Code or Close and Exit, draw the same picture.
    switch (pictogram) {
    case Pictogram::Fullscreen:
        d.rect(3, 5, 18, 12);
        d.line(9, 21, 15, 21);
        d.line(12, 17, 12, 21);
        d.poly({{6, 10}, {6, 8}, {8, 8}});
        d.poly({{16, 8}, {18, 8}, {18, 10}});
        d.poly({{6, 12}, {6, 14}, {8, 14}});
        d.poly({{16, 14}, {18, 14}, {18, 12}});
        break;
    case Pictogram::Carousel:
        d.rect(6, 5, 12, 10);
        d.poly({{4, 7}, {2, 7}, {2, 13}, {4, 13}});
        d.poly({{20, 7}, {22, 7}, {22, 13}, {20, 13}});
        d.dot(9, 19);
        d.dot(12, 19);
        d.dot(15, 19);
        break;
    case Pictogram::Navigation:
        d.rect(2, 4, 20, 5);
        d.line(8, 4, 8, 9);
        d.line(14, 4, 14, 9);
        d.rect(8, 11, 8, 9);
        d.line(10, 14, 14, 14);
        d.line(10, 17, 14, 17);
        break;
    case Pictogram::Layer:
        d.rect(3, 6, 14, 14);
        d.rect(7, 3, 14, 12);
        d.line(16, 6, 19, 9);
        d.line(19, 6, 16, 9);
        break;
    case Pictogram::Snow:
        // Three lines through the centre at 0°, 60° and 120°, each 16 units long, give six spokes.
        for (int i = 0; i < 3; ++i) {
            const qreal a = i * M_PI / 3;
            d.line(12 + 8 * std::cos(a), 12 + 8 * std::sin(a), 12 - 8 * std::cos(a), 12 - 8 * std::sin(a));
        }
        d.dot(12, 12, 1.6);
        break;
    case Pictogram::Layers:
        d.poly({{12, 3}, {21, 8}, {12, 13}, {3, 8}}, true);
        d.poly({{3, 12}, {12, 17}, {21, 12}});
        d.poly({{3, 16}, {12, 21}, {21, 16}});
        break;
    case Pictogram::Bulb:
        // Qt arc angles are in sixteenths of a degree with positive counter-clockwise, so this
        // starts at 210° and sweeps 240° clockwise, leaving the bulb's bottom open.
        d.p.drawArc(QRectF(6, 3, 12, 12), 210 * 16, -240 * 16);
        d.poly({{7.5, 13}, {9, 16}, {15, 16}, {16.5, 13}});
        d.line(9.5, 19, 14.5, 19);
        d.line(10.5, 21.5, 13.5, 21.5);
        break;
    case Pictogram::Video:
        d.rect(2, 6, 14, 12);
        d.poly({{16, 10}, {22, 7}, {22, 17}, {16, 14}});
        d.filledPoly({{7, 9}, {12, 12}, {7, 15}});
        break;
    case Pictogram::Anchor:
        d.circle(12, 5, 2);
        d.line(12, 7, 12, 21);
        d.line(8, 10, 16, 10);
        d.p.drawArc(QRectF(4, 9, 16, 12), 180 * 16, 180 * 16);
        break;
    case Pictogram::Scroll:
        d.rect(4, 3, 16, 18);
        d.arrowUp(12, 11, 6);
        d.arrowDown(12, 13, 18);
        break;
    case Pictogram::Css:
    case Pictogram::Code:
        d.poly({{8, 6}, {3, 12}, {8, 18}});
        d.poly({{16, 6}, {21, 12}, {16, 18}});
        d.line(14, 5, 10, 19);
        break;
    case Pictogram::Mobile:
        d.rect(7, 2, 10, 20, 2);
        d.line(10, 5, 14, 5);
        d.dot(12, 18.5);
        break;
    case Pictogram::Coupon:
        // Passing false leaves the top edge open where the notch arc at 451 joins it.
        d.poly({{3, 6}, {21, 6}, {21, 10}}, false);
        // Half circles at each side cut the ticket's notches: the right one faces inward by
        // sweeping from 90° through 270°.
        d.p.drawArc(QRectF(19, 10, 4, 4), 90 * 16, 180 * 16);
        d.poly({{21, 14}, {21, 18}, {3, 18}, {3, 14}});
        d.p.drawArc(QRectF(1, 10, 4, 4), 90 * 16, -180 * 16);
        d.line(3, 6, 3, 10);
        d.line(9, 9, 15, 15);
        d.dot(9.5, 14.5);
        d.dot(14.5, 9.5);
        break;
    case Pictogram::Search:
        d.circle(10, 10, 6);
        d.line(14.5, 14.5, 20, 20);
        break;
    case Pictogram::Gap:
        d.rect(3, 3, 18, 6);
        d.rect(3, 15, 18, 6);
        d.arrowDown(12, 9.5, 13.5);
        break;
    case Pictogram::Clock:
        d.circle(12, 13, 8);
        d.line(12, 13, 12, 8);
        d.line(12, 13, 15.5, 15);
        d.line(10, 3, 14, 3);
        break;
    case Pictogram::Cart:
        d.poly({{2, 4}, {5, 4}, {7.5, 15}, {18, 15}, {20.5, 7}, {6, 7}});
        d.circle(9, 19, 1.6);
        d.circle(17, 19, 1.6);
        break;
    case Pictogram::Chat:
        d.poly({{4, 5}, {20, 5}, {20, 16}, {11, 16}, {6, 20}, {7, 16}, {4, 16}}, true);
        d.dot(8.5, 10.5);
        d.dot(12, 10.5);
        d.dot(15.5, 10.5);
        break;
    case Pictogram::Hover:
        // A filled arrow cursor, then a three-quarter arc beside it.
        d.filledPoly({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15.5, 20}, {12.5, 14}, {18, 14}});
        d.p.drawArc(QRectF(12, 2, 10, 10), 0, 270 * 16);
        break;
    case Pictogram::Float:
        d.rect(7, 8, 10, 8);
        d.arrowUp(12, 6, 2);
        d.arrowDown(12, 18, 22);
        break;
    case Pictogram::TextScroll:
        d.rect(3, 4, 7, 7);
        d.line(13, 5, 21, 5);
        d.line(13, 9, 19, 9);
        d.line(3, 15, 21, 15);
        d.line(3, 19, 17, 19);
        break;
    case Pictogram::ScrollBar:
        d.rect(3, 3, 18, 18);
        d.line(16, 3, 16, 21);
        // Filling here makes the small rect a solid scroll thumb; stroke() afterwards resets the
        // pen for the text lines.
        d.fill();
        d.rect(17, 6, 3, 6, 1);
        d.stroke();
        d.line(6, 8, 13, 8);
        d.line(6, 12, 13, 12);
        d.line(6, 16, 11, 16);
        break;
    case Pictogram::Top:
        d.line(4, 4, 20, 4);
        d.arrowUp(12, 21, 8);
        break;
    case Pictogram::Move:
        d.rect(2, 7, 12, 9);
        d.poly({{14, 10}, {19, 10}, {22, 13}, {22, 16}, {14, 16}});
        d.circle(6, 18, 2);
        d.circle(17, 18, 2);
        break;
    case Pictogram::Forbidden:
        d.circle(12, 12, 8.5);
        d.line(6, 6, 18, 18);
        break;
    case Pictogram::Picture:
    case Pictogram::Background:
        d.rect(3, 4, 18, 16);
        d.circle(8.5, 9, 1.8);
        d.poly({{3, 18}, {9, 12}, {13, 16}, {16, 13}, {21, 18}});
        break;
    case Pictogram::Share:
        d.circle(18, 5, 2.5);
        d.circle(6, 12, 2.5);
        d.circle(18, 19, 2.5);
        d.line(8.2, 10.8, 15.8, 6.2);
        d.line(8.2, 13.2, 15.8, 17.8);
        break;
    case Pictogram::Heart: {
        QPainterPath heart;
        heart.moveTo(12, 20);
        // Four cubic curves trace the left lobe, its top, the right lobe and back down to the
        // point at (12, 20).
        heart.cubicTo(4, 14, 2, 10, 4, 6.5);
        heart.cubicTo(6, 3.5, 10.5, 4, 12, 7.5);
        heart.cubicTo(13.5, 4, 18, 3.5, 20, 6.5);
        heart.cubicTo(22, 10, 20, 14, 12, 20);
        d.p.drawPath(heart);
        break;
    }
    case Pictogram::Popup:
        d.rect(2, 8, 14, 12);
        d.rect(9, 3, 13, 10);
        d.line(12, 6.5, 19, 6.5);
        d.line(12, 9.5, 17, 9.5);
        break;
    case Pictogram::Message:
        d.rect(3, 3, 18, 14);
        d.line(7, 8, 17, 8);
        d.line(7, 12, 14, 12);
        d.poly({{8, 17}, {8, 21}, {12, 17}});
        break;
    case Pictogram::More:
        d.dot(6, 12, 1.8);
        d.dot(12, 12, 1.8);
        d.dot(18, 12, 1.8);
        break;
    case Pictogram::Repair:
        d.poly({{14, 3},
                {11, 6},
                {11.5, 9.5},
                {3.5, 17.5},
                {6.5, 20.5},
                {14.5, 12.5},
                {18, 13},
                {21, 10},
                {18.5, 9.5},
                {17, 7},
                {16.5, 4.5}},
               true);
        break;
    case Pictogram::Target:
        d.circle(12, 12, 8.5);
        d.circle(12, 12, 4.5);
        d.dot(12, 12, 1.5);
        break;
    case Pictogram::Preview: {
        QPainterPath eye;
        eye.moveTo(2, 12);
        // Two quadratic curves with control points above and below the centre form the eye's
        // almond outline.
        eye.quadTo(12, 2, 22, 12);
        eye.quadTo(12, 22, 2, 12);
        d.p.drawPath(eye);
        d.circle(12, 12, 3.2);
        break;
    }
    case Pictogram::Swap:
        d.line(4, 8, 19, 8);
        d.poly({{15, 4}, {19, 8}, {15, 12}});
        d.line(20, 16, 5, 16);
        d.poly({{9, 12}, {5, 16}, {9, 20}});
        break;
    case Pictogram::Upload:
        d.poly({{3, 15}, {3, 20}, {21, 20}, {21, 15}});
        d.arrowUp(12, 16, 4);
        break;
    case Pictogram::Download:
        d.poly({{3, 15}, {3, 20}, {21, 20}, {21, 15}});
        d.arrowDown(12, 3, 15);
        break;
    case Pictogram::Link:
        // Drawn on the painter directly because the Pen's rect helper uses a fixed smaller radius
        // by default; radius 3 on a height of 6 rounds each link end fully.
        d.p.drawRoundedRect(QRectF(2.5, 9, 11, 6), 3, 3);
        d.p.drawRoundedRect(QRectF(10.5, 9, 11, 6), 3, 3);
        break;
    case Pictogram::Star: {
        QPainterPath star;
        // Ten points alternate between radius 9.5 (tips) and 4 (inner corners), 36° apart starting
        // straight up at -90°; the centre is at 12.5 so the star sits visually centred.
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 == 0 ? 9.5 : 4;
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const QPointF point(12 + r * std::cos(a), 12.5 + r * std::sin(a));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        d.p.drawPath(star);
        break;
    }
    case Pictogram::Qr:
        d.rect(3, 3, 7, 7, 1);
        d.rect(14, 3, 7, 7, 1);
        d.rect(3, 14, 7, 7, 1);
        // Finder squares are outlined at 627–629; their centres and the data blocks below are
        // solid, after which outline mode returns.
        d.fill();
        d.rect(5.5, 5.5, 2, 2, 0.5);
        d.rect(16.5, 5.5, 2, 2, 0.5);
        d.rect(5.5, 16.5, 2, 2, 0.5);
        d.rect(14, 14, 3, 3, 0.5);
        d.rect(18, 18, 3, 3, 0.5);
        d.rect(18, 14, 3, 2, 0.5);
        d.rect(14, 18, 2, 3, 0.5);
        d.stroke();
        break;
    case Pictogram::Gift:
        d.rect(3, 9, 18, 5, 1);
        d.rect(5, 14, 14, 7, 1);
        d.line(12, 9, 12, 21);
        d.p.drawArc(QRectF(7, 4, 5, 5), 0, 270 * 16);
        d.p.drawArc(QRectF(12, 4, 5, 5), -90 * 16, 270 * 16);
        break;
    case Pictogram::Signboard:
        d.poly({{3, 9}, {5, 4}, {19, 4}, {21, 9}}, true);
        d.line(4, 9, 4, 20);
        d.line(20, 9, 20, 20);
        d.line(3, 20, 21, 20);
        d.rect(9, 13, 6, 7, 0.5);
        break;
    case Pictogram::Home:
        d.poly({{3, 11}, {12, 3}, {21, 11}});
        d.poly({{5.5, 9}, {5.5, 20}, {18.5, 20}, {18.5, 9}});
        d.rect(10, 14, 4, 6, 0.5);
        break;
    case Pictogram::Help:
        d.circle(12, 12, 9);
        d.p.drawArc(QRectF(9, 6.5, 6, 6), 160 * 16, -250 * 16);
        d.line(12, 12.5, 12, 14);
        d.dot(12, 17);
        break;
    case Pictogram::Globe:
        d.circle(12, 12, 9);
        // An ellipse 4 wide and 9 tall inside the 9-radius circle draws the globe's meridian.
        d.p.drawEllipse(QPointF(12, 12), 4, 9);
        d.line(3, 12, 21, 12);
        break;
    case Pictogram::Shop:
        d.poly({{3, 9}, {5, 4}, {19, 4}, {21, 9}}, true);
        d.p.drawArc(QRectF(3, 6.5, 6, 5), 180 * 16, 180 * 16);
        d.p.drawArc(QRectF(9, 6.5, 6, 5), 180 * 16, 180 * 16);
        d.p.drawArc(QRectF(15, 6.5, 6, 5), 180 * 16, 180 * 16);
        d.poly({{5, 12}, {5, 20}, {19, 20}, {19, 12}});
        break;
    case Pictogram::Tools:
        d.rect(3, 3, 7.5, 7.5);
        d.rect(13.5, 3, 7.5, 7.5);
        d.rect(3, 13.5, 7.5, 7.5);
        d.rect(13.5, 13.5, 7.5, 7.5);
        break;
    case Pictogram::Menu:
        d.line(5, 7, 19, 7);
        d.line(5, 12, 19, 12);
        d.line(5, 17, 19, 17);
        break;
    case Pictogram::Minimise:
        d.line(5, 16, 19, 16);
        break;
    case Pictogram::Close:
    case Pictogram::Exit:
        d.line(6, 6, 18, 18);
        d.line(18, 6, 6, 18);
        break;
    case Pictogram::Show:
        d.rect(3, 5, 18, 14);
        d.line(3, 9, 21, 9);
        break;
    case Pictogram::Hide:
        d.rect(3, 5, 18, 14);
        d.line(8, 14, 16, 14);
        break;
    case Pictogram::Book:
        d.poly({{12, 6}, {12, 20}});
        // The cover outline returns to its start point (12, 6) instead of passing closed, and the
        // first call draws the spine.
        d.poly({{12, 6}, {7, 4}, {3, 5}, {3, 19}, {7, 18}, {12, 20}, {17, 18}, {21, 19}, {21, 5}, {17, 4}, {12, 6}});
        break;
    }
}

}  // namespace

// Drawing fills the largest square centred in the box: a 100 × 40 box gives side 40, a 20-pixel
// offset from the centre each way and a scale of 40 / 24 ≈ 1.67.
void DrawPictogram(QPainter &painter, Pictogram pictogram, const QRectF &box, const QColor &colour)
{
    // save() and restore() keep the transform, pen, brush and render hints the caller had.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(box.width(), box.height());
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 24, side / 24);
    // The Pen is made after scaling so its default stroke width is read in grid units.
    Pen pen(painter, colour);
    draw(pen, pictogram);
    painter.restore();
}

}  // namespace kelvane
