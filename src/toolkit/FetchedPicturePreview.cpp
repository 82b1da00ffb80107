/*
 * A picture preview fed by a PictureFetch that it owns; a loaded image replaces whatever was
 * shown, and a failure only clears the box.
 */
#include "FetchedPicturePreview.h"

#include "PictureFetch.h"

#include <QPixmap>

namespace kelvane {

FetchedPicturePreview::FetchedPicturePreview(ToolWindow *window, QSize box, const char *name, int quietMilliseconds)
    : PicturePreview(box, name)
    , m_fetch(new PictureFetch(window, nullptr, {}, PictureForm::AsSent, quietMilliseconds))
{
    // The fetch goes with the box.
    m_fetch->setParent(this);
    connect(m_fetch, &PictureFetch::loaded, this, [this](const QImage &image) {
        clear();
        showImage(image);
    });
    connect(m_fetch, &PictureFetch::failed, this, [this] { clear(); });
}

void FetchedPicturePreview::setAddress(const QString &address)
{
    // A blank or whitespace-only address stops any pending fetch and clears the box instead of
    // requesting anything.
    if (address.trimmed().isEmpty()) {
        m_fetch->stop();
        clear();
        return;
    }
    m_fetch->request(address);
}

}  // namespace kelvane
