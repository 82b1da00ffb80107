/*
 * Builds the lights-off window: radio buttons for shop type and link target, an InputForm over
 * light_switch::Inputs, and a generate button. Pressing the button packs the type, the target and
 * the form's values into LightSwitchInputs. It then runs light_switch::Generate on the
 * TemplateRun, with a copy message chosen by type.
 */
#include "LightSwitchTool.h"

#include "core/RandomClassName.h"
#include "toolkit/ColorPickerButton.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/TemplateRun.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kelvane {
namespace {

// Taobao's message; the Tmall types get the one below, with its note about publishing.
const Message taobaoCopied{QStringLiteral("生成并复制成功！")};
// Tmall shows the effect only on the published page, not in the decoration preview.
const Message tmallCopied{QStringLiteral("生成并复制成功！\r\n注意：天猫店铺要发布后，开关灯才有效果哦！")};

}  // namespace

using namespace light_switch;

LightSwitchTool::LightSwitchTool()
    : ToolWindow(QStringLiteral("生成开关灯代码"), {685, 363})
    , m_tmall990(form::radio("天猫店铺990单选框", QStringLiteral("天猫990")))
    , m_tmall790(form::radio("天猫店铺790单选框", QStringLiteral("天猫790")))
    , m_taobao950(form::radio("淘宝店铺950单选框", QStringLiteral("淘宝950")))
    , m_sameWindow(form::radio("本窗口单选框", QStringLiteral("本窗口")))
    , m_sizeNote(form::label(QString::fromUtf8(InfoOf(ShopType::Tmall990).sizeNote), "图片尺寸标签"))
    , m_inputs(Inputs)
{
    // Tmall 990 is checked by default, which is why the size note starts with that type's text.
    m_tmall990->setChecked(true);
    // Not kept: m_sameWindow alone decides the target, so leaving it unchecked means a new window.
    auto *newWindow = form::radio("新窗口单选框", QStringLiteral("新窗口"));
    newWindow->setChecked(true);
    auto *picker = new ColorPickerButton("关灯颜色选择按钮", QStringLiteral("选色"), m_inputs.line(ColorBox));
    auto *generate = form::button("点击生成开头灯按钮1", QStringLiteral("点击生成并复制"));
    m_generate = generate;
    m_templates = new TemplateRun(this);
    auto *notes = form::notes(QStringLiteral("使用说明"),
                              {QStringLiteral("支持天猫首页、自定义页面及详情页；支持淘宝首页和自定义页面！")});

    auto *addresses = new QGridLayout;
    addresses->setVerticalSpacing(2);
    for (int n = 0; n < Pictures; ++n) {
        // Row n takes input rows 2 + 2n and 3 + 2n, picture then link. For n = 0 that is rows 2
        // and 3, the first picture's address and link.
        addresses->addLayout(m_inputs.captioned(2 + 2 * n), n, 0);
        addresses->addLayout(m_inputs.captioned(3 + 2 * n), n, 1);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    m_inputs.line(ColorBox)->setMinimumWidth(80);
    m_inputs.line(OpacityBox)->setMinimumWidth(50);
    layout->addLayout(form::row(
        {form::group(QStringLiteral("店铺尺寸类型"), form::row({m_tmall990, m_tmall790, m_taobao950})),
         form::group(QStringLiteral("打开方式"), form::row({newWindow, m_sameWindow})), form::Item::stretch()}));
    layout->addLayout(form::row(
        {form::group(QStringLiteral("关灯设置"), form::row({m_inputs.captioned(0), picker, m_inputs.captioned(1)})),
         form::Item::stretch(), m_sizeNote}));
    layout->addLayout(addresses);
    layout->addLayout(form::row({notes, form::Item::stretch(), generate}));
    layout->addStretch();

    // Skips the colour and opacity rows, so only the twelve address boxes select their text on
    // click.
    for (QLineEdit *box : m_inputs.lines().mid(2))
        SelectOnClick(box);

    // Each type button refreshes the size note from chosenType.
    for (QRadioButton *type : {m_tmall990, m_tmall790, m_taobao950})
        connect(type, &QRadioButton::clicked, this,
                [this] { m_sizeNote->setText(QString::fromUtf8(InfoOf(chosenType()).sizeNote)); });
    connect(generate, &QPushButton::clicked, this, &LightSwitchTool::generate);
    setFirstFocus(m_inputs.box(ColorBox));
}

ShopType LightSwitchTool::chosenType() const
{
    if (m_taobao950->isChecked())
        return ShopType::Taobao950;
    // When neither Taobao nor 790 is checked, the type counts as Tmall 990.
    return m_tmall790->isChecked() ? ShopType::Tmall790 : ShopType::Tmall990;
}

void LightSwitchTool::generate()
{
    const ShopType type = chosenType();
    // A fresh seed for every Taobao block, so two blocks made one after the other never share a class.
    if (type == ShopType::Taobao950)
        ProgramRandom().seedFromClock();
    // Captured by value below, so the run never touches the widgets.
    const LightSwitchInputs inputs{type, m_sameWindow->isChecked(), m_inputs.values()};
    m_templates->generate(
        m_generate, [inputs](const TemplateFetcher &fetch) { return Generate(inputs, fetch, ProgramRandom()); },
        type == ShopType::Taobao950 ? taobaoCopied : tmallCopied);
}

}  // namespace kelvane
