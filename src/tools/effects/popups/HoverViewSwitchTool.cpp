/*
 * Builds the window for the hover turn view: a width list, height and link boxes, seven picture
 * boxes prefilled from a settings list, and a hidden width box. On a click, generate copies the
 * list's choice into the hidden box, gathers the inputs, seeds the program's random source and
 * lets TemplateRun call hover_view::Generate with a fetcher; that run draws the random class tail.
 */
#include "HoverViewSwitchTool.h"

#include "HoverViewCode.h"
#include "core/Settings.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/TemplateRun.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace kelvane {
namespace {

const Message generated{QStringLiteral("生成并复制成功！")};

}  // namespace

using namespace hover_view;

HoverViewSwitchTool::HoverViewSwitchTool()
    : ToolWindow(QStringLiteral("鼠滑切换视图（180度/360度）"), {521, 387})
    , m_widthList(form::combo(
          WidthList, {QStringLiteral("990"), QStringLiteral("950"), QStringLiteral("790"), QStringLiteral("750")}))
    , m_width(form::edit(WidthBox, QStringLiteral("990")))
    , m_height(form::edit(HeightBox))
    , m_link(form::edit(LinkBox, QStringLiteral("#")))
{
    // The hidden box carries the width the list chose, as the generation reads it.
    m_width->setVisible(false);
    // The regular expression is built once; the settings text is split on whitespace and empty
    // pieces are dropped.
    static const QRegularExpression separators(QStringLiteral("\\s+"));
    const QStringList samples =
        ProgramSettings().text(setting::HoverViewSamplePictures).split(separators, Qt::SkipEmptyParts);

    auto *rows = new QGridLayout;
    rows->addWidget(form::label(QStringLiteral("视图宽度")), 0, 0);
    rows->addLayout(form::row({m_widthList, form::label(QStringLiteral("px"))}), 0, 1);
    rows->addWidget(form::label(QStringLiteral("视图高度")), 0, 2);
    rows->addLayout(form::row({m_height, form::label(QStringLiteral("px"))}), 0, 3);
    rows->addWidget(form::label(QStringLiteral("链接地址")), 1, 0);
    rows->addWidget(m_link, 1, 1, 1, 3);
    for (int i = 0; i < PictureCount; ++i) {
        const QByteArray name = PictureBox(i + 1).toUtf8();
        // samples.value(i) gives an empty box when the setting holds fewer than seven addresses.
        auto *picture = form::edit(name.constData(), samples.value(i));
        picture->setCursorPosition(0);
        m_pictures.append(picture);
        // Pictures fill rows 2 to 8, below the size row (0) and the link row (1).
        rows->addWidget(form::label(QStringLiteral("图片地址%1").arg(i + 1)), i + 2, 0);
        rows->addWidget(picture, i + 2, 1, 1, 3);
    }
    // The hidden width box sits below the last picture, in row PictureCount + 2.
    rows->addWidget(m_width, PictureCount + 2, 0);

    auto *sample = LinkLabel(QStringLiteral("点击查看效果"), "点击查看效果标签");
    auto *generate = form::button("点击生成鼠滑旋转视图按钮", QStringLiteral("点击生成复制"));
    m_generate = generate;
    m_templates = new TemplateRun(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addStretch();
    layout->addLayout(form::row({sample, form::Item::stretch(), generate}));

    // Height, link and all seven picture boxes select their whole text on a click.
    for (QLineEdit *box : QList<QLineEdit *>{m_height, m_link} + m_pictures)
        SelectOnClick(box);
    connect(sample, &ClickableLabel::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::HoverViewSampleUrl)); });
    connect(generate, &QPushButton::clicked, this, &HoverViewSwitchTool::generate);
    // Focus starts at height, since the width comes from the list.
    setFirstFocus(m_height);
}

void HoverViewSwitchTool::generate()
{
    // The width is the list's choice at the click, whatever it was at the last generation.
    m_width->setText(m_widthList->currentText());
    // The width is read back from the box just set, so the list's current choice is what reaches
    // Generate.
    ViewInputs inputs{m_width->text(), m_height->text(), m_link->text(), {}};
    for (QLineEdit *picture : m_pictures)
        inputs.pictures.append(picture->text());
    // The clock seeds the random source before each run, so each generation draws a new class
    // tail.
    ProgramRandom().seedFromClock();
    // The lambda captures inputs by value; ProgramRandom is looked up only when TemplateRun calls
    // the lambda.
    m_templates->generate(
        m_generate, [inputs](const TemplateFetcher &fetch) { return Generate(inputs, fetch, ProgramRandom()); },
        generated);
}

}  // namespace kelvane
