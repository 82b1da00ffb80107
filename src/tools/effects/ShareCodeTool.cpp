#include "ShareCodeTool.h"

#include "ShareCode.h"
#include "core/SuccessMessages.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {

ShareCodeTool::ShareCodeTool()
    : ToolWindow(QStringLiteral("淘宝分享代码生成"), {322, 205})
    , m_template(share_code::Template())
{
    m_width = form::edit(share_code::WidthBox);
    m_height = form::edit(share_code::HeightBox);
    m_picture = form::edit(share_code::PictureBox);
    m_address = form::edit(share_code::AddressBox);
    m_text = form::edit(share_code::TextBox, QStringLiteral("很喜欢这个宝贝，超赞的！"));
    auto *generate = form::button("点击生成分享代码按钮", QStringLiteral("点击生成并复制"));
    auto *clear = form::button("清空分享代码按钮", QStringLiteral("清空代码"));

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("按钮宽度"), form::row({m_width, form::label(QStringLiteral("px"))}));
    fields->addRow(QStringLiteral("按钮高度"), form::row({m_height, form::label(QStringLiteral("px"))}));
    fields->addRow(QStringLiteral("分享按钮图片"), m_picture);
    fields->addRow(QStringLiteral("分享地址"), m_address);
    fields->addRow(QStringLiteral("分享文案"), m_text);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(
        form::row({form::label(QStringLiteral("此功能仅限淘宝！")), form::Item::stretch(), generate, clear}));

    connect(generate, &QPushButton::clicked, this, &ShareCodeTool::generate);
    connect(clear, &QPushButton::clicked, this, [this] {
        ClearInputs({m_width, m_height, m_picture, m_address, m_text});
    });
    setFirstFocus(m_width);
}

void ShareCodeTool::generate()
{
    const share_code::ShareInputs inputs{m_width->text(), m_height->text(), m_picture->text(), m_address->text(),
                                         m_text->text()};
    present(share_code::Fill(m_template, inputs), success::Generated);
    m_template.restore();
}

}  // namespace kelvane
