/*
 * Builds the closable-layer window: a poster canvas holding three draggable pictures (the layer
 * and its close and expand buttons) above rows of boxes for their sizes and places. Boxes and
 * pictures stay in step both ways: typing a number moves or resizes a picture, and dropping a
 * picture writes its place back. Button places are kept as offsets from the layer's top-left
 * corner. Four PictureFetch objects load the poster and the three images into the canvas and may
 * write the loaded sizes into the boxes. A press of the generate button reads every box once into
 * closable_layer::Inputs and passes the fill to TemplateRun.
 */
#include "ClosableLayerTool.h"

#include "ClosableLayerCode.h"
#include "core/Settings.h"
#include "toolkit/TemplateRun.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Conventions.h"
#include "toolkit/DraggablePicture.h"
#include "toolkit/Form.h"
#include "toolkit/HintText.h"
#include "toolkit/PairGrid.h"
#include "toolkit/PictureFetch.h"
#include "toolkit/PixelFields.h"
#include "toolkit/PosterCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace kelvane {
namespace {

using closable_layer::Effect;

// Shown after a successful run: the first when the whole code was generated, the second when only
// the carousel fragment was; generate() picks between them.
const Message wholeCopied{QStringLiteral("生成并复制成功！")};
const Message fragmentCopied{QStringLiteral("复制成功！将代码复制到轮播的[悬浮固定层]里面吧！")};

// The control rows are the toolkit's grid of two captioned boxes side by side.
using form::ColumnsPerPair;
using form::placeCaptioned;
using form::placeWide;

// Reads a width box and a height box as one size, clamping a negative number to 0 so that a
// picture is never given a negative size; with "612" and "220" it returns 612 by 220.
QSize sizeOf(const QLineEdit *width, const QLineEdit *height)
{
    return {std::max(0, Pixels(width->text())), std::max(0, Pixels(height->text()))};
}

}  // namespace

