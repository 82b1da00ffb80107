/*
 * Builds the popup-layer window: trigger size and picture, a direction list, X and Y offsets with
 * live labels, and a content box. The template is built once in the constructor; each click copies
 * it into Fill together with a fresh random class name, and the result is presented. The offset
 * labels are recomputed from OffsetDescription whenever their box changes.
 */
#include "PopupLayerTool.h"

#include "PopupLayerCode.h"
#include "core/RandomClassName.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {
namespace {

// The success message shown when the layer code has been generated and copied.
const Message popupCopied{QStringLiteral("生成弹出层并复制成功！快CTRL+V粘贴到店铺吧！")};

}  // namespace

using namespace popup_layer;

PopupLayerTool::PopupLayerTool()
    : ToolWindow(QStringLiteral("天猫淘宝弹出层代码（不支持详情页）"), {432, 472})
    , m_width(form::edit(WidthBox))
    , m_height(form::edit(HeightBox))
    , m_triggerPicture(form::edit(TriggerPictureBox))
    , m_direction(form::combo(DirectionBox, Directions()))
    , m_offsetX(form::edit(OffsetXBox, QStringLiteral("0")))
    , m_offsetY(form::edit(OffsetYBox, QStringLiteral("0")))
    , m_offsetXLabel(form::label({}, OffsetXLabel))
    , m_offsetYLabel(form::label({}, OffsetYLabel))
    , m_content(form::codeBox(ContentBox))
    , m_template(Template())
{
    auto *generate = form::button("生成弹出层按钮1", QStringLiteral("点击生成弹出层"));
    auto *clear = form::button("清空弹出层按钮2", QStringLiteral("清除代码"));

    auto *trigger = new QGridLayout;
    trigger->addWidget(form::label(QStringLiteral("宽度")), 0, 0);
    trigger->addLayout(form::row({m_width, form::label(QStringLiteral("px"))}), 0, 1);
    trigger->addWidget(form::label(QStringLiteral("高度")), 0, 2);
    trigger->addLayout(form::row({m_height, form::label(QStringLiteral("px"))}), 0, 3);
    trigger->addWidget(form::label(QStringLiteral("触点图片")), 1, 0);
    trigger->addWidget(m_triggerPicture, 1, 1, 1, 3);

    auto *place = new QGridLayout;
    place->addWidget(form::label(QStringLiteral("选择方位：")), 0, 0);
    place->addWidget(m_direction, 0, 1, 1, 2);
    place->addWidget(form::label(QStringLiteral("偏移位置：")), 1, 0);
    place->addLayout(form::row({form::label(QStringLiteral("X轴")), m_offsetX, form::label(QStringLiteral("px"))}), 1,
                     1);
    place->addLayout(form::row({form::label(QStringLiteral("Y轴")), m_offsetY, form::label(QStringLiteral("px"))}), 1,
                     2);
    place->addWidget(m_offsetXLabel, 2, 1);
    place->addWidget(m_offsetYLabel, 2, 2);

    m_content->setMinimumHeight(40);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->addWidget(form::group(QStringLiteral("触点设置"), trigger));
    layout->addWidget(form::group(QStringLiteral("弹出位置"), place));
    // Stretch factor 1 gives the content group all spare height.
    layout->addWidget(
        form::group(QStringLiteral("弹出内容"),
                    form::column({form::label(QStringLiteral("弹出内容放这里↓（HTML代码）")), m_content})),
        1);
    layout->addLayout(form::row({form::Item::stretch(), generate, clear}));
    layout->addWidget(form::notes(QStringLiteral("使用说明"),
                                  {QStringLiteral("弹出内容可放单张图片、切片\r\n\r\n可制作图片切换、放大镜效果")}));

    // A click selects the whole offset, so typing replaces the 0.
    SelectOnClick(m_offsetX);
    SelectOnClick(m_offsetY);
    // Examples: "-5" shows 左偏移5PX, "12" shows 右偏移12PX, and "0.5" or "-0.5" shows nothing, because
    // their whole part is 0.
    connect(m_offsetX, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_offsetXLabel->setText(OffsetDescription(text, QStringLiteral("左偏移"), QStringLiteral("右偏移")));
    });
    connect(m_offsetY, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_offsetYLabel->setText(OffsetDescription(text, QStringLiteral("上偏移"), QStringLiteral("下偏移")));
    });
    connect(generate, &QPushButton::clicked, this, &PopupLayerTool::generate);
    connect(clear, &QPushButton::clicked, this, &PopupLayerTool::clear);
    setFirstFocus(m_width);
}

void PopupLayerTool::generate()
{
    // The random source is seeded from the clock right before the class name is drawn.
    ProgramRandom().seedFromClock();
    const QString className = RandomClassName(QStringLiteral("kelvane_tanchu_"));
    const PopupInputs inputs{m_width->text(),   m_height->text(),  m_triggerPicture->text(), m_direction->currentText(),
                             m_offsetX->text(), m_offsetY->text(), m_content->toPlainText()};
    // m_template goes in by value, so the filled copy is discarded after presenting.
    present(Fill(m_template, inputs, className), popupCopied);
}

void PopupLayerTool::clear()
{
    // Direction is left as chosen.
    ClearInputs({m_width, m_height, m_triggerPicture, m_content});
    // Offsets go back to "0"; when the text changes, textChanged then empties the labels, because
    // OffsetDescription("0") is empty.
    m_offsetX->setText(QStringLiteral("0"));
    m_offsetY->setText(QStringLiteral("0"));
    // Focus returns to the width box, the first box in the window.
    m_width->setFocus(Qt::OtherFocusReason);
}

}  // namespace kelvane
