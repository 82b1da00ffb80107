/*
 * Builds a window where a description and a height go in and come out wrapped 790 pixels wide,
 * with the paragraphs turned into divisions. The template is made once, and each click hands a
 * CodeRewriteRun a snapshot of it and of the height. The outcome reaches the user through present.
 */
#include "DescriptionGapRemover.h"

#include "GapRepairs.h"
#include "core/Settings.h"
#include "toolkit/CodeRewrite.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"
#include "toolkit/SuccessMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace kelvane {

DescriptionGapRemover::DescriptionGapRemover()
    : ToolWindow(QStringLiteral("消除描述空隙（天猫）"), {441, 295}, OnClose::LeaveMainWindow)
    , m_template(gap_repairs::DescriptionTemplate(QUrl(ProgramSettings().text(setting::SiteHomeUrl).trimmed()).host()))
{
    m_height = form::edit("高度编辑框");
    m_content = form::codeBox("描述内容编辑框", QStringLiteral("请输入描述代码内容"));
    auto *run = form::button("点击生成按钮1", QStringLiteral("点击消除间隙并复制"));
    auto *clear = form::button("清除代码按钮2", QStringLiteral("清空代码"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form::row(
        {form::label(QStringLiteral("描述高度")), m_height, form::label(QStringLiteral("px")), form::Item::stretch()}));
    layout->addWidget(m_content, 1);
    layout->addLayout(form::row({form::Item::stretch(), run, clear}));

    m_rewrite = new CodeRewriteRun(
        this, run, m_content, [this](const Generation &result, const Message &success) { present(result, success); });
    connect(run, &QPushButton::clicked, this, &DescriptionGapRemover::run);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_height, m_content}); });
}

void DescriptionGapRemover::run()
{
    // Copies of the template and of the height typed at the click go into the lambda, so the
    // rewrite reads no widget.
    m_rewrite->start({m_content},
                     [descriptionTemplate = m_template, height = m_height->text()](const QStringList &codes) {
                         const QString rewritten = gap_repairs::ParagraphsToDivisions(codes.at(0));
                         return Rewrite{rewritten, gap_repairs::WrapDescription(descriptionTemplate, height, rewritten),
                                        success::CodeGeneratedPasteIntoShop};
                     });
}

}  // namespace kelvane