ClosableLayerTool::ClosableLayerTool()
    : ToolWindow(QStringLiteral("可关闭层代码效果"), {1000, 778})
{
    const Settings &settings = ProgramSettings();
    // The canvas and its three pictures start with placeholder rectangles; their real geometry is
    // set from the boxes near the end of the constructor, once every box exists.
    m_view = new PosterCanvas("画板_海报背景");
    m_layer = m_view->addPicture("图片框_关闭层内容", QStringLiteral("关闭层内容"), QRect(400, 168, 610, 220));
    m_close.picture = m_view->addPicture("图片框_关闭按钮", QStringLiteral("关"), QRect(400, 168, 38, 38));
    m_expand.picture = m_view->addPicture("图片框_展开按钮", QStringLiteral("开"), QRect(400, 168, 38, 38));
    m_layer->setToolTip(QStringLiteral("关闭层内容"));
    m_close.picture->setToolTip(QStringLiteral("关闭按钮"));
    m_expand.picture->setToolTip(QStringLiteral("展开按钮"));

    m_posterWidth = form::edit("背景海报宽度编辑框", QStringLiteral("1920"));
    m_posterHeight = form::edit("背景海报高度编辑框", QStringLiteral("600"));
    m_posterAddress = form::edit("背景海报地址编辑框", settings.text(setting::ClosableLayerSamplePoster));
    m_layerWidth = form::edit("编辑框_关闭层宽度", QStringLiteral("612"));
    m_layerHeight = form::edit("编辑框_关闭层高度", QStringLiteral("220"));
    m_layerLeft = form::edit("编辑框_关闭层距海报左", QStringLiteral("460"));
    m_layerTop = form::edit("编辑框_关闭层距海报顶", QStringLiteral("50"));
    m_layerImage = form::edit("编辑框_关闭层图片", settings.text(setting::ClosableLayerSampleImage));
    m_layerLink = form::edit("编辑框_关闭层跳转链接", settings.text(setting::ClosableLayerSampleLink));
    m_layerImageLabel = form::label(QStringLiteral("关闭层图片地址"), "关闭层图片地址_标签");
    m_layerLinkLabel = form::label(QStringLiteral("关闭层跳转链接"), "关闭层跳转链接_标签");
    m_codeMode = form::check("切换模式选择框", QStringLiteral("切换代码形式"));
    m_layerCode = form::codeBox("关闭层代码内容编辑框");
    m_codeHint = new HintText(m_layerCode, QStringLiteral("请输入代码形式内容..."));
    // The code box starts hidden, so the image and link rows show until the code-mode check is
    // clicked.
    m_layerCode->hide();
    m_buttonMode = form::combo("组合框_按钮", {QStringLiteral("重叠按钮"), QStringLiteral("分开按钮")});

    const char *closeNames[5] = {"编辑框_关闭层按钮宽度", "编辑框_关闭层按钮高度", "编辑框_关闭按钮距海报左",
                                 "编辑框_关闭按钮距海报顶", "编辑框_关闭按钮图片"};
    const char *expandNames[5] = {"编辑框_展开层按钮宽度", "编辑框_展开层按钮高度", "编辑框_展开按钮距海报左",
                                  "编辑框_展开按钮距海报顶", "编辑框_展开按钮图片"};
    // Made before the button pages, because buildButtonPage places this check on the expand page.
    m_expandShown = form::check("选择框_是否显示展开按钮", QStringLiteral("显示"));
    m_expandShown->setChecked(true);
    m_buttonPages = new QTabWidget;
    m_buttonPages->setObjectName(QStringLiteral("高级选择夹_关闭展开设置"));
    m_buttonPages->addTab(buildButtonPage(m_close, closeNames, QStringLiteral("关闭按钮宽度"),
                                          QStringLiteral("关闭按钮高度"), QStringLiteral("关闭按钮图片")),
                          QStringLiteral("关闭按钮设置"));
    m_buttonPages->addTab(buildButtonPage(m_expand, expandNames, QStringLiteral("展开按钮宽度"),
                                          QStringLiteral("按钮高度"), QStringLiteral("关闭按钮图片")),
                          QStringLiteral("展开按钮设置"));
    // The sample addresses can only be written here, since buildButtonPage is what creates each
    // image box.
    m_close.image->setText(settings.text(setting::ClosableLayerSampleCloseButton));
    m_expand.image->setText(settings.text(setting::ClosableLayerSampleExpandButton));

    m_noEffect = form::radio("单选框_无效果", QStringLiteral("无效果"));
    m_noEffect->setChecked(true);
    m_fade = form::radio("单选框_渐隐效果", QStringLiteral("渐隐效果"));
    m_horizontal = form::radio("单选框_左右效果", QStringLiteral("左右效果"));
    m_vertical = form::radio("单选框_上下效果", QStringLiteral("上下效果"));
    // Its current text is turned into a ShopEdition by ShopEditionFromText in inputs().
    m_edition =
        form::combo("旺铺版本组合框", {QStringLiteral("专业版"), QStringLiteral("天猫版"), QStringLiteral("基础版")});
    m_fragment = form::check("轮播专用选择框1", QStringLiteral("生成轮播专用请勾选"));
    auto *generate = form::button("按钮_点击生成可关闭代码", QStringLiteral("点击生成并复制"));
    m_generate = generate;
    m_templates = new TemplateRun(this);

    // The sample animations of the four effects.
    auto *examples = new QHBoxLayout;
    const std::pair<const char *, const TextSetting *> exampleLinks[] = {
        {"无效果标签", &setting::ClosableLayerEffectSampleNone},
        {"渐隐效果标签", &setting::ClosableLayerEffectSampleFade},
        {"左右效果标签", &setting::ClosableLayerEffectSampleHorizontal},
        {"上下效果标签", &setting::ClosableLayerEffectSampleVertical}};
    for (const auto &[name, address] : exampleLinks) {
        QString caption = QString::fromUtf8(name);
        // The caption is the object name without its last two characters, so "无效果标签" shows as
        // "无效果".
        caption.chop(2);
        ClickableLabel *label = LinkLabel(caption, name);
        // The lambda keeps a pointer to the setting and reads its text only when the label is
        // clicked, so the address opened is the one current at that moment.
        connect(label, &ClickableLabel::clicked, this, [address] { OpenAddress(ProgramSettings().text(*address)); });
        examples->addWidget(label);
    }

    for (QLineEdit *box : {m_posterAddress, m_layerImage, m_layerLink, m_close.image, m_expand.image})
        SelectOnClick(box);
    for (QLineEdit *box : {m_layerWidth, m_layerHeight, m_layerLeft, m_layerTop, m_close.width, m_close.height,
                           m_close.left, m_close.top, m_expand.width, m_expand.height, m_expand.left, m_expand.top})
        StepWithKeys(box);

    QGridLayout *layerGrid = form::pairGrid();
    placeCaptioned(layerGrid, 0, 0, QStringLiteral("海报宽度"), m_posterWidth, QStringLiteral("PX"));
    placeCaptioned(layerGrid, 0, 1, QStringLiteral("海报高度"), m_posterHeight, QStringLiteral("PX"));
    placeWide(layerGrid, 1, form::label(QStringLiteral("海报图片地址")), m_posterAddress);
    placeCaptioned(layerGrid, 2, 0, QStringLiteral("关闭层宽度"), m_layerWidth, QStringLiteral("PX"));
    placeCaptioned(layerGrid, 2, 1, QStringLiteral("关闭层高度"), m_layerHeight, QStringLiteral("PX"));
    placeCaptioned(layerGrid, 3, 0, QStringLiteral("距离海报左边"), m_layerLeft);
    placeCaptioned(layerGrid, 3, 1, QStringLiteral("海报顶边"), m_layerTop);
    placeWide(layerGrid, 4, m_layerImageLabel, m_layerImage);
    placeWide(layerGrid, 5, m_layerLinkLabel, m_layerLink);
    // The code box spans rows 4 and 5, the same cells as the image and link rows; the code-mode
    // handler shows only one of the two at a time, so they never overlap on screen.
    layerGrid->addWidget(m_layerCode, 4, 0, 2, 2 * ColumnsPerPair);
    layerGrid->addWidget(m_codeMode, 6, 0, 1, 2 * ColumnsPerPair);

    auto *effects = new QGridLayout;
    effects->addWidget(m_noEffect, 0, 0);
    effects->addWidget(m_fade, 0, 1);
    effects->addWidget(m_horizontal, 1, 0);
    effects->addWidget(m_vertical, 1, 1);
    auto *middle = form::column({form::row({form::label(QStringLiteral("按钮")), m_buttonMode, form::Item::stretch()}),
                                 m_buttonPages, effects});

    QGroupBox *notes =
        form::notes(QStringLiteral("使用说明 "), {QStringLiteral("如需生成轮播专用的代码，请勾选以下选择框"),
                                                  QStringLiteral("并复制到本软件的[全屏轮播]或[自定义轮播]"),
                                                  QStringLiteral("的悬浮固定层功能里面哦~")});
    auto *right = form::column({form::group(QStringLiteral("点击查看示例"), examples),
                                form::row({form::label(QStringLiteral("旺铺版本")), m_edition}), notes, m_fragment, generate});

    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(6, 4, 6, 4);
    controls->setSpacing(10);
    controls->addLayout(layerGrid, 4);
    controls->addLayout(middle, 3);
    controls->addLayout(right, 3);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addLayout(controls);
    layout->addStretch();

    // Only a user's click toggles the mode, because QCheckBox::clicked is not emitted by
    // setChecked. When checked, the code box shows and takes focus, and the image and link rows
    // hide.
    connect(m_codeMode, &QCheckBox::clicked, this, [this](bool code) {
        m_layerCode->setVisible(code);
        for (QWidget *row : {static_cast<QWidget *>(m_layerImageLabel), static_cast<QWidget *>(m_layerImage),
                             static_cast<QWidget *>(m_layerLinkLabel), static_cast<QWidget *>(m_layerLink)})
            row->setVisible(!code);
        if (code)
            m_layerCode->setFocus(Qt::OtherFocusReason);
    });
    // Unchecking disables the expand button's five boxes and hides its picture; the boxes keep
    // their values, and inputs() still reads them.
    connect(m_expandShown, &QCheckBox::clicked, this, [this](bool shown) {
        for (QLineEdit *box : {m_expand.width, m_expand.height, m_expand.left, m_expand.top, m_expand.image})
            box->setEnabled(shown);
        m_expand.picture->setVisible(shown);
    });
    connect(generate, &QPushButton::clicked, this, &ClosableLayerTool::generate);

    // One picture folder is shared by the four fetchers, and generate() asks it whether any load
    // is still running.
    auto *folder = new WindowPictureFolder(this);
    m_pictures = folder;
    m_posterFetch = new PictureFetch(this, folder, QStringLiteral("背景海报图片.jpg"));
    m_layerFetch = new PictureFetch(this, folder, QStringLiteral("关闭层图片.jpg"));
    // Only the close button's picture is fetched with PictureForm::JpegOnWhite; the other three
    // fetchers are given no form.
    m_closeFetch = new PictureFetch(this, folder, QStringLiteral("关闭按钮.jpg"), PictureForm::JpegOnWhite);
    m_expandFetch = new PictureFetch(this, folder, QStringLiteral("展开按钮.jpg"));
    // The fetch signals are connected before the first loads below, so those results reach the
    // canvas.
    connectPictures();

    // The pictures stand where the boxes say; the four pictures come in the background and change no box.
    m_layer->setGeometry(
        QRect(QPoint(Pixels(m_layerLeft->text()), Pixels(m_layerTop->text())), sizeOf(m_layerWidth, m_layerHeight)));
    // Each button's picture goes at the layer's position plus its offset boxes. With the defaults
    // (layer at 460, 50 and offsets 0, 0), both 38-pixel buttons sit on the layer's top-left
    // corner.
    for (ButtonBoxes *button : {&m_close, &m_expand})
        button->picture->setGeometry(
            QRect(m_layer->pos() + QPoint(Pixels(button->left->text()), Pixels(button->top->text())),
                  sizeOf(button->width, button->height)));
    m_layerFetch->load(m_layerImage->text());
    m_posterFetch->load(m_posterAddress->text());
    m_closeFetch->load(m_close.image->text());
    m_expandFetch->load(m_expand.image->text());
    setFirstFocus(m_posterWidth);
}

