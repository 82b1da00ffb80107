#pragma once

#include <QLabel>

namespace kelvane {

// A small picture beside an address box: what the address shows, so that a seller can tell a long data:
// address apart at a glance. data: addresses (SVG or any built-in image format), local files and the template
// pack's own pictures are shown; other online addresses are not fetched for a preview.
class PicturePreview : public QLabel {
    Q_OBJECT

public:
    PicturePreview(QSize box, const char *name);

    void showAddress(const QString &address);
    // The picture the bytes hold, fitted into the box; nothing when they hold none.
    void showBytes(const QByteArray &bytes);
    // The picture, fitted into the box.
    void showImage(const QImage &image);

private:
    QSize m_box;
    QString m_address;
};

}  // namespace kelvane
