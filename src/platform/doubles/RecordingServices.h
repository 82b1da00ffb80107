#pragma once

#include "platform/Services.h"

#include <QList>
#include <QSize>
#include <QStringList>
#include <deque>
#include <functional>

// Services that record what the program did and answer as told: the driver's and the tests' stand-ins for
// the user's desktop.
namespace kelvane {

class RecordingMessages final : public Messages {
public:
    // Answers for the question boxes, in order; a box with no answer left gets OK (or Yes).
    void queueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    MessageAnswer show(const Message &message) override;

    const QList<Message> &shown() const { return m_shown; }
    // Called after a box is recorded, before it answers (the driver uses it to stop at a message).
    std::function<void(const Message &)> onShow;

private:
    std::deque<MessageAnswer> m_answers;
    QList<Message> m_shown;
};

class RecordingClipboard final : public Clipboard {
public:
    void setText(const QString &text) override;
    QString text() const override { return m_text; }
    // Text another program put there: the clipboard holds it, the history of what this program set does not.
    void holdFromElsewhere(const QString &text) { m_text = text; }
    const QStringList &history() const { return m_history; }
    bool wasSet() const { return !m_history.isEmpty(); }
    // A clipboard that another program holds: writes do not arrive.
    void setRefusesWrites(bool refuses) { m_refusesWrites = refuses; }

private:
    QString m_text;
    QStringList m_history;
    bool m_refusesWrites = false;
};

class RecordingBrowser final : public Browser {
public:
    void open(const QString &addressOrFile) override { m_opened.append(addressOrFile); }
    const QStringList &opened() const { return m_opened; }

private:
    QStringList m_opened;
};

class FixedFolders final : public Folders {
public:
    FixedFolders(QString desktop, QString data);
    QString desktop() const override { return m_desktop; }
    QString data() const override;
    // The folder picker's answer; an empty one means the user cancelled.
    void setPickAnswer(const QString &folder) { m_pickAnswer = folder; }
    QString pick(const QString &title) override;
    const QStringList &pickTitles() const { return m_pickTitles; }

private:
    QString m_desktop;
    QString m_data;
    QString m_pickAnswer;
    QStringList m_pickTitles;
};

class FakeSystem final : public System {
public:
    bool offline = false;
    QStringList running;
    QString own = QStringLiteral("kelvane");
    QSize screen{1920, 1080};

    bool isOffline() const override { return offline; }
    QStringList runningExecutableNames() const override { return running; }
    QString ownExecutableName() const override { return own; }
    QSize screenSize() const override { return screen; }
};

// The recording desktop as a whole: every service above installed, with pointers to read what happened.
struct RecordingDesktop {
    RecordingMessages *messages;
    RecordingClipboard *clipboard;
    RecordingBrowser *browser;
    FixedFolders *folders;
};

// Installs the recording services; the data folder is dataDir, the desktop dataDir/desktop.
RecordingDesktop InstallRecordingDesktop(const QString &dataDir);

}  // namespace kelvane
