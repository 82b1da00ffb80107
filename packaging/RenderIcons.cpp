// Renders the program's SVG icon into the PNG sizes of the hicolor theme: OUT/<n>x<n>/apps/kelvane.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Exactly two arguments are taken, the SVG and the output folder; anything else prints the
    // usage and exits with 2, while read and write failures exit with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelvane-render-icons ICON.svg OUT\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The eight hicolor sizes; each gets its own <side>x<side>/apps folder, created with any
    // missing parents.
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(side);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared to transparent where the SVG draws
        // nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // With no target rectangle the whole SVG is scaled to the painter's device, here side by
        // side pixels.
        svg.render(&painter);
        // Painting is ended before save so the drawing is finished in the image.
        painter.end();
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/kelvane.png"), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
