#include "ShortLinks.h"

#include "MovedCode.h"
#include "platform/Http.h"
#include "platform/Services.h"
#include "platform/StopRequest.h"

#include <QMutex>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

namespace kelvane::short_links {

QStringList Shorten(const QStringList &addresses, const QString &endpoint, const Started &started)
{
    const int count = int(addresses.size());
    // One slot per address, each written by one thread only.
    std::vector<QString> links(static_cast<std::size_t>(count));
    QMutex next;
    int taken = 0;
    // The requests stop with the run of the thread that asked for them.
    const std::stop_token stop = CurrentStopToken();
    const auto work = [&] {
        const StopTokenScope scope(stop);
        for (;;) {
            int index;
            {
                // Numbers are handed out and announced together, so the announcements come in order.
                QMutexLocker lock(&next);
                if (taken == count || stop.stop_requested())
                    return;
                index = taken++;
                if (started)
                    started(index + 1, count);
            }
            const HttpResult answer =
                Services::http().request(endpoint, "POST", moved_code::ShortLinkRequest(addresses.at(index)));
            if (answer.ok)
                links[std::size_t(index)] = moved_code::ShortLinkInAnswer(QString::fromUtf8(answer.body));
        }
    };
    std::vector<std::unique_ptr<QThread>> workers;
    for (int i = 0; i < std::min(AtOnce, count); ++i) {
        workers.emplace_back(QThread::create(work));
        workers.back()->start();
    }
    for (const std::unique_ptr<QThread> &worker : workers)
        worker->wait();
    return QStringList(links.begin(), links.end());
}

}  // namespace kelvane::short_links
