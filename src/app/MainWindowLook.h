#pragma once

#include "Pictograms.h"
#include "toolkit/PictureButton.h"

#include <QColor>
#include <QWidget>
#include <functional>

// How the main window looks: its colours and the painters of its picture buttons and panels.
namespace kelvane::look {

inline const QColor Accent{0xff, 0x5a, 0x36};
inline const QColor PanelTop{0x1d, 0x28, 0x38};
inline const QColor PanelBottom{0x24, 0x35, 0x4b};
inline const QColor PageBackground{0xf3, 0xf5, 0xf9};
inline const QColor Text{0x33, 0x3a, 0x45};
inline const QColor MutedText{0x8a, 0x94, 0xa6};

// The colour of the nth tile of a page, so neighbours differ.
QColor TileColour(int index);

PictureButton::Painter TilePainter(const QString &name, Pictogram pictogram, QColor colour);
PictureButton::Painter CategoryPainter(const QString &name, Pictogram pictogram);
PictureButton::Painter TitleButtonPainter(Pictogram pictogram, bool danger = false);
PictureButton::Painter PageSelectorPainter(int number);
PictureButton::Painter LogoPainter();
PictureButton::Painter HelpButtonPainter();

// A plain widget that paints itself: the side panel, the dividers, the bottom bar.
class PaintedPanel final : public QWidget {
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;
    PaintedPanel(const char *name, Painter painter, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter m_painter;
};

void PaintSidePanel(QPainter &painter, const QRectF &box);
void PaintDivider(QPainter &painter, const QRectF &box);
void PaintBottomBar(QPainter &painter, const QRectF &box);

// A 16 × 16 icon of the pictogram, for menus.
QIcon MenuIcon(Pictogram pictogram, QColor colour = Text);
// The program's own icon.
QIcon ProgramIcon();

}  // namespace kelvane::look
