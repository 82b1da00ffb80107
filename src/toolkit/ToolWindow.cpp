/*
 * Base of the tool windows. The constructor adds the F5 preview and Escape close actions. The
 * first show focuses the first input and wires Enter in the line boxes to the main button.
 * present() either shows a failed check or delivers the code, then keeps that code for the preview
 * window. setBusy counts the activities that overlap. The preview button is placed in the layout
 * just before the window first becomes visible, next to the main button when one is found.
 */
#include "ToolWindow.h"

#include "Form.h"
#include "Inputs.h"
#include "LivePreviewWindow.h"
#include "platform/AppHooks.h"
#include "platform/Delivery.h"
#include "platform/Services.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QGridLayout>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

namespace kelvane {
namespace {

// The box layout, at any depth under layout, that holds widget itself and runs in the given direction.
QBoxLayout *boxHolding(QLayout *layout, QWidget *widget, Qt::Orientation orientation)
{
    // Widgets with no layout give nothing to search.
    if (!layout)
        return nullptr;
    // A box that directly holds the widget settles the search at this level.
    if (auto *box = qobject_cast<QBoxLayout *>(layout); box && box->indexOf(widget) >= 0) {
        const bool horizontal =
            box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
        // The holding box runs the wrong way, so nothing is found here; the box's children need no
        // search, because the widget sits in the box itself.
        return horizontal == (orientation == Qt::Horizontal) ? box : nullptr;
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QBoxLayout *found = boxHolding(item->layout(), widget, orientation))
            return found;
        // The search also goes into the layouts of child widgets, but not into the widget being
        // sought.
        if (item->widget() && item->widget()->layout() && item->widget() != widget) {
            if (QBoxLayout *found = boxHolding(item->widget()->layout(), widget, orientation))
                return found;
        }
    }
    return nullptr;
}

}  // namespace

ToolWindow::ToolWindow(const QString &caption, QSize size, OnClose onClose)
    : m_onClose(onClose)
    , m_givenSize(size)
{
    // Closing deletes the window, so the destructor, and with it ShowMainWindow, runs on every
    // accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    resize(size);
    ApplySkin(this);

    auto *preview = new QAction(QStringLiteral("预览效果"), this);
    preview->setObjectName(QStringLiteral("预览效果动作"));
    preview->setShortcut(Qt::Key_F5);
    addAction(preview);
    connect(preview, &QAction::triggered, this, &ToolWindow::previewCode);
    m_previewAction = preview;

    // A list, menu or dialog open inside the window takes its Escape first.
    auto *closeWindow = new QAction(QStringLiteral("关闭窗口"), this);
    closeWindow->setObjectName(QStringLiteral("关闭窗口动作"));
    closeWindow->setShortcut(Qt::Key_Escape);
    addAction(closeWindow);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
}

void ToolWindow::withoutPreview()
{
    // With the action gone, previewButton() returns null and placePreviewButton() places nothing.
    delete m_previewAction;
    m_previewAction = nullptr;
}

ToolWindow::~ToolWindow()
{
    if (m_onClose == OnClose::ShowMainWindow)
        ShowMainWindow();
}

void ToolWindow::setBusy(bool busy)
{
    const bool wasBusy = isBusy();
    // An unmatched false is held at zero. For true, true, false the count is 1, so the window
    // stays busy; busyChanged is emitted only when the window turns busy or idle.
    m_busyCount = std::max(0, m_busyCount + (busy ? 1 : -1));
    if (wasBusy == isBusy())
        return;
    // The arrow with an hourglass: the window waits for something and still answers.
    if (isBusy())
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    Q_EMIT busyChanged(isBusy());
}

void ToolWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later shows, such as after a minimise, redo none of this.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    form::ShowValuesWhole(this);
    // This is done at the first show, so the boxes and buttons that the subclass's constructor
    // built are all found.
    connectEnterToMainButton();
    if (m_firstFocus)
        m_firstFocus->setFocus(Qt::OtherFocusReason);
}

void ToolWindow::setMainButton(QAbstractButton *button) { m_mainButton = button; }

void ToolWindow::findMainButton()
{
    if (!m_mainButton) {
        QList<QAbstractButton *> generating;
        for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
            if (qobject_cast<QPushButton *>(button) && button->text().contains(QStringLiteral("生成")))
                generating.append(button);
        }
        // With none or several generating buttons there is no main button, and Enter clicks
        // nothing.
        if (generating.size() == 1)
            m_mainButton = generating.first();
    }
}

