/*
 * Builds the full-width header window: one captioned address row, generate and clear buttons, and
 * three usage notes. Generate passes the row values to signboard_full_screen::Fill and hands the
 * result to present, together with the shared navigation-settings success message. Clear empties
 * the form.
 */
#include "SignboardFullScreenTool.h"

#include "SignboardFullScreenCode.h"
#include "toolkit/Form.h"
#include "toolkit/SuccessMessages.h"

#include <QGroupBox>
#include <QPushButton>

namespace kelvane {

SignboardFullScreenTool::SignboardFullScreenTool()
    : ToolWindow(QStringLiteral("基础版店招全屏代码生成（不支持详情页）"), {368, 167})
    , m_inputs(signboard_full_screen::Inputs)
{
    auto *generate = form::button("生成店招全屏按钮3", QStringLiteral("生成并复制"));
    auto *clear = form::button("清空店招全屏按钮1", QStringLiteral("清空重写"));

    auto *layout = new QVBoxLayout(this);
    // Slightly closer rows than the style's keep the three notes inside the window's given height.
    layout->setSpacing(5);
    // Index 0 is the only row, the background image address.
    layout->addLayout(m_inputs.captioned(0));
    layout->addLayout(form::row({form::Item::stretch(), generate, clear}));
    layout->addWidget(
        form::notes(QStringLiteral("使用必读"), {QStringLiteral("①装修页面左边→页头→显示去掉勾选"),
                                                 QStringLiteral("②将代码复制到：导航→编辑→显示设置"),
                                                 QStringLiteral("③制作160高度的页头，填补导航下10像素.")}));

    connect(generate, &QPushButton::clicked, this,
            [this] { present(signboard_full_screen::Fill(m_inputs.values()), success::PasteIntoNavigationSettings); });
    // Clearing leaves the focus where it was.
    connect(clear, &QPushButton::clicked, this, [this] { m_inputs.clear(); });
    setFirstFocus(m_inputs.first());
}

}  // namespace kelvane
