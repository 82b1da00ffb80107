#include "ShareCodeTool.h"

#include "ShareCode.h"
#include "toolkit/Form.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace kelvane {
namespace {

// What the user reads once the code is on the clipboard.
const Message shareCodeCopied{QStringLiteral("生成并复制成功！")};

}  // namespace

ShareCodeTool::ShareCodeTool()
    : ToolWindow(QStringLiteral("淘宝分享代码生成"), {322, 205})
    , m_inputs(share_code::Inputs)
{
    auto *generate = form::button("点击生成分享代码按钮", QStringLiteral("点击生成并复制"));
    auto *clear = form::button("清空分享代码按钮", QStringLiteral("清空代码"));

    auto *layout = new QVBoxLayout(this);
    // Rows a little closer than the style's, so that the note's line fits the window's given height.
    layout->setSpacing(4);
    layout->addLayout(m_inputs.formLayout());
    // The note above the buttons: the narrow window has room beside them for the preview button only.
    layout->addWidget(form::label(QStringLiteral("此功能仅限淘宝！")));
    layout->addLayout(form::row({form::Item::stretch(), generate, clear}));

    connect(generate, &QPushButton::clicked, this, [this] { present(share_code::Fill(m_inputs.values()), shareCodeCopied); });
    connect(clear, &QPushButton::clicked, this, [this] { m_inputs.clear(); });
    setFirstFocus(m_inputs.first());
}

}  // namespace kelvane