// Creates one button's five boxes into boxes, lays them out on a new page and returns that page.
// The names array gives the object names in the order width, height, left, top, image. The expand
// page narrows its image row by two columns so that m_expandShown fits in the last column.
QWidget *ClosableLayerTool::buildButtonPage(ButtonBoxes &boxes, const char *names[5], const QString &widthCaption,
                                            const QString &heightCaption, const QString &imageCaption)
{
    boxes.width = form::edit(names[0], QStringLiteral("38"));
    boxes.height = form::edit(names[1], QStringLiteral("38"));
    boxes.left = form::edit(names[2], QStringLiteral("0"));
    boxes.top = form::edit(names[3], QStringLiteral("0"));
    boxes.image = form::edit(names[4]);
    for (QLineEdit *box : {boxes.left, boxes.top})
        box->setToolTip(QStringLiteral("调节器可微调位置！"));

    auto *page = new QWidget;
    QGridLayout *grid = form::pairGrid();
    page->setLayout(grid);
    grid->setContentsMargins(4, 3, 4, 3);
    placeCaptioned(grid, 0, 0, widthCaption, boxes.width, QStringLiteral("PX"));
    placeCaptioned(grid, 0, 1, heightCaption, boxes.height, QStringLiteral("PX"));
    placeCaptioned(grid, 1, 0, QStringLiteral("距离关闭层左边"), boxes.left);
    placeCaptioned(grid, 1, 1, QStringLiteral("关闭层顶边"), boxes.top);
    if (&boxes == &m_expand) {
        placeWide(grid, 2, form::label(imageCaption), boxes.image, 2 * ColumnsPerPair - 2);
        grid->addWidget(m_expandShown, 2, 2 * ColumnsPerPair - 1);
    } else {
        placeWide(grid, 2, form::label(imageCaption), boxes.image);
    }
    return page;
}

