/*
 * The full-screen window holds the shared size rows with a footer tick box added to their first
 * row, an HTML box, and generate and clear buttons. Choosing an edition and ticking the footer
 * keep each other in step. The footer is disabled on the basic edition, and a Tmall footer locks
 * the width at 1920 until the edition or the tick changes. Generate copies the size, the tick and
 * the content into FullScreenInputs and passes full_screen::Generate to TemplateRun.
 */
#include "FullScreenCodeTool.h"

#include "FullScreenCode.h"
#include "platform/Services.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/TemplateRun.h"
#include "toolkit/Inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {
namespace {

const Message fullScreenCodeCopied{QStringLiteral("生成代码并复制成功！快CTRL+V粘贴到店铺吧！")};

}  // namespace

FullScreenCodeTool::FullScreenCodeTool()
    : ToolWindow(QStringLiteral("天猫淘宝通用全屏代码"), {620, 381})
    , m_footer(form::check(full_screen::FooterBox, QStringLiteral("页尾全屏")))
    , m_content(form::codeBox(full_screen::ContentBox))
{
    AttachHintLabel(m_content, "代码内容放这里透明标签", QStringLiteral("请输入代码内容"));
    // Double-clicking empties the code box, as the tooltip below tells the user.
    DoubleClickClears(m_content);
    m_content->setToolTip(QStringLiteral("双击清空！"));
    auto *generate = form::button("点击生成按钮1", QStringLiteral("点击生成并复制"));
    m_generate = generate;
    m_templates = new TemplateRun(this);
    auto *clear = form::button("清除代码按钮2", QStringLiteral("清空代码"));

    // Column 4 lies past the four columns that FullWidthRows fills, so the tick box sits at the
    // end of the edition and width row.
    m_size.layout()->addWidget(m_footer, 0, 4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_size.layout());
    layout->addWidget(form::group(QStringLiteral("全屏内容放这里↓（HTML代码）"), form::column({m_content})), 1);
    layout->addLayout(form::row(
        {form::notes(QStringLiteral("使用说明"), {QStringLiteral("此全屏代码不支持店招全屏和淘宝二级页面全屏！")}),
         form::Item::stretch(), generate, clear}));

    // QComboBox::activated fires only when the user makes a choice, not when code sets the current
    // item.
    connect(m_size.edition(), &QComboBox::activated, this, &FullScreenCodeTool::editionChosen);
    connect(m_footer, &QCheckBox::clicked, this, &FullScreenCodeTool::footerClicked);
    connect(generate, &QPushButton::clicked, this, &FullScreenCodeTool::generate);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_size.width(), m_size.height(), m_content}); });
    setFirstFocus(m_size.width());
}

void FullScreenCodeTool::editionChosen()
{
    const ShopEdition edition = ShopEditionFromText(m_size.edition()->currentText());
    m_footer->setEnabled(edition != ShopEdition::Basic);
    // On Tmall the width is left as it is, so a width locked to 1920 by a ticked footer stays
    // locked.
    if (edition == ShopEdition::Tmall)
        return;
    // setChecked does not emit QCheckBox::clicked, so unticking here does not run footerClicked;
    // the lines below unlock the width instead.
    if (edition == ShopEdition::Basic)
        m_footer->setChecked(false);
    // Undoes any 1920 lock left by a Tmall footer; the width is cleared even when the user typed
    // it by hand.
    m_size.width()->setEnabled(true);
    m_size.width()->clear();
}

void FullScreenCodeTool::footerClicked(bool ticked)
{
    // Unticking, on any edition, frees and empties the width and puts the cursor there for a new
    // value.
    if (!ticked) {
        m_size.width()->setEnabled(true);
        m_size.width()->clear();
        m_size.width()->setFocus(Qt::OtherFocusReason);
        return;
    }
    switch (ShopEditionFromText(m_size.edition()->currentText())) {
    case ShopEdition::Tmall:
        // The Tmall footer is always the full 1920.
        m_size.width()->setText(QStringLiteral("1920"));
        m_size.width()->setEnabled(false);
        break;
    case ShopEdition::Professional:
        // The professional footer leaves the width editable and only warns that the shop must
        // switch to the second system template.
        Services::messages().show(
            {QStringLiteral("专业版页尾全屏需要用系统第二套模板\r\n\r\n在模板管理里面切换，第二套系统模板哦~"),
             QStringLiteral("专业版页尾全屏使用重要提示！！！"), MessageIcon::Exclamation});
        break;
    case ShopEdition::Basic:
        break;
    }
}

void FullScreenCodeTool::generate()
{
    const full_screen::FullScreenInputs inputs{m_size.size(), m_footer->isChecked(), m_content->toPlainText()};
    m_templates->generate(
        m_generate, [inputs](const TemplateFetcher &fetch) { return full_screen::Generate(inputs, fetch); }, fullScreenCodeCopied);
}

}  // namespace kelvane
