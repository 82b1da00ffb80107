#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace kelvane {

// The little pictures of the launcher's tiles, menus and windows, drawn as shapes so they stay crisp at any
// scale.
enum class Pictogram {
    Fullscreen,
    Carousel,
    Navigation,
    Layer,
    Snow,
    Layers,
    Bulb,
    Video,
    Anchor,
    Scroll,
    Css,
    Mobile,
    Coupon,
    Search,
    Gap,
    Clock,
    Cart,
    Chat,
    Hover,
    Float,
    TextScroll,
    ScrollBar,
    Top,
    Move,
    Forbidden,
    Picture,
    Share,
    Heart,
    Popup,
    Message,
    Background,
    More,
    Repair,
    Target,
    Preview,
    Swap,
    Upload,
    Download,
    Link,
    Star,
    Qr,
    Gift,
    Signboard,
    Home,
    Help,
    Globe,
    Shop,
    Tools,
    Menu,
    Minimise,
    Close,
    Show,
    Hide,
    Exit,
    Book,
    Code
};

// Draws the pictogram in colour inside the box (a square is best), strokes scaled to the box.
void DrawPictogram(QPainter &painter, Pictogram pictogram, const QRectF &box, const QColor &colour);

}  // namespace kelvane