// Index 0 of the button combo is the overlapping mode; any other choice keeps the two buttons
// apart.
bool ClosableLayerTool::overlapping() const { return m_buttonMode->currentIndex() == 0; }

void ClosableLayerTool::connectPictures()
{
    // A loaded poster is always shown; only when the typed flag is true does its size go into the
    // poster boxes.
    connect(m_posterFetch, &PictureFetch::loaded, this, [this](const QImage &poster, bool typed) {
        m_view->showPoster(poster);
        if (!typed)
            return;
        WriteNumber(m_posterWidth, poster.width());
        WriteNumber(m_posterHeight, poster.height());
    });
    connect(m_posterFetch, &PictureFetch::failed, this, [this] { m_view->setPosterFailed(true); });
    connect(m_posterAddress, &QLineEdit::textChanged, m_posterFetch, &PictureFetch::request);

    connect(m_layerFetch, &PictureFetch::loaded, this, [this](const QImage &image, bool typed) {
        m_layer->setImage(image);
        if (!typed)
            return;
        // Writing the size boxes fires their textChanged, so the layer picture is resized through
        // the two handlers below.
        WriteNumber(m_layerWidth, image.width());
        WriteNumber(m_layerHeight, image.height());
    });
    connect(m_layerFetch, &PictureFetch::failed, this, [this] { m_layer->setFailed(true); });
    connect(m_layerImage, &QLineEdit::textChanged, m_layerFetch, &PictureFetch::request);

    connect(m_layerWidth, &QLineEdit::textChanged, this,
            [this] { m_layer->resize(sizeOf(m_layerWidth, m_layerHeight)); });
    connect(m_layerHeight, &QLineEdit::textChanged, this,
            [this] { m_layer->resize(sizeOf(m_layerWidth, m_layerHeight)); });

    // The layer moves; the buttons keep their offsets from it.
    connect(m_layerLeft, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Moves the layer, moves each button by its left offset box, then writes the offset back
        // as picture x minus layer x. For example, left "460" with a close offset of "5" puts the
        // close button at x 465 and writes 5 again. That write re-enters the button's own left
        // handler, which places it at the same x.
        m_layer->move(Pixels(text), m_layer->y());
        for (ButtonBoxes *button : {&m_close, &m_expand})
            button->picture->move(m_layer->x() + Pixels(button->left->text()), button->picture->y());
        for (ButtonBoxes *button : {&m_close, &m_expand})
            WriteNumber(button->left, button->picture->x() - m_layer->x());
    });
    connect(m_layerTop, &QLineEdit::textChanged, this, [this](const QString &text) {
        // These are the same steps on the vertical axis, using the top boxes.
        m_layer->move(m_layer->x(), Pixels(text));
        for (ButtonBoxes *button : {&m_close, &m_expand})
            button->picture->move(button->picture->x(), m_layer->y() + Pixels(button->top->text()));
        for (ButtonBoxes *button : {&m_close, &m_expand})
            WriteNumber(button->top, button->picture->y() - m_layer->y());
    });
    // After a drag of the layer, the buttons follow at their stored offsets, and then the drop
    // point goes into the layer boxes. Those writes re-enter the left and top handlers above,
    // which move the layer to the same point and rewrite the same offsets.
    connect(m_layer, &DraggablePicture::released, this, [this](QPoint place) {
        for (ButtonBoxes *button : {&m_close, &m_expand})
            button->picture->move(place + QPoint(Pixels(button->left->text()), Pixels(button->top->text())));
        WriteNumber(m_layerLeft, place.x());
        WriteNumber(m_layerTop, place.y());
    });

    // Wired twice with the roles swapped, so that in overlapping mode each button moves the other.
    connectButton(m_close, m_expand, m_closeFetch);
    connectButton(m_expand, m_close, m_expandFetch);
}

