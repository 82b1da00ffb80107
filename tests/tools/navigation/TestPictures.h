#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace kelvane::testing {

// A PNG of the given size in pixels, its left half see-through when asked, for the loopback picture server.
inline QByteArray PngPicture(int width, int height, QColor colour = QColor(0x3a, 0x7b, 0xd5), bool halfClear = false)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    if (halfClear) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2; ++x)
                image.setPixelColor(x, y, Qt::transparent);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG that does not compress: every pixel its own colour, about four bytes a pixel.
inline QByteArray NoisyPngPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace kelvane::testing
