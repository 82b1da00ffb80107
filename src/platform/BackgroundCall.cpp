/*
 * Runs a function on a QThread of its own and passes its result to done on the owner's thread. The
 * call object deletes itself after done, or stops and waits for the thread when its parent deletes
 * it first.
 */
#include "BackgroundCall.h"

#include "StopRequest.h"

#include <QThread>
#include <memory>

namespace kelvane {

void BackgroundCall::start(QObject *parent, std::function<QString()> work, std::function<void(const QString &)> done)
{
    // Both closures share the result: the thread writes it, and done reads it after the thread has
    // finished.
    auto result = std::make_shared<QString>();
    new BackgroundCall(
        parent, [result, work = std::move(work)] { *result = work(); },
        [result, done = std::move(done)] { done(*result); });
}

void BackgroundCall::startBytes(QObject *parent, std::function<QByteArray()> work,
                                std::function<void(const QByteArray &)> done)
{
    auto result = std::make_shared<QByteArray>();
    new BackgroundCall(
        parent, [result, work = std::move(work)] { *result = work(); },
        [result, done = std::move(done)] { done(*result); });
}

BackgroundCall::BackgroundCall(QObject *parent, std::function<void()> work, std::function<void()> done)
    : QObject(parent)
    , m_done(std::move(done))
{
    m_thread = QThread::create([work = std::move(work), token = m_stop.get_token()] {
        const StopTokenScope scope(token);
        work();
    });
    connect(m_thread, &QThread::finished, this, [this] {
        // done is moved out before deleteLater so that it stays alive while it runs, even if it
        // deletes the parent and this object with it.
        const auto done = std::move(m_done);
        deleteLater();
        done();
    });
    m_thread->start();
}

BackgroundCall::~BackgroundCall()
{
    // The thread has no parent, so it is stopped, waited for and deleted here.
    m_stop.request_stop();
    m_thread->wait();
    delete m_thread;
}

}  // namespace kelvane
