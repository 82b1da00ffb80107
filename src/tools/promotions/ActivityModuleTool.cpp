/*
 * Builds the activity-module window: a width choice, a non-live sample picture for each width,
 * four item groups of boxes, and the generate and clear buttons. Both templates are made once in
 * the constructor. generate reads every box into ItemInputs in member order, passes the chosen
 * template and those inputs to activity_module::Fill, and hands the result to present with the
 * copied message. showWidth keeps the visible sample and the picture captions in step with the
 * width.
 */
#include "ActivityModuleTool.h"

#include "core/Settings.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"
#include "toolkit/SamplePicture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kelvane {
namespace {

// What the user reads once the code is on the clipboard.
const Message moduleCopied{QStringLiteral("生成模板代码并复制成功！快CTRL+V到店铺看看效果吧！")};

using activity_module::ControlName;

QLineEdit *itemEdit(const char *kind, int item, const QString &text)
{
    // The name is ControlName(kind, item), the same name Fill puts into a FailedCheck when this
    // box is empty.
    QLineEdit *box = form::edit(ControlName(kind, item).toUtf8().constData(), text);
    box->setCursorPosition(0);  // a long sample address shows its beginning
    return box;
}

QString pictureCaption(bool tmall990)
{
    return tmall990 ? QStringLiteral("宝贝图片(240*240)") : QStringLiteral("宝贝图片(230*230)");
}

}  // namespace

// Template derives the 950 text anew on every call, so holding both results here does that
// replacement once per window.
ActivityModuleTool::ActivityModuleTool()
    : ToolWindow(QStringLiteral("天猫淘宝活动模块生成器（带购物车按钮/双11双12必备）"), {1050, 746})
    , m_template950(activity_module::Template(activity_module::ModuleWidth::Taobao950))
    , m_template990(activity_module::Template(activity_module::ModuleWidth::Tmall990))
{
    auto *taobao950 = form::radio("淘宝950单选框", QStringLiteral("淘宝950"));
    m_tmall990 = form::radio("天猫990单选框", QStringLiteral("天猫990"));
    // Starting on 950 must agree with the rest of the opening state: the 990 sample is hidden and
    // buildItem writes the 230 × 230 captions, because showWidth runs only when the 990 button
    // toggles.
    taobao950->setChecked(true);
    m_sample950 = SamplePicture(QStringLiteral(":/pictures/promotions/activity-950.svg"), "淘宝950图片框", {760, 296});
    m_sample990 = SamplePicture(QStringLiteral(":/pictures/promotions/activity-990.svg"), "天猫990图片框", {760, 292});
    m_sample990->hide();
    auto *generate = form::button("点击生成模块按钮1", QStringLiteral("点击生成模块并复制代码"));
    auto *clear = form::button("清空全部内容模块按钮2", QStringLiteral("清空全部内容"));

    auto *items = new QHBoxLayout;
    for (int item = 1; item <= activity_module::ItemCount; ++item)
        items->addWidget(buildItem(item));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form::row({taobao950, m_tmall990, form::Item::stretch()}));
    layout->addWidget(form::group(QStringLiteral("模块范例(不能实时预览)"),
                                  form::row({form::Item::stretch(), m_sample950, m_sample990, form::Item::stretch()})));
    layout->addLayout(items);
    layout->addWidget(form::label(
        QStringLiteral("本软件只能生成一排，大家可分别生成多次变多排！如果是基础版的，请配合全屏代码使用！")));
    layout->addLayout(form::row({form::Item::stretch(), generate, clear}));
    layout->addStretch();

    // One handler serves both choices: the 990 button's toggled signal carries true when it is
    // picked and false when 950 is picked instead.
    connect(m_tmall990, &QRadioButton::toggled, this, &ActivityModuleTool::showWidth);
    connect(generate, &QPushButton::clicked, this, &ActivityModuleTool::generate);
    connect(clear, &QPushButton::clicked, this, &ActivityModuleTool::clearAll);
}

QWidget *ActivityModuleTool::buildItem(int item)
{
    using namespace activity_module;
    // The constructor calls this for items 1 to ItemCount, so every entry of m_items is filled
    // before any slot reads it.
    ItemBoxes &boxes = m_items[item - 1];
    boxes.pictureCaption = form::label(pictureCaption(false), ControlName(PictureCaption, item).toUtf8().constData());
    boxes.picture = itemEdit(PictureBox, item, ProgramSettings().text(setting::ActivitySamplePicture));
    boxes.link = itemEdit(LinkBox, item, ProgramSettings().text(setting::ActivitySampleItemLink));
    boxes.title = itemEdit(TitleBox, item, QStringLiteral("秋冬韩版圆领长袖加厚打底套头针织衫毛衣"));
    boxes.marketLabel = itemEdit(MarketLabelBox, item, QStringLiteral("市场价"));
    boxes.marketPrice = itemEdit(MarketPriceBox, item, QStringLiteral("399.00"));
    boxes.saleLabel = itemEdit(SaleLabelBox, item, QStringLiteral("狂欢价"));
    boxes.salePrice = itemEdit(SalePriceBox, item, QStringLiteral("99.00"));
    // Only the picture, link and title boxes select their text on click; the labels and prices do
    // not.
    for (QLineEdit *box : {boxes.picture, boxes.link, boxes.title})
        SelectOnClick(box);

    auto *content =
        form::column({boxes.pictureCaption, boxes.picture, form::label(QStringLiteral("宝贝地址(天猫OR淘宝)")),
                      boxes.link, form::label(QStringLiteral("宝贝标题(建议20个汉字左右)")), boxes.title,
                      form::row({boxes.marketLabel, form::label(QStringLiteral("：")), boxes.marketPrice}),
                      form::row({boxes.saleLabel, form::label(QStringLiteral("：")), boxes.salePrice})});
    return form::group(QStringLiteral("宝贝") + QString::number(item), content);
}

void ActivityModuleTool::showWidth(bool tmall990)
{
    m_sample990->setVisible(tmall990);
    m_sample950->setVisible(!tmall990);
    for (const ItemBoxes &boxes : m_items)
        boxes.pictureCaption->setText(pictureCaption(tmall990));
}

void ActivityModuleTool::generate()
{
    std::array<activity_module::ItemInputs, activity_module::ItemCount> inputs;
    for (int index = 0; index < activity_module::ItemCount; ++index) {
        const ItemBoxes &boxes = m_items[index];
        // The braces fill ItemInputs by member order (marketLabel, marketPrice, saleLabel,
        // salePrice, picture, link, title); reordering either side would swap values without any
        // error.
        inputs[index] = {boxes.marketLabel->text(), boxes.marketPrice->text(), boxes.saleLabel->text(),
                         boxes.salePrice->text(),   boxes.picture->text(),     boxes.link->text(),
                         boxes.title->text()};
    }
    const TemplateField &field = m_tmall990->isChecked() ? m_template990 : m_template950;
    // present receives either the filled code or the first FailedCheck from Fill.
    present(activity_module::Fill(field, inputs), moduleCopied);
}

void ActivityModuleTool::clearAll()
{
    // The price labels keep their words.
    for (const ItemBoxes &boxes : m_items) {
        for (QLineEdit *box : {boxes.marketPrice, boxes.salePrice, boxes.picture, boxes.link, boxes.title})
            ClearInput(box);
    }
    // Focus goes to item 1's market price, the first value Fill checks.
    m_items[0].marketPrice->setFocus(Qt::OtherFocusReason);
}

}  // namespace kelvane
