/*
 * Draws every part of the launcher in code. Each painter function returns a lambda that
 * PictureButton calls with its box and current Look: Normal, Hover, Pressed or Disabled. The panel
 * painters fill PaintedPanel widgets. Category buttons and page selectors treat the Disabled look
 * as selected, because the main window disables the current one. Shared colours such as Accent,
 * MutedText and PageBackground also serve the main window for its backgrounds and labels. The two
 * icon functions render drawings at fixed sizes through PaintedIcon.
 */
#include "MainWindowLook.h"

#include "toolkit/PaintedIcon.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kelvane::look {
namespace {

using Look = PictureButton::Look;

// Changes the painter's font and pen as it draws, so later drawing on the same painter inherits
// them. Word wrapping is always added to the given alignment.
void drawText(QPainter &painter, const QRectF &box, const QString &text, int pixelSize, const QColor &colour,
              bool bold = false, int flags = Qt::AlignCenter)
{
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, flags | Qt::TextWordWrap, text);
}

}  // namespace

QColor TileColour(int index)
{
    static const QColor palette[] = {{0xff, 0x70, 0x43}, {0x42, 0x8b, 0xf5}, {0x20, 0xa6, 0x8f}, {0xa8, 0x55, 0xd6},
                                     {0xf5, 0x9e, 0x0b}, {0x5c, 0x6b, 0xc0}, {0xe9, 0x4b, 0x7f}, {0x4c, 0xaf, 0x50}};
    // Eight colours cycle by index, so index 8 takes the first colour again and index 9 the
    // second.
    return palette[index % std::size(palette)];
}

PictureButton::Painter TilePainter(const QString &name, Pictogram pictogram, QColor colour)
{
    return [name, pictogram, colour](QPainter &painter, const QRectF &box, Look look) {
        const bool disabled = look == Look::Disabled;
        // The card is inset one pixel so its 1-pixel border stays inside the box, and it drops one
        // pixel while pressed. A 100 by 100 tile gets a 98 by 98 card at (1, 1).
        const QRectF card = box.adjusted(1, 1, -1, -1).translated(look == Look::Pressed ? QPointF(0, 1) : QPointF());
        QColor background = Qt::white;
        QColor border(0xe3, 0xe7, 0xee);
        // Disabled tiles get a grey badge; hover and pressed replace the tile colour with a
        // lighter or darker shade of it.
        QColor badge = disabled ? QColor(0xc8, 0xcc, 0xd3) : colour;
        if (look == Look::Hover) {
            background = QColor(0xfb, 0xfc, 0xff);
            border = colour;
            badge = colour.lighter(110);
        } else if (look == Look::Pressed) {
            background = QColor(0xf0, 0xf3, 0xf8);
            border = colour.darker(110);
            badge = colour.darker(115);
        } else if (disabled) {
            background = QColor(0xfa, 0xfa, 0xfb);
        }
        painter.setPen(QPen(border, 1));
        painter.setBrush(background);
        painter.drawRoundedRect(card, 10, 10);

        // The badge centre sits 36 pixels below the card top, at (50, 37) on a 100-pixel tile. Its
        // radius grows by one pixel on hover, and the 26-pixel pictogram is centred on it.
        const QPointF centre(card.center().x(), card.top() + 36);
        const qreal radius = look == Look::Hover ? 23 : 22;
        painter.setPen(Qt::NoPen);
        painter.setBrush(badge);
        painter.drawEllipse(centre, radius, radius);
        DrawPictogram(painter, pictogram, QRectF(centre.x() - 13, centre.y() - 13, 26, 26), Qt::white);

        // The name wraps in a 34-pixel-high box under the badge, 4 pixels in from each side, and
        // is greyed on a disabled tile.
        drawText(painter, QRectF(card.left() + 4, card.top() + 62, card.width() - 8, 34), name, 12,
                 disabled ? QColor(0xa0, 0xa4, 0xab) : Text);
    };
}

