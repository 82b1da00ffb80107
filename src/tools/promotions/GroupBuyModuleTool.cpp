/*
 * Builds the group-buy window: the item boxes, a width choice, and two countdown panels, of which
 * only the chosen kind's is shown. The date picker feeds the six end-time boxes: a day ahead when
 * the window opens, then the picked moment itself on every change. generate gathers the width,
 * kind, item values and the shown countdown's values into GroupBuyInputs, and hands
 * group_buy::Generate to TemplateRun, which calls it with a fetcher.
 */
#include "GroupBuyModuleTool.h"

#include "core/Settings.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/TemplateRun.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kelvane {
namespace {

const Message generated{QStringLiteral("生成并复制成功！")};

// A panel of boxes in one row, named so that it can be found and shown.
QWidget *panel(const char *name, QLayout *content)
{
    // Zero margins keep the panel's boxes aligned with the rows laid out directly in the window.
    auto *widget = new QWidget;
    widget->setObjectName(QString::fromUtf8(name));
    content->setContentsMargins(0, 0, 0, 0);
    widget->setLayout(content);
    return widget;
}

}  // namespace

using namespace group_buy;

GroupBuyModuleTool::GroupBuyModuleTool()
    : ToolWindow(QStringLiteral("团购模块生成"), {510, 306}, OnClose::LeaveMainWindow)
    , m_width(form::combo(WidthBox, {QStringLiteral("天猫990"), QStringLiteral("淘宝950")}))
    , m_real(form::radio("单选框_真倒计时", QStringLiteral("真倒计时")))
    , m_picker(new QDateTimeEdit)
    , m_item(ItemRows)
    , m_endTime(EndTimeRows)
    , m_fixedTime(FixedTimeRows)
{
    auto *fake = form::radio("单选框_伪倒计时", QStringLiteral("伪倒计时"));
    m_real->setChecked(true);
    // Long samples show their beginning.
    for (const auto &[box, setting] : {std::pair{PictureBox, &setting::GroupBuySamplePicture},
                                       std::pair{LinkBox, &setting::GroupBuySampleItemLink}}) {
        // The picture and link start from the samples stored in the program settings.
        m_item.line(box)->setText(ProgramSettings().text(*setting));
    }
    for (QLineEdit *box : m_item.lines())
        box->setCursorPosition(0);

    // The range reaches back far enough for end times sellers copy from old modules.
    m_picker->setObjectName(QString::fromUtf8(PickerBox));
    // The display format is the shared PickerFormat, down to seconds, which the end-time boxes
    // mirror.
    m_picker->setDisplayFormat(QString::fromLatin1(PickerFormat));
    m_picker->setDateTimeRange(QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                               QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)));
    m_picker->setCalendarPopup(true);
    const QDateTime now = QDateTime::currentDateTime();
    // Rebuilding the time from hour, minute and second drops the milliseconds, so the picker holds
    // exactly what its format shows.
    m_picker->setDateTime(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())));
    // Runs after setDateTime so that it reads the trimmed moment; dateTimeChanged is connected
    // only further down, so no handler writes the boxes during construction.
    showEndTime(OpeningEndTime(m_picker->dateTime()));

    m_realPanel = panel(
        "画板1", form::column({form::row({form::label(QStringLiteral("选择时间")), m_picker, form::Item::stretch()}),
                               form::row({m_endTime.captioned(0), m_endTime.captioned(1), m_endTime.captioned(2),
                                          m_endTime.captioned(3), m_endTime.captioned(4), m_endTime.captioned(5)})}));
    m_fakePanel =
        panel("画板2", form::row({form::label(QStringLiteral("倒计时")), m_fixedTime.captioned(0),
                                  m_fixedTime.captioned(1), m_fixedTime.captioned(2), form::Item::stretch()}));
    // Hidden because the real countdown starts checked; from here on the toggle handler decides.
    m_fakePanel->hide();

    auto *realSample = LinkLabel(QStringLiteral("点击查看示例-真倒计时"), "真倒计时标签");
    auto *fakeSample = LinkLabel(QStringLiteral("点击查看示例-伪倒计时"), "伪倒计时标签");
    auto *notes = form::notes(QStringLiteral("使用说明"), {QStringLiteral("真倒计时：时间会自动走动！"),
                                                           QStringLiteral("伪倒计时：时间不会走动！")});
    auto *generate = form::button("点击生成代码按钮", QStringLiteral("点击生成代码"));
    m_generate = generate;
    m_templates = new TemplateRun(this);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addLayout(
        form::row({form::label(QStringLiteral("宽度")), m_width,
                   form::label(QStringLiteral("PX （以下图片尺寸为460x460）")), form::Item::stretch(), m_real, fake}));
    layout->addLayout(form::row({m_item.captioned(0), m_item.captioned(1)}));
    layout->addLayout(form::row({m_item.captioned(2), m_item.captioned(3)}));
    layout->addLayout(form::row({m_item.captioned(4), m_item.captioned(5), m_item.captioned(6), m_item.captioned(7)}));
    layout->addWidget(m_realPanel);
    layout->addWidget(m_fakePanel);
    layout->addLayout(form::row({notes, form::column({realSample, fakeSample}), form::Item::stretch(), generate}));
    layout->addStretch();

    // Only the countdown boxes, real and fake, select their text on click.
    for (QLineEdit *box : m_endTime.lines() + m_fixedTime.lines())
        SelectOnClick(box);

    // After opening, picking a moment writes it as it is, with no day added.
    connect(m_picker, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime &picked) { showEndTime(EndTimeOf(picked.date(), picked.time())); });
    connect(m_real, &QRadioButton::toggled, this, [this](bool real) {
        // The old panel goes before the new one comes, so the window never lays out both at once.
        (real ? m_fakePanel : m_realPanel)->hide();
        (real ? m_realPanel : m_fakePanel)->show();
    });
    connect(realSample, &ClickableLabel::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::GroupBuyRealExampleUrl)); });
    connect(fakeSample, &ClickableLabel::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::GroupBuyFakeExampleUrl)); });
    connect(generate, &QPushButton::clicked, this, &GroupBuyModuleTool::generate);
}

void GroupBuyModuleTool::showEndTime(const EndTimeTexts &texts)
{
    const QList<QLineEdit *> boxes = m_endTime.lines();
    // Box i gets texts[i], from the year first to the seconds last, which requires EndTimeRows to
    // list its six rows in that order.
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts[std::size_t(i)]);
}

void GroupBuyModuleTool::generate()
{
    const bool real = m_real->isChecked();
    // Index 0 of the width combo is 天猫990, matching the order the constructor gives its entries;
    // only the shown countdown's values go in.
    const GroupBuyInputs inputs{m_width->currentIndex() == 0 ? ModuleWidth::Tmall990 : ModuleWidth::Taobao950,
                                real ? CountdownKind::Real : CountdownKind::Fake, m_item.values(),
                                real ? m_endTime.values() : m_fixedTime.values()};
    // The lambda captures inputs by copy, so the generation uses the values read at this click
    // whenever TemplateRun invokes it.
    m_templates->generate(
        m_generate, [inputs](const TemplateFetcher &fetch) { return Generate(inputs, fetch); }, generated);
}

}  // namespace kelvane
