/*
 * The marquee window holds width, height and speed boxes, three mode radio buttons, four direction
 * radio buttons and an HTML or text box, below a sample ticker. Generate reads the boxes and the
 * ticked buttons into ScrollInputs and shows what image_text_scroll::Generate returns from the
 * stored template. Clear empties the four text boxes but keeps the radio choices.
 */
#include "ImageTextScrollTool.h"

#include "TickerLabel.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"
#include "toolkit/SuccessMessages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kelvane {

using namespace image_text_scroll;

ImageTextScrollTool::ImageTextScrollTool()
    : ToolWindow(QStringLiteral("图文滚动代码生成"), {516, 396})
    , m_width(form::edit(WidthBox))
    , m_height(form::edit(HeightBox))
    , m_speed(form::edit(SpeedBox))
    , m_content(form::codeBox(ContentBox))
    , m_template(Template())
{
    // The order of m_modes must match the modes table in generate, which maps each button's index
    // to a Mode.
    m_modes = {form::radio("来回滚动单选框", QStringLiteral("来回滚动")),
               form::radio("重复滚动单选框", QStringLiteral("重复滚动")),
               form::radio("不重复滚动单选框", QStringLiteral("不重复"))};
    m_modes[1]->setChecked(true);
    // The order of m_directions must likewise match the directions table in generate.
    m_directions = {form::radio("从左到右单选框", QStringLiteral("从左到右")),
                    form::radio("从右到左单选框", QStringLiteral("从右到左")),
                    form::radio("从上到下单选框", QStringLiteral("从上到下")),
                    form::radio("从下到上单选框", QStringLiteral("从下到上"))};
    // Repeat and right-to-left start ticked, which matches the ScrollInputs defaults.
    m_directions[1]->setChecked(true);
    auto *generate = form::button("点击生成图文滚动按钮", QStringLiteral("点击生成并复制"));
    auto *clear = form::button("清空图文滚动代码按钮", QStringLiteral("清空代码"));

    // The ticker gets this strip as its parent and a width of 472, rather than a place in a
    // layout.
    auto *strip = new QWidget;
    auto *ticker = new fullwidth::TickerLabel(
        QStringLiteral("可制作滚动公告，图文滚动！可制作滚动公告，图文滚动！可制作滚动公告，图文滚动！"), 472, strip);
    ticker->setObjectName(QStringLiteral("滚动透明标签1"));
    ticker->timer().setObjectName(QStringLiteral("滚动时钟1"));

    const QString px = QStringLiteral("PX");
    auto *settings = new QGridLayout;
    settings->addWidget(form::label(QStringLiteral("滚动宽度")), 0, 0);
    settings->addLayout(form::row({m_width, form::label(px)}), 0, 1);
    settings->addWidget(form::label(QStringLiteral("滚动高度")), 0, 2);
    settings->addLayout(form::row({m_height, form::label(px)}), 0, 3);
    settings->addWidget(form::label(QStringLiteral("滚动速度")), 0, 4);
    settings->addLayout(form::row({m_speed, form::label(px)}), 0, 5);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(strip);
    layout->addWidget(form::group(QStringLiteral("滚动设置"), settings));
    layout->addWidget(form::group(QStringLiteral("滚动方式"), form::row({m_modes[0], m_modes[1], m_modes[2]})));
    layout->addWidget(form::group(QStringLiteral("滚动方向"),
                                  form::row({m_directions[0], m_directions[1], m_directions[2], m_directions[3]})));
    layout->addWidget(form::label(QStringLiteral("滚动内容放这里↓（HTML代码或纯文字）")));
    // A stretch of 1 gives the content box all the spare height when the window grows.
    layout->addWidget(m_content, 1);
    layout->addLayout(
        form::row({form::notes(QStringLiteral("使用说明"), {QStringLiteral("可制作滚动公告，图文滚动！")}),
                   form::Item::stretch(), generate, clear}));

    connect(generate, &QPushButton::clicked, this, &ImageTextScrollTool::generate);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_width, m_height, m_speed, m_content}); });
    setFirstFocus(m_width);
}

void ImageTextScrollTool::generate()
{
    // Mode, direction and content keep their defaults here and are set below.
    ScrollInputs inputs{m_width->text(), m_height->text(), m_speed->text()};
    const Mode modes[] = {Mode::BackAndForth, Mode::Repeat, Mode::Once};
    // The loop keeps the last ticked button; if none is ticked, the ScrollInputs default stays.
    for (size_t i = 0; i < m_modes.size(); ++i) {
        if (m_modes[i]->isChecked())
            inputs.mode = modes[i];
    }
    const Direction directions[] = {Direction::LeftToRight, Direction::RightToLeft, Direction::TopToBottom,
                                    Direction::BottomToTop};
    for (size_t i = 0; i < m_directions.size(); ++i) {
        if (m_directions[i]->isChecked())
            inputs.direction = directions[i];
    }
    inputs.content = m_content->toPlainText();
    // m_template is passed as a copy, so it keeps its placeholders for the next click.
    present(image_text_scroll::Generate(m_template, inputs), success::SeeItInShop);
}

}  // namespace kelvane