PictureButton::Painter CategoryPainter(const QString &name, Pictogram pictogram)
{
    return [name, pictogram](QPainter &painter, const QRectF &box, Look look) {
        // The disabled button is the current category: it wears the selected look.
        const bool selected = look == Look::Disabled;
        QColor text(0xc9, 0xd3, 0xdf);
        if (selected) {
            // Selected: a left-to-right accent gradient, a 4-pixel white bar on the left edge and
            // bold white text.
            QLinearGradient fill(box.topLeft(), box.topRight());
            fill.setColorAt(0, Accent);
            fill.setColorAt(1, Accent.lighter(125));
            painter.fillRect(box, fill);
            painter.fillRect(QRectF(box.left(), box.top(), 4, box.height()), Qt::white);
            text = Qt::white;
        } else if (look == Look::Hover) {
            painter.fillRect(box, QColor(255, 255, 255, 22));
            text = Qt::white;
        } else if (look == Look::Pressed) {
            painter.fillRect(box, QColor(0, 0, 0, 40));
            text = Qt::white;
        }
        // The 16-pixel pictogram sits 18 pixels in, centred vertically, and the name starts 42
        // pixels in.
        DrawPictogram(painter, pictogram, QRectF(box.left() + 18, box.center().y() - 8, 16, 16), text);
        drawText(painter, QRectF(box.left() + 42, box.top(), box.width() - 44, box.height()), name, 13, text, selected,
                 Qt::AlignLeft | Qt::AlignVCenter);
    };
}

PictureButton::Painter TitleButtonPainter(Pictogram pictogram, bool danger)
{
    return [pictogram, danger](QPainter &painter, const QRectF &box, Look look) {
        QColor colour = MutedText;
        if (look == Look::Hover || look == Look::Pressed) {
            // On hover and press the rounded box is filled, red for the close button and a darker
            // shade while pressed. The glyph turns white on red, otherwise it uses Text.
            const QColor hoverFill = danger ? QColor(0xe8, 0x3b, 0x3b) : QColor(0xdd, 0xe2, 0xea);
            painter.setPen(Qt::NoPen);
            painter.setBrush(look == Look::Pressed ? hoverFill.darker(115) : hoverFill);
            painter.drawRoundedRect(box, 3, 3);
            colour = danger ? QColor(Qt::white) : Text;
        } else if (look == Look::Disabled) {
            colour = QColor(0xc8, 0xcc, 0xd3);
        }
        DrawPictogram(painter, pictogram, box.adjusted(1, 1, -1, -1), colour);
    };
}

PictureButton::Painter PageSelectorPainter(int number)
{
    return [number](QPainter &painter, const QRectF &box, Look look) {
        // The circle is inset one pixel so its 1.2-pixel ring stays inside the box.
        const QRectF circle = box.adjusted(1, 1, -1, -1);
        // Disabled is the page being shown.
        if (look == Look::Disabled) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Accent);
            painter.drawEllipse(circle);
            drawText(painter, box, QString::number(number), 11, Qt::white, true);
            return;
        }
        // Normal draws a grey ring and a muted number. Hover and pressed switch both to the accent
        // colour, and pressed adds a pale fill.
        const QColor ring = look == Look::Normal ? QColor(0xb8, 0xbf, 0xcb) : Accent;
        painter.setPen(QPen(ring, 1.2));
        painter.setBrush(look == Look::Pressed ? QColor(0xfd, 0xe3, 0xdc) : QColor(Qt::white));
        painter.drawEllipse(circle);
        drawText(painter, box, QString::number(number), 11, look == Look::Normal ? MutedText : Accent, true);
    };
}

PictureButton::Painter LogoPainter()
{
    return [](QPainter &painter, const QRectF &box, Look look) {
        // On the 127 by 114 logo area the 44-pixel badge is centred at (63.5, 42), and the two
        // name lines follow at 70 and 88 pixels from the top.
        const QPointF centre(box.center().x(), box.top() + 42);
        QLinearGradient badge(centre - QPointF(22, 22), centre + QPointF(22, 22));
        // Hover lightens the gradient's top-left end; pressed darkens its bottom-right end.
        badge.setColorAt(0, Accent.lighter(look == Look::Hover ? 120 : 110));
        badge.setColorAt(1, Accent.darker(look == Look::Pressed ? 125 : 110));
        painter.setPen(Qt::NoPen);
        painter.setBrush(badge);
        painter.drawRoundedRect(QRectF(centre.x() - 22, centre.y() - 22, 44, 44), 12, 12);
        drawText(painter, QRectF(centre.x() - 22, centre.y() - 22, 44, 44), QStringLiteral("K"), 28, Qt::white, true);
        drawText(painter, QRectF(box.left(), box.top() + 70, box.width(), 18), QStringLiteral("Kelvane"), 14, Qt::white,
                 true);
        drawText(painter, QRectF(box.left(), box.top() + 88, box.width(), 16), QStringLiteral("装修助手"), 12,
                 QColor(0xc9, 0xd3, 0xdf));
    };
}

