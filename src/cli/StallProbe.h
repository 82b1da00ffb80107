#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kelvane {

// How long the window's event loop went without turning: a heartbeat on the UI thread notes the gap between
// two of its beats, so a handler that blocks for three seconds shows as one gap of three seconds.
class StallProbe final : public QObject {
public:
    // Gaps longer than this count as stalls: a user feels a window that does not answer for longer.
    static constexpr qint64 StallMilliseconds = 100;

    void start();
    // Ends the measurement; the gap up to now counts too.
    void stop();

    qint64 longestMilliseconds() const { return m_longest; }
    int stalls() const { return m_stalls; }

private:
    void beat();

    QTimer m_heartbeat;
    QElapsedTimer m_sinceLastBeat;
    qint64 m_longest = 0;
    int m_stalls = 0;
};

}  // namespace kelvane
