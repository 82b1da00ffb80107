/*
 * Builds a window whose one code box is run through RemoveSliceGaps on a click, through a
 * CodeRewriteRun. The result is handed to RewriteInBox with the slice-gaps message. Clearing
 * empties the box.
 */
#include "SliceGapRemover.h"

#include "GapRepairs.h"
#include "toolkit/CodeRewrite.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {

SliceGapRemover::SliceGapRemover()
    : ToolWindow(QStringLiteral("消除切片空隙、错位"), {453, 313})
{
    // The box bears SliceContentBox, the name RemoveSliceGaps gives when the content is empty, so
    // its refusal points here.
    m_content = form::codeBox(gap_repairs::SliceContentBox);
    auto *run = form::button("消除切片空隙按钮1", QStringLiteral("点击消除切片空隙"));
    auto *clear = form::button("消除切片空隙按钮2", QStringLiteral("清空代码"));
    auto *notes = form::notes(QStringLiteral("使用说明"), {QStringLiteral("此工具可解决切片空隙、白条、错位")});
    notes->setObjectName(QStringLiteral("分组框4"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("切片内容放这里↓（HTML代码）"), "标签3"));
    layout->addWidget(m_content, 1);
    layout->addLayout(form::row({notes, form::column({run, clear})}));

    m_rewrite = new CodeRewriteRun(
        this, run, m_content, [this](const Generation &result, const Message &success) { present(result, success); });
    connect(run, &QPushButton::clicked, this, &SliceGapRemover::run);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_content}); });
    setFirstFocus(m_content);
}

void SliceGapRemover::run()
{
    m_rewrite->start({m_content}, [](const QStringList &codes) {
        // Each click rewrites the box's current text, so clicking twice adds the image style and
        // the cell alignment twice.
        return RewriteInBox(gap_repairs::RemoveSliceGaps(codes.at(0)), gap_repairs::SliceGapsRemoved);
    });
}

}  // namespace kelvane
