/*
 * Builds a one-box window that wraps each image tag of pasted slice code in a link. It does this
 * through a CodeRewriteRun, which runs slice_repairs::AddSliceLinks on the box text with the
 * LinksAdded message and targets the same box. A label beside the buttons tells the user that a
 * double click clears the box. The event filter on the box viewport shows that label while the
 * mouse is over a non-empty box and hides it when the mouse leaves.
 */
#include "SliceLinkTool.h"

#include "SliceRepairs.h"
#include "toolkit/CodeRewrite.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {

SliceLinkTool::SliceLinkTool()
    : ToolWindow(QStringLiteral("切片批量添加链接"), {380, 230})
{
    m_code = form::codeBox(slice_repairs::SliceLinkBox);
    m_hoverHint = form::label(QString(), "标签1");
    m_hoverHint->hide();
    auto *run = form::button("切片加链接按钮1", QStringLiteral("点击批量添加"));
    auto *clear = form::button("切片加链接清空按钮", QStringLiteral("清空代码"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("切片代码放这里↓\r\n"), "滚动内容1"));
    layout->addWidget(m_code, 1);
    layout->addLayout(form::row({m_hoverHint, form::Item::stretch(), run, clear}));

    // The hint follows the mouse over the box; the window never grabs the mouse for it.
    m_code->viewport()->setMouseTracking(true);
    // Mouse tracking lets MouseMove reach the filter without a pressed button. Without it, a hint
    // hidden by a double-click clear would stay hidden while the pointer stays inside, even after
    // new text is pasted.
    m_code->viewport()->installEventFilter(this);
    // A double-click clear leaves the box empty, and the filter shows the hint only over a
    // non-empty box. So the hint is hidden here and comes back on the next move over new text.
    DoubleClickClears(m_code, true, [this] { m_hoverHint->hide(); });

    m_rewrite = new CodeRewriteRun(
        this, run, m_code, [this](const Generation &result, const Message &success) { present(result, success); });
    connect(run, &QPushButton::clicked, this, &SliceLinkTool::run);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_code}); });
    setFirstFocus(m_code);
}

bool SliceLinkTool::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_code->viewport()) {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Enter || type == QEvent::MouseMove) && !m_code->document()->isEmpty()) {
            m_hoverHint->setText(QStringLiteral("双击可清空"));
            m_hoverHint->show();
        } else if (type == QEvent::Leave) {
            m_hoverHint->hide();
        }
    }
    // Returning the base class's result lets every event still reach the viewport; the filter only
    // watches.
    return ToolWindow::eventFilter(watched, event);
}

void SliceLinkTool::run()
{
    m_rewrite->start({m_code}, [](const QStringList &codes) {
        return RewriteInBox(slice_repairs::AddSliceLinks(codes.at(0)), slice_repairs::LinksAdded);
    });
}

}  // namespace kelvane
