#pragma once

#include "DriverOptions.h"
#include "StallProbe.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace kelvane {

class FixedColorChooser;
class RecordingBrowser;
class RecordingClipboard;
class RecordingMessages;

// Opens one window offscreen, runs the steps on it as a user would, and reports what the program did.
class Driver final : public QObject {
public:
    explicit Driver(DriverOptions options);

    // The exit status: 0 when the steps ran, 2 for an unknown window or control or a bad argument
    // (with the reason in error()).
    int run();
    const QString &error() const { return m_error; }
    QJsonObject report() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installServices();
    bool openWindow();
    // Runs the steps still to come in order. With a modal window: only while they name its controls.
    void runSteps(QWidget *modal);
    bool runStep(const DriverStep &step);
    bool namesControlIn(QWidget *window, const DriverStep &step) const;
    void keepModalOpen(QWidget *modal);
    // The end of the run as the report sees it: focus and end noted, then the window closed as a user
    // would close it, so that what it does on closing lands in the report too.
    void takeReport();
    void settle();
    // Runs the event loop for a few milliseconds.
    void turnEventLoop();
    void waitForStartup();
    void waitWhileBusy();
    static bool anyToolBusy();
    // The step acts on or reads a control that no open window has.
    bool namesAbsentControl(const DriverStep &step) const;
    // Turns the event loop until the step's control is there, or no window works any more and a moment passed.
    void awaitControl(const DriverStep &step);
    // Until every browser box has loaded the page it was sent to (or the run's timeout).
    void waitForPages();
    QList<QWidget *> searchWindows() const;
    // The open window named by its object name or, for one that has none, its caption.
    QWidget *openWindowNamed(const QString &name) const;
    void sampleWatched();

    DriverOptions m_options;
    size_t m_nextStep = 0;
    bool m_failed = false;
    QString m_error;
    QJsonValue m_focus;
    bool m_reportTaken = false;
    RecordingMessages *m_messages = nullptr;
    RecordingClipboard *m_clipboard = nullptr;
    RecordingBrowser *m_browser = nullptr;
    FixedColorChooser *m_colors = nullptr;

    QPointer<QWidget> m_window;
    QString m_caption;
    QStringList m_openedWindows;
    QJsonObject m_dumps;
    // Controls under --watch: every text each showed, in order, sampled between two events of the UI thread.
    struct Watch {
        QString name;
        QPointer<QObject> control;
        QStringList shown;
    };
    QList<Watch> m_watches;
    std::optional<int> m_ended;
    std::optional<int> m_endedBySteps;
    StallProbe m_stallProbe;
};

}  // namespace kelvane
