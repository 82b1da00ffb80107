/*
 * Builds the transparent-scroll window. The size rows from FullWidthRows are extended with a speed
 * box and a new-window check box, and below them sit three address boxes prefilled with sample
 * values from the settings. On a click, generate copies every box into a ScrollInputs value and
 * hands TemplateRun a lambda that calls transparent_scroll::Generate with the fetcher it is given;
 * the generate button and the success message go along with it.
 */
#include "TransparentScrollTool.h"

#include "TransparentScrollCode.h"
#include "core/Settings.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/TemplateRun.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {
namespace {

// The success message for a run whose generation succeeds.
const Message generated{QStringLiteral("生成并复制成功！")};

}  // namespace

using namespace transparent_scroll;

TransparentScrollTool::TransparentScrollTool()
    : ToolWindow(QStringLiteral("全屏透明滚动特效代码（天猫淘宝通用）"), {537, 260}, OnClose::LeaveMainWindow)
    , m_size(QStringLiteral("1920"))
    , m_speed(form::edit(SpeedBox, QStringLiteral("4")))
    , m_newWindow(form::check(NewWindowBox, QStringLiteral("新窗口")))
    , m_background(form::edit(BackgroundBox, ProgramSettings().text(setting::TransparentScrollSampleBackground)))
    , m_topPicture(form::edit(TopPictureBox, ProgramSettings().text(setting::TransparentScrollSampleTopPicture)))
    , m_link(form::edit(LinkBox, ProgramSettings().text(setting::TransparentScrollSampleLink)))
{
    // Checked at start, matching the new-window default in ScrollInputs.
    m_newWindow->setChecked(true);
    for (QLineEdit *address : {m_background, m_topPicture, m_link}) {
        // The cursor goes to position 0 so that the start of a long sample address is what shows.
        address->setCursorPosition(0);
        SelectOnClick(address);
    }
    auto *sample = LinkLabel(QStringLiteral("点击查看示例"), "查看示例标签");
    auto *generate = form::button("点击生成全屏滚动按钮", QStringLiteral("点击生成复制"));
    m_generate = generate;
    // TemplateRun is parented to the window, which owns it.
    m_templates = new TemplateRun(this);
    auto *clear = form::button("清空代码按钮", QStringLiteral("清空代码"));

    // Speed takes columns 4 and 5 of row 0 in the size grid, and the new-window box spans both
    // columns in row 1.
    m_size.layout()->addWidget(form::label(QStringLiteral("滚动速度")), 0, 4);
    m_size.layout()->addLayout(form::row({m_speed, form::label(QStringLiteral("PX"))}), 0, 5);
    m_size.layout()->addWidget(m_newWindow, 1, 4, 1, 2);
    auto *addresses = new QFormLayout;
    addresses->addRow(QStringLiteral("滚动背景图片地址"), m_background);
    addresses->addRow(QStringLiteral("顶层透明图片地址"), m_topPicture);
    addresses->addRow(QStringLiteral("输入点击链接地址"), m_link);

    auto *layout = new QVBoxLayout(this);
    // The size grid joins the window's layout only after it has been extended above.
    layout->addLayout(m_size.layout());
    layout->addLayout(addresses);
    layout->addStretch();
    layout->addLayout(form::row({sample, form::Item::stretch(), generate, clear}));

    connect(sample, &ClickableLabel::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::TransparentScrollSampleUrl)); });
    connect(generate, &QPushButton::clicked, this, &TransparentScrollTool::generate);
    // Clearing empties height and the addresses but keeps width, speed and the new-window choice.
    connect(clear, &QPushButton::clicked, this, [this] {
        m_size.height()->clear();
        m_size.height()->setFocus(Qt::OtherFocusReason);
        for (QLineEdit *address : {m_background, m_topPicture, m_link})
            address->clear();
    });
    // Focus starts at height, as width already holds 1920.
    setFirstFocus(m_size.height());
}

void TransparentScrollTool::generate()
{
    // The values are read at the click and captured by value, so editing the boxes while a run is
    // under way does not change what it generates.
    const ScrollInputs inputs{m_size.size(),        m_speed->text(),      m_newWindow->isChecked(),
                              m_background->text(), m_topPicture->text(), m_link->text()};
    m_templates->generate(
        m_generate, [inputs](const TemplateFetcher &fetch) { return transparent_scroll::Generate(inputs, fetch); },
        generated);
}

}  // namespace kelvane
