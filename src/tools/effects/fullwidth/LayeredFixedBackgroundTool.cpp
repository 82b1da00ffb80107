/*
 * Builds the window for stacked fixed-background screens: an edition list, four radio buttons for
 * the screen count, and a two-by-two grid of screen groups, each with width, height, background
 * and content boxes. The constructor prepares one template per possible count, so generate only
 * picks m_templates[count - 1], reads the boxes of the first count screens and hands them to
 * layered_background::Generate, whose result present shows. The first width box copies its text
 * into the other three on every change, which clear has to work around. Each background box
 * rejects pasted code as soon as it is typed.
 */
#include "LayeredFixedBackgroundTool.h"

#include "core/Settings.h"
#include "platform/Services.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Conventions.h"
#include "toolkit/FlashingLinkLabel.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"
#include "toolkit/SuccessMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kelvane {
namespace {

// Form helpers take a UTF-8 object name, so the screen's box name is converted here; nameOf(2,
// "宽度") gives the bytes of 第二屏宽度编辑框, and callers use constData() only within the same full
// expression, while the temporary still lives.
QByteArray nameOf(int screen, const char *field) { return layered_background::BoxName(screen, field).toUtf8(); }

QString tutorialAddress()
{
    const QString home = ProgramSettings().text(setting::SiteHomeUrl);
    // With no home address set the tutorial link gets an empty address instead of the bare page
    // path.
    return home.isEmpty() ? QString() : home + QStringLiteral("thread-204-1-1.html");
}

}  // namespace

LayeredFixedBackgroundTool::LayeredFixedBackgroundTool()
    : ToolWindow(QStringLiteral("多层固定背景代码生成(天猫版、专业版、基础版)"), {495, 664})
    , m_edition(
          form::combo("旺铺版本组合框", {QStringLiteral("专业版"), QStringLiteral("天猫版"), QStringLiteral("基础版")}))
{
    // Index i names the radio button for i + 1 screens, in step with countCaptions and
    // m_templates.
    const char *const countNames[] = {"一屏固定背景单选框", "二屏固定背景单选框", "三屏固定背景单选框",
                                      "四屏固定背景单选框"};
    const char *const countCaptions[] = {"一屏", "两屏", "三屏", "四屏"};
    for (int i = 0; i < layered_background::MaxScreens; ++i) {
        m_counts[i] = form::radio(countNames[i], QString::fromUtf8(countCaptions[i]));
        // Template(i + 1) is stored at index i, which is where generate looks it up for a count of
        // i + 1.
        m_templates[i] = layered_background::Template(i + 1);
    }
    // Two screens is the starting choice, the same value screenCount falls back to when nothing is
    // checked.
    m_counts[1]->setChecked(true);

    auto *screens = new QGridLayout;
    // Screens fill the grid two to a row: screen 3 goes to row 1, column 0 and screen 4 to row 1,
    // column 1.
    for (int screen = 1; screen <= layered_background::MaxScreens; ++screen)
        screens->addWidget(screenGroup(screen), (screen - 1) / 2, (screen - 1) % 2);

    auto *generate = form::button("点击生成多层固定背景按钮", QStringLiteral("点击生成并复制"));
    auto *clear = form::button("清空多层固定背景代码按钮", QStringLiteral("清空代码"));
    auto *sample = LinkLabel(QStringLiteral("查看示例"), "查看示例标签");
    auto *tutorial = new FlashingLinkLabel(QStringLiteral("查看使用教程"), tutorialAddress(), this);
    tutorial->setObjectName(QStringLiteral("多层固定背景超级链接框1"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form::row({form::label(QStringLiteral("旺铺版本")), m_edition, form::Item::stretch()}));
    layout->addLayout(form::row({m_counts[0], m_counts[1], m_counts[2], m_counts[3], form::Item::stretch()}));
    layout->addLayout(screens, 1);
    layout->addLayout(form::row({form::group(QStringLiteral("使用说明"), form::row({sample, tutorial})),
                                 form::Item::stretch(), generate, clear}));

    // The screens usually share one width: typing the first one's sets them all.
    connect(m_screens[0].width, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Starts at 1 so the first box never sets itself; only the first box is connected, so
        // setting the others' text triggers no further copying.
        for (int i = 1; i < layered_background::MaxScreens; ++i)
            m_screens[i].width->setText(text);
    });
    connect(sample, &ClickableLabel::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::LayeredBackgroundSampleUrl)); });
    connect(generate, &QPushButton::clicked, this, &LayeredFixedBackgroundTool::generate);
    connect(clear, &QPushButton::clicked, this, &LayeredFixedBackgroundTool::clear);
}