void ClosableLayerTool::connectButton(ButtonBoxes &self, ButtonBoxes &other, PictureFetch *fetch)
{
    // These are pointers to the members, not copies: the lambdas read this window's boxes and
    // pictures each time they run.
    ButtonBoxes *button = &self;
    ButtonBoxes *twin = &other;
    connect(fetch, &PictureFetch::loaded, this, [button](const QImage &image, bool typed) {
        button->picture->setImage(image);
        if (!typed)
            return;
        WriteNumber(button->width, image.width());
        WriteNumber(button->height, image.height());
    });
    connect(fetch, &PictureFetch::failed, this, [button] { button->picture->setFailed(true); });
    connect(button->image, &QLineEdit::textChanged, fetch, &PictureFetch::request);

    // One lambda serves both size boxes and reads both each time, so a change to either keeps the
    // other dimension.
    auto resize = [button] { button->picture->resize(sizeOf(button->width, button->height)); };
    connect(button->width, &QLineEdit::textChanged, this, resize);
    connect(button->height, &QLineEdit::textChanged, this, resize);

    // Overlapping buttons share one place: an offset typed for either moves both, the other box as it was.
    connect(button->left, &QLineEdit::textChanged, this, [this, button, twin](const QString &text) {
        // The typed offset is relative to the layer: a layer at x 460 plus "10" places the picture
        // at x 470.
        const int x = m_layer->x() + Pixels(text);
        button->picture->move(x, button->picture->y());
        if (overlapping())
            twin->picture->move(x, twin->picture->y());
    });
    connect(button->top, &QLineEdit::textChanged, this, [this, button, twin](const QString &text) {
        const int y = m_layer->y() + Pixels(text);
        button->picture->move(button->picture->x(), y);
        if (overlapping())
            twin->picture->move(twin->picture->x(), y);
    });
    connect(button->picture, &DraggablePicture::released, this, [this, button, twin](QPoint place) {
        // A dropped button's offset is its place minus the layer's. In overlapping mode the twin
        // jumps to the same place and gets the same offset, written before the button's own boxes.
        // Each write re-enters the left and top handlers, which land both pictures on that spot
        // again.
        const QPoint offset = place - m_layer->pos();
        if (overlapping()) {
            twin->picture->move(place);
            WriteNumber(twin->left, offset.x());
            WriteNumber(twin->top, offset.y());
        }
        WriteNumber(button->left, offset.x());
        WriteNumber(button->top, offset.y());
    });
}

