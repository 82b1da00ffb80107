#include "FixedBackgroundTool.h"

#include "FixedBackgroundCode.h"
#include "core/SuccessMessages.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {

FixedBackgroundTool::FixedBackgroundTool()
    : ToolWindow(QStringLiteral("生成天猫淘宝固定背景代码"), {455, 153})
    , m_template(fixed_background::Template())
{
    m_address = form::edit(fixed_background::AddressBox);
    auto *generate = form::button("生成固定背景代码按钮1", QStringLiteral("生成并复制代码"));
    auto *clear = form::button("生成固定背景清空代码按钮2", QStringLiteral("清空代码"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form::row({form::label(QStringLiteral("固定背景图片地址")), m_address, generate, clear}));
    layout->addWidget(
        form::notes(QStringLiteral("使用必读"), {QStringLiteral("①装修-样式管理-背景设置-页面设置-显示去掉勾选"),
                                                 QStringLiteral("②将代码复制到：导航-编辑-显示设置"),
                                                 QStringLiteral("（首页、自定义页面、宝贝列表均能显示！）")}));

    connect(generate, &QPushButton::clicked, this, &FixedBackgroundTool::generate);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_address}); });
    setFirstFocus(m_address);
}

void FixedBackgroundTool::generate()
{
    present(fixed_background::Fill(m_template, m_address->text()), success::PasteIntoNavigationSettings);
    m_template.restore();
}

}  // namespace kelvane
