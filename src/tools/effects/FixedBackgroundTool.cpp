/*
 * A window built from the fixed-background input table: one captioned address box, generate and
 * clear buttons, notes and the preview button. Generating reads the form's values in row order and
 * presents the result with the navigation-settings paste message.
 */
#include "FixedBackgroundTool.h"

#include "FixedBackgroundCode.h"
#include "toolkit/Form.h"
#include "toolkit/SuccessMessages.h"

#include <QGroupBox>
#include <QPushButton>

namespace kelvane {

FixedBackgroundTool::FixedBackgroundTool()
    : ToolWindow(QStringLiteral("生成天猫淘宝固定背景代码"), {455, 153})
    , m_inputs(fixed_background::Inputs)
{
    auto *generate = form::button("生成固定背景代码按钮1", QStringLiteral("生成并复制代码"));
    auto *clear = form::button("生成固定背景清空代码按钮2", QStringLiteral("清空代码"));

    auto *layout = new QVBoxLayout(this);
    // Row 0 is the table's only row, the picture address.
    layout->addLayout(form::row({m_inputs.captioned(0), generate, clear}));
    // The preview button beside the notes, under the buttons: the address box keeps the width of the first row.
    layout->addLayout(form::row(
        {form::notes(QStringLiteral("使用必读"), {QStringLiteral("①装修-样式管理-背景设置-页面设置-显示去掉勾选"),
                                                  QStringLiteral("②将代码复制到：导航-编辑-显示设置"),
                                                  QStringLiteral("（首页、自定义页面、宝贝列表均能显示！）")}),
         form::column({form::Item::stretch(), previewButton()})}));

    connect(generate, &QPushButton::clicked, this,
            [this] { present(fixed_background::Fill(m_inputs.values()), success::PasteIntoNavigationSettings); });
    connect(clear, &QPushButton::clicked, this, [this] { m_inputs.clear(); });
    // Focus starts in the first row's box.
    setFirstFocus(m_inputs.first());
}

}  // namespace kelvane
