#include "ToolWindow.h"

#include "Inputs.h"
#include "platform/AppHooks.h"
#include "platform/Delivery.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <algorithm>

namespace kelvane {

ToolWindow::ToolWindow(const QString &caption, QSize size, OnClose onClose)
    : m_onClose(onClose)
    , m_givenSize(size)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    resize(size);
    ApplySkin(this);
}

ToolWindow::~ToolWindow()
{
    if (m_onClose == OnClose::ShowMainWindow)
        ShowMainWindow();
}

void ToolWindow::setBusy(bool busy)
{
    const bool wasBusy = isBusy();
    m_busyCount = std::max(0, m_busyCount + (busy ? 1 : -1));
    if (wasBusy != isBusy())
        Q_EMIT busyChanged(isBusy());
}

void ToolWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce && m_firstFocus) {
        m_shownOnce = true;
        m_firstFocus->setFocus(Qt::OtherFocusReason);
    }
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closing();
}

void ToolWindow::showFailure(const FailedCheck &failed)
{
    QWidget *input = failed.focus.isEmpty() ? nullptr : findChild<QWidget *>(failed.focus);
    if (input && failed.revealBeforeMessage)
        RevealControl(input);
    Services::messages().show(failed.message);
    if (!input)
        return;
    // An input on a page that is not open cannot take the focus.
    RevealControl(input);
    if (failed.clearInput)
        ClearInput(input);
    input->setFocus(Qt::OtherFocusReason);
}

bool ToolWindow::present(const Generation &generation, const Message &success)
{
    if (!generation.succeeded()) {
        showFailure(generation.failure());
        return false;
    }
    return DeliverCode(generation.code(), success);
}

}  // namespace kelvane
