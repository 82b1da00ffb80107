/*
 * Tests BackgroundRun on a small tool window. Work passed to start runs off the UI thread, while
 * context.post and ask reach the UI thread in order. The window stays busy, with the run's trigger
 * disabled, until its runs end. Closing or deleting the window cuts pauses, questions and writes
 * short. Results cross threads through shared_ptr-held values, atomic where the worker writes
 * them.
 */
#include "support/TestMain.h"
#include "toolkit/BackgroundRun.h"

#include "toolkit/Form.h"
#include "toolkit/ToolWindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>

using namespace kelvane;

namespace {

// A tool window with a trigger button and a label, for runs to work on.
class RunWindow final : public ToolWindow {
public:
    // The run is tied to the trigger button, which the tests find disabled while that run is under
    // way.
    RunWindow()
        : ToolWindow(QStringLiteral("后台"), {300, 120}, OnClose::LeaveMainWindow)
    {
        trigger = form::button("开始按钮", QStringLiteral("开始"));
        label = form::label(QStringLiteral("原文"), "状态标签");
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(form::row({trigger, label}));
        run = new BackgroundRun(this, trigger);
    }

    QPushButton *trigger;
    QLabel *label;
    BackgroundRun *run;
};

}  // namespace

class BackgroundRunTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test ends only when no run thread is left, so every test starts with none from an
    // earlier one.
    void cleanup() { QTRY_COMPARE(BackgroundRun::threadsUnderWay(), 0); }

    void effectsHappenOnTheUiThreadInTheOrderPosted()
    {
        RunWindow window;
        auto seen = std::make_shared<QList<int>>();
        auto offThread = std::make_shared<std::atomic_bool>(false);
        QObject *uiThread = QThread::currentThread();
        QVERIFY(window.run->start([seen, offThread, uiThread](RunContext &context) {
            // The same flag is set if the work runs on the UI thread or if an effect runs off it;
            // the 200 effects also test the order.
            if (QThread::currentThread() == uiThread)
                *offThread = true;
            for (int i = 0; i < 200; ++i) {
                context.post([seen, offThread, uiThread, i] {
                    if (QThread::currentThread() != uiThread)
                        *offThread = true;
                    seen->append(i);
                });
            }
        }));
        // Checked right after start, before the event loop turns, so busy and disabled are set
        // synchronously.
        QVERIFY(window.isBusy());
        QVERIFY(!window.trigger->isEnabled());
        // QTRY_VERIFY spins the event loop, which runs the posted effects.
        QTRY_VERIFY(!window.isBusy());
        QVERIFY(window.trigger->isEnabled());
        QCOMPARE(seen->size(), 200);
        for (int i = 0; i < 200; ++i)
            QCOMPARE(seen->at(i), i);
        QVERIFY(!*offThread);
    }

    // Two activities of one window: it stays busy until the last has ended, and says so once each way.
    void busyUntilTheLastOfSeveralRunsEnds()
    {
        RunWindow window;
        // A second run on the same window, tied to the label; it loops until released or asked to
        // stop.
        auto *second = new BackgroundRun(&window, window.label);
        QSignalSpy changes(&window, &ToolWindow::busyChanged);
        auto release = std::make_shared<std::atomic_bool>(false);
        QVERIFY(second->start([release](RunContext &context) {
            while (!*release && !context.stopRequested())
                QThread::msleep(5);
        }));
        QVERIFY(window.run->start([](RunContext &) {}));
        QTRY_VERIFY(!window.run->isRunning());
        // The first run has ended and its trigger is enabled again, but the second run keeps the
        // window busy.
        QVERIFY(window.isBusy());
        QVERIFY(window.trigger->isEnabled());
        *release = true;
        QTRY_VERIFY(!window.isBusy());
        // There are two runs, yet only one change each way: true when the first run started, false
        // when the last ended.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
    }

    void askReadsAControlAfterTheEffectsBeforeIt()
    {
        RunWindow window;
        auto answer = std::make_shared<QString>();
        QLabel *label = window.label;
        window.run->start([label, answer](RunContext &context) {
            // The post is queued before the ask, so the ask reads the new text; value_or turns an
            // empty answer into 无.
            context.post([label] { label->setText(QStringLiteral("新文")); });
            *answer = context.ask<QString>([label] { return label->text(); }).value_or(QStringLiteral("无"));
        });
        QTRY_VERIFY(!window.isBusy());
        QCOMPARE(*answer, QString("新文"));
    }

    void aSecondStartIsRefusedWhileARunIsUnderWay()
    {
        auto *window = new RunWindow;  // deletes itself when closed
        auto runs = std::make_shared<std::atomic_int>(0);
        auto work = [runs](RunContext &context) {
            ++*runs;
            context.pause(60000);
        };
        QVERIFY(window->run->start(work));
        // The refused start does not run the work, so the counter stays at 1.
        QVERIFY(!window->run->start(work));
        QVERIFY(window->run->isRunning());
        window->close();
        // QTRY waits five seconds by default, far less than the 60000 ms pause, so this passes
        // only if the close cut the pause short.
        QTRY_COMPARE(BackgroundRun::threadsUnderWay(), 0);
        QCOMPARE(runs->load(), 1);
    }

    // Closing the window stops the run: pauses and questions end, and neither a write nor an effect follows.
    void closingTheWindowStopsTheRun()
    {
        auto *window = new RunWindow;
        window->show();
        QPointer<RunWindow> alive(window);
        auto asked = std::make_shared<std::atomic_bool>(false);
        auto answered = std::make_shared<std::atomic_bool>(true);
        auto wrote = std::make_shared<std::atomic_bool>(false);
        auto effectRan = std::make_shared<std::atomic_bool>(false);
        // asked starts false and must end true, which proves the work got past the pause rather
        // than stopping before it.
        auto pausedThrough = std::make_shared<std::atomic_bool>(true);
        QLabel *label = window->label;
        window->run->start([=](RunContext &context) {
            *pausedThrough = context.pause(60000);
            *asked = true;
            *answered = context.ask<QString>([label] { return label->text(); }).has_value();
            *wrote = context.guarded([] { return true; });
            context.post([effectRan] { *effectRan = true; });
        });
        QVERIFY(window->isBusy());
        window->close();
        QVERIFY(!window->isBusy());
        QTRY_VERIFY(alive.isNull());
        QTRY_COMPARE(BackgroundRun::threadsUnderWay(), 0);
        // Delivers any effect posted late, so effectRan stays false only if no effect ran at all.
        QCoreApplication::processEvents();
        QVERIFY(*asked);
        QVERIFY(!*pausedThrough);
        QVERIFY(!*answered);
        QVERIFY(!*wrote);
        QVERIFY(!*effectRan);
    }

    // A write under way when the window closes is finished before the close returns, never cut short and
    // never followed by another.
    void theCloseWaitsForAWriteUnderWay()
    {
        auto *window = new RunWindow;
        auto started = std::make_shared<std::atomic_bool>(false);
        auto finished = std::make_shared<std::atomic_bool>(false);
        auto secondWrite = std::make_shared<std::atomic_bool>(false);
        window->run->start([=](RunContext &context) {
            context.guarded([&] {
                *started = true;
                QThread::msleep(200);
                *finished = true;
                return true;
            });
            *secondWrite = context.guarded([] { return true; });
        });
        QTRY_VERIFY(*started);
        window->close();
        // Checked as soon as close returns: the 200 ms write has already finished, so close waited
        // for it.
        QVERIFY(*finished);
        QTRY_COMPARE(BackgroundRun::threadsUnderWay(), 0);
        // A guarded call made after the stop reports false.
        QVERIFY(!*secondWrite);
    }

    void destroyingTheWindowStopsTheRun()
    {
        auto *window = new RunWindow;
        auto pausedThrough = std::make_shared<std::atomic_bool>(true);
        window->run->start([pausedThrough](RunContext &context) { *pausedThrough = context.pause(60000); });
        // Deleting the window without closing it also stops the run, ending the pause with false.
        delete window;
        QTRY_COMPARE(BackgroundRun::threadsUnderWay(), 0);
        QVERIFY(!*pausedThrough);
    }
};

KELVANE_TEST_MAIN(BackgroundRunTest)
#include "BackgroundRunTest.moc"
