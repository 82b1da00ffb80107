/*
 * Builds the Wangwang window: two radio rows, each showing the online, offline and mobile sample
 * pictures of its look, an account box, and two buttons. Both templates are built once, at
 * construction, from the chat and status hosts in the settings. Each click fills a copy, so they
 * stay reusable. generateButton reads the look from m_styleOne and fills the button template.
 * generateLink fills the bare link. Each result goes to present with its own message.
 */
#include "WangwangCodeTool.h"

#include "WangwangCode.h"
#include "core/Settings.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/SamplePicture.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kelvane {
namespace {

// What the user reads once the code is on the clipboard.
const Message codeCopied{QStringLiteral("生成旺旺代码并复制成功！")};
const Message linkCopied{QStringLiteral("提取旺旺链接成功！")};

// For example, picture(2, "offline") gives ":/pictures/effects/wangwang-2-offline.svg".
QString picture(int style, const char *state)
{
    return QStringLiteral(":/pictures/effects/wangwang-%1-%2.svg").arg(style).arg(QLatin1String(state));
}

}  // namespace

WangwangCodeTool::WangwangCodeTool()
    : ToolWindow(QStringLiteral("旺旺代码生成"), {556, 211})
    , m_button(wangwang_code::ButtonTemplate(ProgramSettings().text(setting::WangwangChatHost),
                                             ProgramSettings().text(setting::WangwangStatusHost)))
    , m_link(wangwang_code::LinkTemplate(ProgramSettings().text(setting::WangwangChatHost)))
{
    m_styleOne = form::radio("在线旺旺风格单选框1", QStringLiteral("风格一"));
    auto *styleTwo = form::radio("在线旺旺风格单选框2", QStringLiteral("风格二"));
    // One look is checked from the start, so generateButton always has a style to read.
    m_styleOne->setChecked(true);
    m_account = form::edit(wangwang_code::AccountBox);
    auto *generateButton = form::button("生成在线旺旺按钮1", QStringLiteral("提取旺旺代码"));
    auto *generateLink = form::button("提取旺旺链接按钮", QStringLiteral("提取旺旺链接"));

    auto *looks = new QGridLayout;
    QRadioButton *const styles[] = {m_styleOne, styleTwo};
    // Style 1 fills grid row 0 and style 2 fills row 1; columns 0 to 6 hold the radio, then label
    // and picture pairs for the three states.
    for (int style = 1; style <= 2; ++style) {
        const int row = style - 1;
        looks->addWidget(styles[row], row, 0);
        looks->addWidget(form::label(QStringLiteral("在线状态：")), row, 1);
        looks->addWidget(SamplePicture(picture(style, "online")), row, 2);
        looks->addWidget(form::label(QStringLiteral("离线状态：")), row, 3);
        looks->addWidget(SamplePicture(picture(style, "offline")), row, 4);
        looks->addWidget(form::label(QStringLiteral("手机在线：")), row, 5);
        looks->addWidget(SamplePicture(picture(style, "mobile")), row, 6);
    }
    // The empty column 7 takes the spare width, so the pictures stay packed to the left.
    looks->setColumnStretch(7, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(looks);
    layout->addLayout(form::row({form::label(QStringLiteral("阿里旺旺帐号名：")), m_account}));
    layout->addWidget(form::label(QStringLiteral("主账号如：kelvane旗舰店　　子账号如：kelvane旗舰店:小美")));
    layout->addLayout(form::row({form::Item::stretch(), generateButton, generateLink}));
    layout->addStretch();

    SelectOnClick(m_account);
    for (QRadioButton *style : styles)
        connect(style, &QRadioButton::clicked, this, [this] { m_account->setFocus(Qt::OtherFocusReason); });
    // The code is what the window is for: Enter in the account box extracts it, and "预览效果" stands beside it.
    setMainButton(generateButton);
    connect(generateButton, &QPushButton::clicked, this, &WangwangCodeTool::generateButton);
    connect(generateLink, &QPushButton::clicked, this, &WangwangCodeTool::generateLink);
    setFirstFocus(m_account);
}

void WangwangCodeTool::generateButton()
{
    // Only two radios exist, so anything other than style one is style two.
    const auto style = m_styleOne->isChecked() ? wangwang_code::ButtonStyle::One : wangwang_code::ButtonStyle::Two;
    present(wangwang_code::FillButton(m_button, m_account->text(), style), codeCopied);
}

// The link ignores the chosen look.
void WangwangCodeTool::generateLink() { present(wangwang_code::FillLink(m_link, m_account->text()), linkCopied); }

}  // namespace kelvane
