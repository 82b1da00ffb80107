#pragma once

#include "platform/ColorChooser.h"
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
    const QStringList &history() const { return m_history; }
    bool wasSet() const { return !m_history.isEmpty(); }
    // What another program left on the clipboard before this one ran; not part of the history.
    void holdFromBefore(const QString &text) { m_text = text; }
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

// The colour dialog answering as told: a colour, or a cancel when none is set.
class FixedColorChooser final : public ColorChooser {
public:
    void setAnswer(std::optional<QColor> answer) { m_answer = std::move(answer); }
    std::optional<QColor> choose(const QColor &initial, const QString &title) override;
    const QStringList &titles() const { return m_titles; }
    // The colour each dialog started from.
    const QList<QColor> &initialColors() const { return m_initial; }

private:
    std::optional<QColor> m_answer;
    QStringList m_titles;
    QList<QColor> m_initial;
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
    FixedColorChooser *colors;
};

// Installs the recording services; the data folder is dataDir, the desktop dataDir/desktop.
RecordingDesktop InstallRecordingDesktop(const QString &dataDir);

}  // namespace kelvane
