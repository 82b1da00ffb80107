#include "FetchedPicturePreview.h"

#include "platform/BackgroundCall.h"
#include "platform/Services.h"

namespace kelvane {

FetchedPicturePreview::FetchedPicturePreview(QSize box, const char *name, int pauseMilliseconds)
    : PicturePreview(box, name)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &FetchedPicturePreview::fetchLatest);
}

void FetchedPicturePreview::setAddress(const QString &address)
{
    m_latest = address.trimmed();
    ++m_typed;
    if (m_latest.isEmpty()) {
        m_pause.stop();
        clear();
    } else {
        m_pause.start();
    }
    updateActive();
}

void FetchedPicturePreview::fetchLatest()
{
    const QString address = m_latest;
    const quint64 typed = m_typed;
    ++m_inFlight;
    BackgroundCall::startBytes(
        this, [address] { return Services::http().get(address); },
        [this, typed](const QByteArray &bytes) {
            --m_inFlight;
            if (typed == m_typed) {
                clear();
                showBytes(bytes);
            }
            updateActive();
        });
    updateActive();
}

void FetchedPicturePreview::updateActive()
{
    const bool active = m_pause.isActive() || m_inFlight > 0;
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged(active);
}

}  // namespace kelvane
