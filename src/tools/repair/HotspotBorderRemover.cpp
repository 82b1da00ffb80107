/*
 * Builds a window with one code box. On a click, the box's code goes through RemoveHotspotBorders
 * and its result is handed to RewriteInBox with the borders-removed message. The clear button only
 * empties the box.
 */
#include "HotspotBorderRemover.h"

#include "GapRepairs.h"
#include "toolkit/CodeRewrite.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {

HotspotBorderRemover::HotspotBorderRemover()
    : ToolWindow(QStringLiteral("消除热点边框"), {435, 339})
{
    // The box bears the name that RemoveHotspotBorders reports when the content is empty, so the
    // empty-input check points at this box.
    m_content = form::codeBox(gap_repairs::HotspotContentBox);
    auto *run = form::button("点击去热点边框", QStringLiteral("点击去边框并复制"));
    auto *clear = form::button("清除热点代码按钮1", QStringLiteral("清空代码"));
    auto *notes = form::notes(QStringLiteral("使用说明"), {QStringLiteral("如果热点链接冲突或者失效时"),
                                                           QStringLiteral("改下MAP名称即可（字母+数字）")});
    notes->setObjectName(QStringLiteral("分组框4"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("热点的内容放这里↓(HTML代码)"), "全屏内容2"));
    layout->addWidget(m_content, 1);
    layout->addLayout(form::row({notes, form::column({run, clear})}));

    m_rewrite = new CodeRewriteRun(
        this, run, m_content, [this](const Generation &result, const Message &success) { present(result, success); });
    connect(run, &QPushButton::clicked, this, &HotspotBorderRemover::run);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_content}); });
    setFirstFocus(m_content);
}

void HotspotBorderRemover::run()
{
    m_rewrite->start({m_content}, [](const QStringList &codes) {
        // "<area shape=rect>" becomes "<area style=\"outline:none;\" shape=rect>", and a second
        // click adds the style again.
        return RewriteInBox(gap_repairs::RemoveHotspotBorders(codes.at(0)), gap_repairs::HotspotBordersRemoved);
    });
}

}  // namespace kelvane
