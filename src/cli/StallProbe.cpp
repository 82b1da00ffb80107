/*
 * Samples the event loop with a precise 5 ms timer. Each beat records the time since the previous
 * one, keeping the longest gap and counting those over StallMilliseconds.
 */
#include "StallProbe.h"

#include <algorithm>

namespace kelvane {

void StallProbe::start()
{
    m_heartbeat.setInterval(5);
    m_heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_heartbeat, &QTimer::timeout, this, &StallProbe::beat);
    m_sinceLastBeat.start();
    m_heartbeat.start();
}

void StallProbe::stop()
{
    // Calling stop before start, or a second time, does nothing.
    if (!m_heartbeat.isActive())
        return;
    beat();
    m_heartbeat.stop();
}

void StallProbe::beat()
{
    const qint64 gap = m_sinceLastBeat.restart();
    m_longest = std::max(m_longest, gap);
    if (gap > StallMilliseconds)
        ++m_stalls;
}

}  // namespace kelvane
