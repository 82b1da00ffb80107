#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <stop_token>

class QThread;

namespace kelvane {

// One piece of work (a fetch, as a rule) on a thread of its own, whose result comes back to the UI thread, so
// that a slow server never holds a window. The call belongs to its parent: when the parent goes first, the
// work's HTTP transfers end at once, the thread is waited for and the result is dropped.
class BackgroundCall final : public QObject {
    Q_OBJECT

public:
    static void start(QObject *parent, std::function<QString()> work, std::function<void(const QString &)> done);
    // The same for work that gives bytes (a picture, say).
    static void startBytes(QObject *parent, std::function<QByteArray()> work,
                           std::function<void(const QByteArray &)> done);
    ~BackgroundCall() override;

private:
    // work runs on the thread and keeps its result; done hands it over on the UI thread.
    BackgroundCall(QObject *parent, std::function<void()> work, std::function<void()> done);

    std::stop_source m_stop;
    QThread *m_thread = nullptr;
    std::function<void()> m_done;
};

}  // namespace kelvane
