#include "BackgroundCall.h"

#include "StopRequest.h"

#include <QThread>

namespace kelvane {

void BackgroundCall::start(QObject *parent, std::function<QString()> work, std::function<void(const QString &)> done)
{
    new BackgroundCall(parent, std::move(work), std::move(done));
}

BackgroundCall::BackgroundCall(QObject *parent, std::function<QString()> work,
                               std::function<void(const QString &)> done)
    : QObject(parent)
    , m_done(std::move(done))
{
    m_thread = QThread::create([this, work = std::move(work), token = m_stop.get_token()] {
        const StopTokenScope scope(token);
        m_result = work();
    });
    connect(m_thread, &QThread::finished, this, [this] {
        const QString result = std::move(m_result);
        const auto done = std::move(m_done);
        deleteLater();
        done(result);
    });
    m_thread->start();
}

BackgroundCall::~BackgroundCall()
{
    m_stop.request_stop();
    m_thread->wait();
    delete m_thread;
}

}  // namespace kelvane
