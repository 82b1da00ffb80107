#include "CountdownTool.h"

#include "CountdownCode.h"
#include "core/Settings.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/SamplePicture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {
namespace {

// What the user reads once the code is on the clipboard.
const Message countdownCopied{QStringLiteral("生成倒计时代码成功！快CTRL+V粘贴到店铺吧！")};

}  // namespace

CountdownTool::CountdownTool()
    : ToolWindow(QStringLiteral("天猫淘宝添加倒计时"), {423, 386})
    , m_inputs(countdown::Inputs)
{
    QLineEdit *background = m_inputs.line(countdown::BackgroundBox);
    background->setText(ProgramSettings().text(setting::CountdownSampleBackground));
    background->setCursorPosition(0);  // the sample address shows its beginning
    auto *generate = form::button("生成倒计时代码按钮2", QStringLiteral("点击生成并复制"));
    auto *clear = form::button("清除倒计时代码按钮1", QStringLiteral("清空代码"));

    // Six boxes, each wide enough for its whole number, and their units in one row of the window's width.
    QHBoxLayout *time = form::row({});
    time->setSpacing(4);
    for (int i = 0; i < 6; ++i) {
        QBoxLayout *part = m_inputs.captioned(i);
        part->setSpacing(1);
        time->addLayout(part);
    }
    auto *style = form::column({m_inputs.captioned(6), m_inputs.captioned(7)});
    auto *sample =
        form::row({form::Item::stretch(), SamplePicture(QStringLiteral(":/pictures/promotions/countdown-sample.svg")),
                   form::Item::stretch()});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::group(QStringLiteral("时间设定"), time));
    layout->addWidget(form::group(QStringLiteral("设置样式"), style), 1);
    layout->addWidget(form::group(QStringLiteral("图片示例"), sample));
    layout->addLayout(form::row({form::Item::stretch(), generate, clear}));

    for (QLineEdit *box : m_inputs.lines())
        SelectOnClick(box);

    connect(generate, &QPushButton::clicked, this,
            [this] { present(countdown::Fill(m_inputs.values()), countdownCopied); });
    connect(clear, &QPushButton::clicked, this, [this] { m_inputs.clear(); });
    setFirstFocus(m_inputs.first());
}

}  // namespace kelvane
