#pragma once

#include "PicturePreview.h"

#include <QTimer>

namespace kelvane {

// A picture box that shows the picture at an online address, fetched through the Http service once typing
// has paused, on a thread of its own so that typing never waits. Only the latest address counts: an answer
// for an address typed over is dropped, and an address that gives no picture (or no answer) clears the box.
class FetchedPicturePreview final : public PicturePreview {
    Q_OBJECT

public:
    // pause: how long the address must stay unchanged before it is fetched.
    FetchedPicturePreview(QSize box, const char *name, int pauseMilliseconds = 300);

    void setAddress(const QString &address);

Q_SIGNALS:
    // True from the first change until the latest address has been shown: a window counts as busy meanwhile.
    void activeChanged(bool active);

private:
    void fetchLatest();
    void updateActive();

    QTimer m_pause;
    QString m_latest;
    quint64 m_typed = 0;  // counts the addresses given, so a late answer can tell it is stale
    int m_inFlight = 0;
    bool m_active = false;
};

}  // namespace kelvane
