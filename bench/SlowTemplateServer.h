#pragma once

#include <QSemaphore>
#include <QString>
#include <QThread>

// A template server on 127.0.0.1 that answers every request with the built-in pack's file after a delay, on a
// thread of its own so that the window under measure shares nothing with it.
class SlowTemplateServer final : public QThread {
public:
    explicit SlowTemplateServer(int delayMs);
    ~SlowTemplateServer() override;

    // The server's base address, for the TemplateServer setting; empty when it could not listen.
    QString address() const { return m_address; }

protected:
    void run() override;

private:
    int m_delayMs;
    QString m_address;
    QSemaphore m_ready;
};