QWidget *LayeredFixedBackgroundTool::screenGroup(int screen)
{
    // screen counts from 1, while m_screens counts from 0.
    ScreenBoxes &boxes = m_screens[screen - 1];
    boxes.width = form::edit(nameOf(screen, "宽度").constData(), QStringLiteral("1920"));
    boxes.height = form::edit(nameOf(screen, "高度").constData());
    boxes.background = form::edit(nameOf(screen, "背景").constData());
    boxes.content = form::codeBox(nameOf(screen, "内容").constData());
    QLineEdit *background = boxes.background;
    // The lambda captures only the box, so each screen's box clears and refocuses itself after the
    // message is shown.
    connect(background, &QLineEdit::textChanged, this, [background](const QString &text) {
        if (!layered_background::LooksLikeCode(text))
            return;
        Services::messages().show(layered_background::BackgroundIsCode());
        background->clear();
        background->setFocus(Qt::OtherFocusReason);
    });

    auto *fields = new QGridLayout;
    fields->addWidget(form::label(QStringLiteral("宽度")), 0, 0);
    fields->addLayout(form::row({boxes.width, form::label(QStringLiteral("px"))}), 0, 1);
    fields->addWidget(form::label(QStringLiteral("高度")), 1, 0);
    fields->addLayout(form::row({boxes.height, form::label(QStringLiteral("px"))}), 1, 1);
    fields->addWidget(form::label(QStringLiteral("固定背景")), 2, 0);
    fields->addWidget(boxes.background, 2, 1);
    // Two screens side by side: the caption wraps rather than widen the window.
    auto *contentCaption = form::label(QStringLiteral("内容放这里↓（HTML代码或PNG图片）"));
    contentCaption->setWordWrap(true);
    auto *column = form::column({fields, contentCaption, boxes.content});
    return form::group(layered_background::ScreenName(screen), column);
}

// Returns the count for the first checked button, from 1 to MaxScreens; 2 is the answer only if no
// button is checked.
int LayeredFixedBackgroundTool::screenCount() const
{
    for (int i = 0; i < layered_background::MaxScreens; ++i) {
        if (m_counts[i]->isChecked())
            return i + 1;
    }
    return 2;
}

// Empties height, background and content on every screen, including screens beyond the chosen
// count.
void LayeredFixedBackgroundTool::clear()
{
    for (ScreenBoxes &boxes : m_screens) {
        boxes.height->clear();
        boxes.background->clear();
        ClearInput(boxes.content);
    }
    // Each box gets its width back itself: the first box passes its text on only when that text changes, and a
    // first width already 1920 would leave another screen's own width standing.
    for (ScreenBoxes &boxes : m_screens)
        boxes.width->setText(QStringLiteral("1920"));
    // Focus goes to the first height box, as width already holds its default.
    m_screens[0].height->setFocus(Qt::OtherFocusReason);
}

void LayeredFixedBackgroundTool::generate()
{
    // The later screens' boxes keep their text but take no part unless the count is raised.
    const int count = screenCount();
    QList<layered_background::Screen> screens;
    for (int i = 0; i < count; ++i) {
        const ScreenBoxes &boxes = m_screens[i];
        screens.append(
            {boxes.width->text(), boxes.height->text(), boxes.background->text(), boxes.content->toPlainText()});
    }
    // The template for this count is passed by value, so the stored one stays unfilled for the
    // next click.
    present(
        layered_background::Generate(m_templates[count - 1], ShopEditionFromText(m_edition->currentText()), screens),
        success::SeeItInShop);
}

}  // namespace kelvane
