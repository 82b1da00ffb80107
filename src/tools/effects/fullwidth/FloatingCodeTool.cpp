/*
 * Builds the floating-strip window: a row of width, height, switch time and auto-float settings
 * sits above one picture-address box and one link box for each of the floating::Pictures slots,
 * followed by a sample link and a generate button. Clicking generate copies every box into
 * FloatingInputs. It then hands TemplateRun a generator that receives a template fetcher and calls
 * floating::Generate with the program's random source, and floatingCopied is the message shown
 * when the generator yields code. The constructor seeds that random source from the clock before
 * any generation can run.
 */
#include "FloatingCodeTool.h"

#include "core/RandomClassName.h"
#include "core/Settings.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/TemplateRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace kelvane {
namespace {

const Message floatingCopied{QStringLiteral("放到店铺看看吧！\r\n注意:此效果仅限淘宝！"),
                             QStringLiteral("生成并复制成功！")};

}  // namespace

using namespace floating;

FloatingCodeTool::FloatingCodeTool()
    : ToolWindow(QStringLiteral("自动上下浮动代码"), {562, 270})
    , m_width(form::combo(WidthBox, {QStringLiteral("950"), QStringLiteral("750")}))
    , m_height(form::edit(HeightBox))
    , m_time(form::edit(TimeBox, QStringLiteral("1")))
    , m_autoFloat(form::check(AutoFloatBox, QStringLiteral("自动浮动")))
{
    ProgramRandom().seedFromClock();
    m_autoFloat->setChecked(true);
    // Static, so the pattern is compiled only once. It splits the stored sample addresses on any
    // run of whitespace or commas, and SkipEmptyParts drops the empty pieces that a leading or
    // doubled separator would leave.
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList samples =
        ProgramSettings().text(setting::FloatingSamplePictures).split(separators, Qt::SkipEmptyParts);

    auto *rows = new QGridLayout;
    rows->setVerticalSpacing(2);
    for (int i = 0; i < Pictures; ++i) {
        // value(i) returns an empty string past the end of samples, so with two stored samples
        // every slot after the second opens blank.
        m_pictures[i] = form::edit(PictureBox[i], samples.value(i));
        // Scrolls the box back to its start so that a long sample address shows its beginning
        // rather than its tail.
        m_pictures[i]->setCursorPosition(0);
        m_links[i] = form::edit(LinkBox[i], QStringLiteral("#"));
        rows->addWidget(form::label(QStringLiteral("图片地址%1").arg(i + 1)), i, 0);
        rows->addWidget(m_pictures[i], i, 1);
        rows->addWidget(form::label(QStringLiteral("链接%1").arg(i + 1)), i, 2);
        rows->addWidget(m_links[i], i, 3);
    }
    // The picture boxes take three parts of the spare width and the link boxes take two.
    rows->setColumnStretch(1, 3);
    rows->setColumnStretch(3, 2);
    auto *sample = LinkLabel(QStringLiteral("点击查看效果"));
    auto *generate = form::button("点击生成自动浮动按钮", QStringLiteral("点击生成复制"));
    m_generate = generate;
    m_templates = new TemplateRun(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(
        form::row({form::label(QStringLiteral("浮动宽度")), m_width, form::label(QStringLiteral("浮动高度")), m_height,
                   form::label(QStringLiteral("px")), form::label(QStringLiteral("切换时间")), m_time, m_autoFloat}));
    layout->addLayout(rows);
    layout->addLayout(form::row({sample, form::Item::stretch(), generate}));

    connect(sample, &ClickableLabel::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::FloatingSampleUrl)); });
    connect(generate, &QPushButton::clicked, this, &FloatingCodeTool::generate);
}

void FloatingCodeTool::generate()
{
    // The combo box offers only "950" and "750", so the width goes in as a flag that is true for
    // 750 and false for anything else.
    FloatingInputs inputs{m_width->currentText() == QStringLiteral("750"), m_height->text(), m_time->text(),
                          m_autoFloat->isChecked()};
    for (int i = 0; i < Pictures; ++i) {
        inputs.pictures.append(m_pictures[i]->text());
        inputs.links.append(m_links[i]->text());
    }
    // The lambda captures inputs by value, so the generator works on the values read at this click
    // even if the boxes change afterwards.
    m_templates->generate(
        m_generate,
        [inputs](const TemplateFetcher &fetch) { return floating::Generate(inputs, fetch, ProgramRandom()); },
        floatingCopied);
}

}  // namespace kelvane