closable_layer::Inputs ClosableLayerTool::inputs() const
{
    closable_layer::Inputs in;
    in.posterWidth = m_posterWidth->text();
    in.posterHeight = m_posterHeight->text();
    in.posterAddress = m_posterAddress->text();
    in.layerWidth = m_layerWidth->text();
    in.layerHeight = m_layerHeight->text();
    in.layerLeft = m_layerLeft->text();
    in.layerTop = m_layerTop->text();
    in.codeMode = m_codeMode->isChecked();
    in.layerImage = m_layerImage->text();
    in.layerLink = m_layerLink->text();
    // While the hint text is showing, an empty string is taken instead of the box's text.
    in.layerCode = m_codeHint->isShowing() ? QString() : m_layerCode->toPlainText();
    // Fills in.close from m_close and in.expand from m_expand, each in the order width, height,
    // left, top, image.
    for (auto [boxes, button] : {std::pair{&m_close, &in.close}, std::pair{&m_expand, &in.expand}})
        *button = {boxes->width->text(), boxes->height->text(), boxes->left->text(), boxes->top->text(),
                   boxes->image->text()};
    in.expandShown = m_expandShown->isChecked();
    // The first checked of fade, horizontal and vertical wins; with none of them checked, the
    // effect is None.
    in.effect = m_fade->isChecked()         ? Effect::Fade
                : m_horizontal->isChecked() ? Effect::Horizontal
                : m_vertical->isChecked()   ? Effect::Vertical
                                            : Effect::None;
    in.edition = ShopEditionFromText(m_edition->currentText());
    in.carouselFragment = m_fragment->isChecked();
    return in;
}

void ClosableLayerTool::generate()
{
    // The size boxes follow the pictures only once they have loaded.
    if (m_pictures->loading()) {
        // Nothing is read and no run starts while a load is pending; the press only reports the
        // failure.
        showFailure(PictureStillLoading());
        return;
    }
    // The boxes are read once, as the press finds them; the run fetches and fills on its own thread.
    const closable_layer::Inputs in = inputs();
    m_templates->generate(
        m_generate,
        [in](const TemplateFetcher &fetch) {
            // Each run makes its own generator seeded from the clock inside the lambda, so no
            // random state is shared between presses.
            ClockRandom random;
            random.seedFromClock();
            return closable_layer::Generate(in, fetch, random);
        },
        in.carouselFragment ? fragmentCopied : wholeCopied);
}

}  // namespace kelvane
