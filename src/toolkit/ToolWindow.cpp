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
    // One call per activity beginning (true) or ending (false): several may run at once, and the window stays
    // busy until the last has ended. The count rides on the window as a property.
    static const char countProperty[] = "kelvaneBusyCount";
    const int count = std::max(0, property(countProperty).toInt() + (busy ? 1 : -1));
    setProperty(countProperty, count);
    if (m_busy == (count > 0))
        return;
    m_busy = count > 0;
    Q_EMIT busyChanged(m_busy);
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