void ToolWindow::connectEnterToMainButton()
{
    findMainButton();
    if (!m_mainButton)
        return;
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        // An editable list box keeps Enter for choosing what was typed.
        if (qobject_cast<QComboBox *>(box->parentWidget()))
            continue;
        connect(box, &QLineEdit::returnPressed, this, [this] {
            // A busy or hidden button cannot be clicked by hand either.
            if (m_mainButton && m_mainButton->isEnabled() && m_mainButton->isVisibleTo(this))
                m_mainButton->click();
        });
    }
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    // closing is emitted only for a close that the base handler or an override left accepted.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closing();
}

void ToolWindow::showFailure(const FailedCheck &failed)
{
    // failed.focus is an objectName; an empty one means there is no input to show.
    QWidget *input = failed.focus.isEmpty() ? nullptr : findChild<QWidget *>(failed.focus);
    // Reveals the input before the message, for checks that want it in view while the message is
    // read.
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
    // Code that did not reach the clipboard does not become the preview's code.
    if (!DeliverCode(generation.code(), success))
        return false;
    showGenerated(generation.code());
    return true;
}

void ToolWindow::showGenerated(const QString &code)
{
    m_lastCode = code;
    placePreviewButton();
    if (m_previewButton)
        m_previewButton->setEnabled(true);
    // An open preview window reloads with the new code.
    if (m_preview)
        m_preview->showCode(m_lastCode);
}

LivePreviewWindow *ToolWindow::preview() const { return m_preview; }

void ToolWindow::previewCode()
{
    if (m_lastCode.isEmpty()) {
        Services::messages().show(
            {QStringLiteral("请先生成代码，再预览效果！"), QStringLiteral("提示！"), MessageIcon::Exclamation});
        return;
    }
    if (!m_preview) {
        // The preview window is named after this window, or after its class when the window has no
        // objectName.
        const QString name = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
        // The preview window is made once and kept; the QPointer becomes null if it is destroyed,
        // and it is then made again.
        m_preview = new LivePreviewWindow(name, this);
        m_preview->showCode(m_lastCode);
    }
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
}

QPushButton *ToolWindow::previewButton()
{
    if (!m_previewAction)
        return nullptr;
    if (!m_previewButton) {
        m_previewButton = form::button("预览效果按钮", QStringLiteral("预览效果"));
        m_previewButton->setToolTip(QStringLiteral("在店铺页面样式中查看生成的代码（F5）"));
        // A button made after a generation starts out enabled.
        m_previewButton->setEnabled(!m_lastCode.isEmpty());
        connect(m_previewButton, &QPushButton::clicked, this, &ToolWindow::previewCode);
    }
    return m_previewButton;
}

void ToolWindow::setVisible(bool visible)
{
    // Before the first layout: the window opens with the button where it stays.
    if (visible)
        placePreviewButton();
    QWidget::setVisible(visible);
}

void ToolWindow::placePreviewButton()
{
    QPushButton *button = previewButton();
    // Placed already, by the window or before.
    if (!button || button->parentWidget())
        return;
    findMainButton();
    // In the main button's row, before it.
    if (QBoxLayout *row = m_mainButton ? boxHolding(layout(), m_mainButton, Qt::Horizontal) : nullptr) {
        // The button is inserted at the main button's index, which pushes the main button one
        // place to the right.
        row->insertWidget(row->indexOf(m_mainButton), button);
        return;
    }
    // In a column: on the line of the button under the main one (a column of buttons), sharing its width; else on
    // the main button's own line, which keeps the larger part.
    if (QBoxLayout *column = m_mainButton ? boxHolding(layout(), m_mainButton, Qt::Vertical) : nullptr) {
        const int below = column->indexOf(m_mainButton) + 1;
        QWidget *next = below < column->count() ? column->itemAt(below)->widget() : nullptr;
        if (qobject_cast<QPushButton *>(next)) {
            // Only the layout item is deleted; the next button stays a child of the window and
            // goes into the new row.
            delete column->takeAt(below);
            column->insertLayout(below, form::row({button, next}));
        } else {
            const int at = below - 1;
            // The main button's item is taken out, and the button is put back into a row after the
            // preview button.
            delete column->takeAt(at);
            QHBoxLayout *line = form::row({button, m_mainButton.data()});
            // The main button gets the stretch and the preview button keeps its own width.
            line->setStretch(1, 1);
            column->insertLayout(at, line);
        }
        return;
    }
    // Else a row of its own under everything.
    if (auto *box = qobject_cast<QBoxLayout *>(layout())) {
        box->addWidget(button, 0, Qt::AlignRight);
    } else if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
        // A new bottom row spans every column, or one column when the grid has none.
        grid->addWidget(button, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()), Qt::AlignRight);
    } else {
        button->setParent(this);
        button->adjustSize();
        // Without a layout, the button sits 8 px from the bottom-right corner of the window's
        // current size.
        button->move(width() - button->width() - 8, height() - button->height() - 8);
    }
}

}  // namespace kelvane
