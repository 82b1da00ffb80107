#include "PicturePreview.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

namespace kelvane {
namespace {

// The bytes a data: address carries (percent-encoded or base64), or nothing when it is no data: address.
QByteArray dataAddressBytes(const QString &address)
{
    if (!address.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return {};
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    const QString header = address.mid(5, comma - 5);
    const QByteArray payload = address.mid(comma + 1).toUtf8();
    return header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive) ? QByteArray::fromBase64(payload)
                                                                          : QByteArray::fromPercentEncoding(payload);
}

}  // namespace

PicturePreview::PicturePreview(QSize box, const char *name)
    : m_box(box)
{
    setObjectName(QString::fromUtf8(name));
    setFixedSize(box);
    setAlignment(Qt::AlignCenter);
    // The arrows are white on a dark translucent plate: a mid grey shows both.
    setStyleSheet(QStringLiteral("background: #9aa1ab; border: 1px solid #d4d9e2;"));
}

void PicturePreview::showAddress(const QString &address)
{
    m_address = address.trimmed();
    clear();
    if (m_address.isEmpty())
        return;
    const QByteArray carried = dataAddressBytes(m_address);
    if (!carried.isEmpty()) {
        showBytes(carried);
        return;
    }
    const QUrl url(m_address);
    const QString scheme = url.scheme().toLower();
    // Online pictures are not fetched for a preview (a slow server must not hold the window up); the pack's own
    // pictures are built into the program and shown from there.
    QString path = url.isLocalFile() ? url.toLocalFile() : m_address;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        const qsizetype pack = url.path().indexOf(QLatin1String("/ruanjian/"));
        if (pack < 0)
            return;
        path = QStringLiteral(":/templates") + url.path().mid(pack);
    } else if (scheme == QLatin1String("qrc")) {
        path = QLatin1Char(':') + url.path();
    }
    QFile file(path);
    if (file.size() < 4 * 1024 * 1024 && file.open(QIODevice::ReadOnly))
        showBytes(file.readAll());
}

void PicturePreview::showBytes(const QByteArray &bytes)
{
    const QSize room = m_box - QSize(2, 2);
    QPixmap picture;
    if (bytes.contains("<svg")) {
        QSvgRenderer svg(bytes);
        if (svg.isValid()) {
            QSize size = svg.defaultSize();
            size.scale(room, Qt::KeepAspectRatio);
            picture = QPixmap(size);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            svg.render(&painter);
        }
        setPixmap(picture);
        return;
    }
    showImage(QImage::fromData(bytes));
}

void PicturePreview::showImage(const QImage &image)
{
    const QSize room = m_box - QSize(2, 2);
    QPixmap picture = QPixmap::fromImage(image);
    if (!picture.isNull() && (picture.width() > room.width() || picture.height() > room.height()))
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(picture);
}

}  // namespace kelvane
