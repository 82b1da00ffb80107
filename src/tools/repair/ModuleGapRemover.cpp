/*
 * Builds a window with width, height, two gap boxes and a content box. A click snapshots all five
 * into ModuleGapInputs and has a TemplateRun call RemoveModuleGaps with its fetcher. The outcome
 * is presented with the paste-into-shop message. The run button is kept in m_generate for
 * TemplateRun and is also set as the main button.
 */
#include "ModuleGapRemover.h"

#include "GapRepairs.h"
#include "toolkit/SuccessMessages.h"
#include "toolkit/TemplateRun.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {

ModuleGapRemover::ModuleGapRemover()
    : ToolWindow(QStringLiteral("天猫淘宝消除模块间隙（不能消除系统模块、基础版导航下10像素）"), {515, 364})
{
    using namespace gap_repairs;
    m_width = form::edit(ModuleWidthBox);
    m_height = form::edit(ModuleHeightBox);
    // The gaps start at "0" because RemoveModuleGaps refuses an empty gap as negative, while "0"
    // passes.
    m_topGap = form::edit(ModuleTopGapBox, QStringLiteral("0"));
    m_bottomGap = form::edit(ModuleBottomGapBox, QStringLiteral("0"));
    m_content = form::codeBox(ModuleContentBox);
    auto *run = form::button("点击生成按钮1", QStringLiteral("点击消除间隙并复制"));
    m_generate = run;
    m_templates = new TemplateRun(this);
    auto *clear = form::button("清除代码按钮2", QStringLiteral("清空代码"));
    auto *notes = form::notes(QStringLiteral("使用说明"), {QStringLiteral("填写间隙的大小，不用消除间隙默认为0！")});
    notes->setObjectName(QStringLiteral("分组框4"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form::row({form::label(QStringLiteral("宽度")), m_width, form::label(QStringLiteral("px")),
                                 form::label(QStringLiteral("高度")), m_height, form::label(QStringLiteral("px"))}));
    layout->addLayout(
        form::row({form::label(QStringLiteral("消除上间隙")), m_topGap, form::label(QStringLiteral("px")),
                   form::label(QStringLiteral("下间隙")), m_bottomGap, form::label(QStringLiteral("px"))}));
    layout->addWidget(form::label(QStringLiteral("模块内容放这里↓（HTML代码）")));
    layout->addWidget(m_content, 1);
    layout->addLayout(form::row({notes, form::column({run, clear})}));

    setMainButton(run);
    connect(run, &QPushButton::clicked, this, &ModuleGapRemover::run);
    connect(clear, &QPushButton::clicked, this, &ModuleGapRemover::clear);
    setFirstFocus(m_width);
}

void ModuleGapRemover::run()
{
    // The five values are copied into the lambda, so the generation works on the texts as they
    // were at the click and touches no widget.
    const gap_repairs::ModuleGapInputs inputs{m_width->text(), m_height->text(), m_topGap->text(), m_bottomGap->text(),
                                              m_content->toPlainText()};
    m_templates->generate(
        m_generate,
        [inputs](const TemplateFetcher &fetch) { return gap_repairs::RemoveModuleGaps(inputs, fetch); },
        success::CodeGeneratedPasteIntoShop);
}

void ModuleGapRemover::clear()
{
    // The gaps go back to "0" rather than to empty, which the gap check would refuse. The other
    // three boxes are emptied.
    SetInputText(m_topGap, QStringLiteral("0"));
    SetInputText(m_bottomGap, QStringLiteral("0"));
    ClearInputs({m_width, m_height, m_content});
}

}  // namespace kelvane