PictureButton::Painter HelpButtonPainter()
{
    return [](QPainter &painter, const QRectF &box, Look look) {
        // Grey in the Normal look, white in every other look.
        DrawPictogram(painter, Pictogram::Help, box, look == Look::Normal ? QColor(0x9a, 0xa7, 0xb8) : Qt::white);
    };
}

PaintedPanel::PaintedPanel(const char *name, Painter painter, QWidget *parent)
    : QWidget(parent)
    , m_painter(std::move(painter))
{
    setObjectName(QString::fromUtf8(name));
}

void PaintedPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Antialiasing is on for every panel painter, and each painter receives the whole widget
    // rectangle.
    painter.setRenderHint(QPainter::Antialiasing);
    m_painter(painter, QRectF(rect()));
}

void PaintSidePanel(QPainter &painter, const QRectF &box)
{
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, PanelTop);
    fill.setColorAt(1, PanelBottom);
    painter.fillRect(box, fill);
    painter.setPen(QColor(255, 255, 255, 18));
    // A faint line at y 114.5 covers pixel row 114, the bottom of the logo area, where the main
    // window's category buttons begin.
    painter.drawLine(QPointF(box.left() + 14, 114.5), QPointF(box.right() - 14, 114.5));
}

void PaintDivider(QPainter &painter, const QRectF &box)
{
    painter.fillRect(box, PageBackground);
    painter.setPen(QColor(0xe1, 0xe5, 0xec));
    // The half-pixel offset puts the 1-pixel line exactly on the box's top pixel row instead of
    // spreading it over two rows.
    painter.drawLine(QPointF(box.left(), box.top() + 0.5), QPointF(box.right(), box.top() + 0.5));
}

void PaintBottomBar(QPainter &painter, const QRectF &box)
{
    painter.fillRect(box, Qt::white);
    painter.setPen(QColor(0xe1, 0xe5, 0xec));
    painter.drawLine(QPointF(box.left(), box.top() + 0.5), QPointF(box.right(), box.top() + 0.5));
}

QIcon MenuIcon(Pictogram pictogram, QColor colour)
{
    // Menu icons are drawn at 16 and 32 pixels.
    return PaintedIcon([pictogram, colour](QPainter &painter, const QRectF &box) {
        DrawPictogram(painter, pictogram, box, colour);
    },
                       {QSize(16, 16), QSize(32, 32)});
}

QIcon ProgramIcon()
{
    // One icon for the whole program, drawn at the sizes the desktop asks for when it asks.
    return PaintedIcon(
        [](QPainter &painter, const QRectF &box) {
            // Draws in the largest square at the box's top-left, and the corner radius and letter
            // size scale with its side. A 32-pixel icon gets a 7.68-pixel radius and a 19-pixel
            // letter, the int of 19.84.
            const qreal side = std::min(box.width(), box.height());
            const QRectF square(box.topLeft(), QSizeF(side, side));
            QLinearGradient badge(square.topLeft(), square.bottomRight());
            badge.setColorAt(0, Accent.lighter(110));
            badge.setColorAt(1, Accent.darker(110));
            painter.setPen(Qt::NoPen);
            painter.setBrush(badge);
            painter.drawRoundedRect(square, side * 0.24, side * 0.24);
            drawText(painter, square, QStringLiteral("K"), int(side * 0.62), Qt::white, true);
        },
        {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128),
         QSize(256, 256)});
}

}  // namespace kelvane::look
