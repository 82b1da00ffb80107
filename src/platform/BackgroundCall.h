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
    ~BackgroundCall() override;

private:
    BackgroundCall(QObject *parent, std::function<QString()> work, std::function<void(const QString &)> done);

    std::stop_source m_stop;
    QThread *m_thread = nullptr;
    QString m_result;
    std::function<void(const QString &)> m_done;
};

}  // namespace kelvane
