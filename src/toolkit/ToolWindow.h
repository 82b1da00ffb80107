#pragma once

#include "core/Generation.h"
#include "core/Message.h"

#include <QPointer>
#include <QAbstractButton>
#include <QWidget>

class QAction;
class QPushButton;

namespace kelvane {

// The frame every tool window shares: caption and initial size, the skin at creation, the first focus when
// first shown, Escape to close and Enter to generate, and on destruction ShowMainWindow() for the tools that
// return to the main window.
class LivePreviewWindow;

class ToolWindow : public QWidget {
    Q_OBJECT

public:
    enum class OnClose { ShowMainWindow, LeaveMainWindow };

    ToolWindow(const QString &caption, QSize size, OnClose onClose = OnClose::ShowMainWindow);
    ~ToolWindow() override;

    // The size the window opens at and keeps.
    QSize givenSize() const { return m_givenSize; }

    // True while background work of the window runs; the driver's --wait waits for it to end.
    bool isBusy() const { return m_busyCount > 0; }

    // One call per activity beginning (true) or ending (false): several may run at once (a generation and
    // picture loads), and the window stays busy, with the busy cursor, until the last has ended.
    void setBusy(bool busy);

    // "预览效果" (F5): the code the window generated last, in a shop-like page; it reloads with each new code.
    void previewCode();
    LivePreviewWindow *preview() const;

    // The end of every generate handler: a failed check is shown and its input focused; code goes to the
    // clipboard with the success message. True when the code reached the clipboard.
    bool present(const Generation &generation, const Message &success);

    // The button that Enter in any one-line box of the window clicks. A generator's button whose caption speaks
    // of generating ("点击生成并复制", "生成并复制") is found by itself when the window has exactly one; a window
    // sets another, or chooses one among several, here.
    void setMainButton(QAbstractButton *button);
    QAbstractButton *mainButton() const { return m_mainButton; }

    // Code the window made and hands out in its own way (several pieces, a window of copy buttons): it becomes
    // what "预览效果" shows, as present() does for code that goes straight to the clipboard.
    void showGenerated(const QString &code);

Q_SIGNALS:
    void busyChanged(bool busy);
    // The window accepted a close and is about to go; background runs stop here, before it is destroyed.
    void closing();

protected:
    void setFirstFocus(QWidget *input) { m_firstFocus = input; }
    // For windows whose results are no shop code (links, downloads, checks): no "预览效果" action, key or button.
    void withoutPreview();

    // The "预览效果" button (null in a window without preview). It stands in the window from the start, disabled
    // until there is code to look at, so that the first generation moves nothing. A window that has a better
    // place for it than beside its main button puts it there while it builds its layout.
    QPushButton *previewButton();

    void setVisible(bool visible) override;

    void showFailure(const FailedCheck &failed);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void placePreviewButton();
    // The button set as main, or else the window's one generating button.
    void findMainButton();
    void connectEnterToMainButton();

    OnClose m_onClose;
    QSize m_givenSize;
    QPointer<QWidget> m_firstFocus;
    bool m_shownOnce = false;
    int m_busyCount = 0;
    QString m_lastCode;
    QPointer<LivePreviewWindow> m_preview;
    QPointer<QPushButton> m_previewButton;
    QAction *m_previewAction = nullptr;
    QPointer<QAbstractButton> m_mainButton;
};

}  // namespace kelvane
