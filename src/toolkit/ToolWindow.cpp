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

// The horizontal box layout, at any depth under layout, that holds widget itself.
QBoxLayout *rowHolding(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    if (auto *box = qobject_cast<QBoxLayout *>(layout);
        box && box->indexOf(widget) >= 0 &&
        (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft))
        return box;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QBoxLayout *found = rowHolding(item->layout(), widget))
            return found;
        if (item->widget() && item->widget()->layout() && item->widget() != widget) {
            if (QBoxLayout *found = rowHolding(item->widget()->layout(), widget))
                return found;
        }
    }
    return nullptr;
}

bool hasStretch(QBoxLayout *row)
{
    for (int i = 0; i < row->count(); ++i) {
        if (row->itemAt(i)->spacerItem())
            return true;
    }
    return false;
}

}  // namespace

ToolWindow::ToolWindow(const QString &caption, QSize size, OnClose onClose)
    : m_onClose(onClose)
    , m_givenSize(size)
{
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
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    form::ShowValuesWhole(this);
    connectEnterToMainButton();
    if (m_firstFocus)
        m_firstFocus->setFocus(Qt::OtherFocusReason);
}

void ToolWindow::setMainButton(QAbstractButton *button) { m_mainButton = button; }

void ToolWindow::connectEnterToMainButton()
{
    if (!m_mainButton) {
        QList<QAbstractButton *> generating;
        for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
            if (qobject_cast<QPushButton *>(button) && button->text().contains(QStringLiteral("生成")))
                generating.append(button);
        }
        if (generating.size() == 1)
            m_mainButton = generating.first();
    }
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
    if (!DeliverCode(generation.code(), success))
        return false;
    showGenerated(generation.code());
    return true;
}

void ToolWindow::showGenerated(const QString &code)
{
    m_lastCode = code;
    offerPreview();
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
        const QString name = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
        m_preview = new LivePreviewWindow(name, this);
        m_preview->showCode(m_lastCode);
    }
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
}

void ToolWindow::offerPreview()
{
    // The button joins the window's frame once there is code to look at; F5 works from the start.
    if (m_previewButton || !m_previewAction)
        return;
    auto *button = form::button("预览效果按钮", QStringLiteral("预览效果"));
    button->setToolTip(QStringLiteral("在店铺页面样式中查看刚生成的代码（F5）"));
    connect(button, &QPushButton::clicked, this, &ToolWindow::previewCode);
    m_previewButton = button;
    // Beside the main button when it stands in a row with room to spare (a stretch): the window keeps its size
    // and its rows and boxes stay where they are.
    if (QBoxLayout *row = m_mainButton ? rowHolding(layout(), m_mainButton) : nullptr; row && hasStretch(row)) {
        row->insertWidget(row->indexOf(m_mainButton), button);
    } else if (auto *box = qobject_cast<QBoxLayout *>(layout())) {
        box->addWidget(button, 0, Qt::AlignRight);
    } else if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
        grid->addWidget(button, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()), Qt::AlignRight);
    } else {
        button->setParent(this);
        button->adjustSize();
        button->move(width() - button->width() - 8, height() - button->height() - 8);
    }
    button->show();
}

}  // namespace kelvane
