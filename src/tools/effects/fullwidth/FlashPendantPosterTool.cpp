/*
 * Builds the pendant-poster window: size rows, poster and link boxes prefilled with sample values
 * from the settings, ten effect radios in a grid, a carousel check box, and generate and clear
 * buttons. Generate snapshots every input into a PendantInputs. It hands TemplateRun the generate
 * button and a lambda that runs flash_pendant::Generate with whatever fetcher TemplateRun
 * supplies. The success message names a carousel slide or a custom module, according to the same
 * carousel flag.
 */
#include "FlashPendantPosterTool.h"

#include "core/Settings.h"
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
#include <QRadioButton>

namespace kelvane {
namespace {

// Where the code goes: a custom module of its own, or a slide of the custom carousel.
const Message moduleCopied{QStringLiteral("将代码粘贴到自定义模块吧！"), QStringLiteral("复制成功！")};
const Message slideCopied{QStringLiteral("将代码粘贴到自定义轮播功能吧！"), QStringLiteral("复制成功！")};

}  // namespace

using namespace flash_pendant;

FlashPendantPosterTool::FlashPendantPosterTool()
    : ToolWindow(QStringLiteral("全屏Flash挂件海报代码（雪花、元宝、花瓣、烟花、荧火光）"), {588, 240},
                 OnClose::LeaveMainWindow)
    , m_size(QStringLiteral("1920"))
    , m_poster(form::edit(PosterBox, ProgramSettings().text(setting::PendantPosterSamplePicture)))
    , m_link(form::edit(LinkBox, ProgramSettings().text(setting::PendantPosterSampleLink)))
    , m_carousel(form::check(CarouselBox, QStringLiteral("轮播专用")))
{
    for (QLineEdit *address : {m_poster, m_link}) {
        // Setting text leaves a QLineEdit's cursor at the end, so long preset addresses would show
        // their tail; this shows their start.
        address->setCursorPosition(0);
        SelectOnClick(address);
    }
    auto *effects = new QGridLayout;
    effects->setVerticalSpacing(0);
    for (int i = 0; i < Effects; ++i) {
        m_effects[i] = form::radio(EffectBox[i], QString::fromUtf8(EffectName[i]));
        // Five per row: effect 7 (i = 6) lands at row 1, column 1.
        effects->addWidget(m_effects[i], i / 5, i % 5);
    }
    // The first effect starts checked, matching the fallback in chosenEffect.
    m_effects[0]->setChecked(true);
    auto *generate = form::button("全屏飘雪代码生成按钮1", QStringLiteral("点击生成并复制"));
    m_generate = generate;
    // Parented to the window, so Qt deletes it along with the window.
    m_templates = new TemplateRun(this);
    auto *clear = form::button("清空代码按钮", QStringLiteral("清空代码"));

    auto *addresses = new QFormLayout;
    addresses->addRow(QStringLiteral("海报图片地址"), m_poster);
    addresses->addRow(QStringLiteral("宝贝链接地址"), m_link);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_size.layout());
    layout->addLayout(addresses);
    layout->addLayout(effects);
    layout->addStretch();
    QHBoxLayout *usageRow = form::row({form::label(QStringLiteral("轮播Flash请勾选右边[轮播专用]")), m_carousel});
    usageRow->setContentsMargins(6, 0, 6, 2);
    auto *usage = form::group(QStringLiteral("使用说明"), usageRow);
    layout->addLayout(form::row({usage, form::Item::stretch(), generate, clear}));

    connect(generate, &QPushButton::clicked, this, &FlashPendantPosterTool::generate);
    connect(clear, &QPushButton::clicked, this, [this] {
        // Clear empties height, poster and link only; width, effect and carousel choice stay as
        // set.
        m_size.height()->clear();
        m_size.height()->setFocus(Qt::OtherFocusReason);
        m_poster->clear();
        m_link->clear();
    });
    setFirstFocus(m_size.height());
}

int FlashPendantPosterTool::chosenEffect() const
{
    for (int i = 0; i < Effects; ++i) {
        // Returns the 1-based number that EffectAddress expects.
        if (m_effects[i]->isChecked())
            return i + 1;
    }
    // Reached only if no radio is checked, giving the first effect.
    return 1;
}

void FlashPendantPosterTool::generate()
{
    // The lambda captures this snapshot by value, so edits made while a template is being fetched
    // do not change that run.
    const PendantInputs inputs{m_size.size(), m_poster->text(), m_link->text(), EffectAddress(chosenEffect()),
                               m_carousel->isChecked()};
    m_templates->generate(
        m_generate, [inputs](const TemplateFetcher &fetch) { return flash_pendant::Generate(inputs, fetch); },
        inputs.carousel ? slideCopied : moduleCopied);
}

}  // namespace kelvane
