/*
 * Base window of the carousel tools. It builds a settings tab, a fixed-layer tab, a notes box and
 * four buttons, and turns the widgets' contents into the carousel engine's Options, FixedLayer and
 * PictureSlide values. buildSettingsTab leaves the slide area empty, and addPictureRows fills it
 * with five image/link rows. Generating hands TemplateRun a work closure that runs a CarouselCode
 * on fresh copies of the template field for the chosen slide count and of the fixed-layer field.
 * Saving and loading pass m_file and the m_savedBoxes list to shared helpers.
 */
#include "CarouselWindow.h"

#include "core/RandomClassName.h"
#include "core/Settings.h"
#include "platform/RemoteTemplates.h"
#include "platform/Services.h"
#include "toolkit/Conventions.h"
#include "toolkit/FlashingLinkLabel.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"
#include "toolkit/PicturePreview.h"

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
#include <QUrl>

namespace kelvane {
namespace {

// What the user reads once the code is on the clipboard.
const Message carouselCopied{QStringLiteral("快放到店铺看看效果吧！"), QStringLiteral("生成轮播并复制成功！")};

// The check box's caption names the layer's current state and changes with it.
const QString layerOff = QStringLiteral("固定层已关闭");
const QString layerOn = QStringLiteral("固定层已开启");

// Lays the radios out in a row inside a titled group. Each group's radios are therefore siblings
// of one another only, so each group is a separate choice.
QGroupBox *radioGroup(const QString &title, std::initializer_list<QRadioButton *> radios)
{
    auto *layout = new QHBoxLayout;
    for (QRadioButton *radio : radios)
        layout->addWidget(radio);
    return form::group(title, layout);
}

// Puts a caption label before the input in one row.
QHBoxLayout *labelled(const QString &caption, QWidget *input) { return form::row({form::label(caption), input}); }

// The arrow a carousel starts with: the seller's own setting; else, with the pack served online, the pack's
// picture there (a short address the marketplace keeps, where a long data: address may be stripped); else the
// built-in picture.
QString startingArrow(const TextSetting &setting, const QString &picture)
{
    const QString own = ProgramSettings().text(setting);
    // Any value other than the setting's default counts as the seller's own, even an empty one.
    if (own != QString::fromUtf8(setting.defaultValue))
        return own;
    const QUrl online = TemplateServerAddress(QStringLiteral("2.2"), QStringLiteral("img/") + picture);
    const QString scheme = online.scheme().toLower();
    // When the server address has any scheme other than http or https, or none, the default
    // setting is kept.
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? online.toString() : own;
}

PicturePreview *arrowPreview(QLineEdit *box, const char *name)
{
    // An 18 × 24 preview that shows the picture at the box's current address.
    auto *preview = new PicturePreview({18, 24}, name);
    preview->showAddress(box->text());
    // The preview follows every edit of the box, including pastes and loads.
    QObject::connect(box, &QLineEdit::textChanged, preview, &PicturePreview::showAddress);
    return preview;
}

}  // namespace

CarouselWindow::CarouselWindow(const Look &look, SettingsFile file)
    : ToolWindow(look.caption, look.size)
    , m_file(std::move(file))
    , m_layerField(carousel::FixedLayerTemplate())
{
    // The help link's colours and the carousels' class names draw on the program's generator.
    ProgramRandom().seedFromClock();

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("高级选择夹1"));
    m_tabs->addTab(buildSettingsTab(look), QStringLiteral("通用轮播生成"));
    m_tabs->addTab(buildFixedLayerTab(), QStringLiteral("添加悬浮固定层"));

    m_noteArea = new QVBoxLayout;
    for (const QString &line : look.notes) {
        auto *note = form::label(line);
        note->setWordWrap(true);
        m_noteArea->addWidget(note);
    }

    m_load = form::button("轮播载入数据按钮", QStringLiteral("载入数据"));
    m_save = form::button("轮播保存数据按钮", QStringLiteral("保存数据"));
    auto *generate = form::button("点击生成轮播按钮1", QStringLiteral("点击生成并复制"));
    m_generate = generate;
    // Parented to the window, so it lives as long as the window does.
    m_templates = new TemplateRun(this);
    auto *clear = form::button("清空轮播代码按钮", QStringLiteral("清空代码"));

    auto *layout = new QVBoxLayout(this);
    // The window's given height holds every row only with rows closer together than the style's.
    layout->setSpacing(3);
    layout->setContentsMargins(9, 6, 9, 6);
    layout->addWidget(m_tabs, 1);
    // The notes take the spare width, so that each fits on one line and the window keeps its given height.
    QHBoxLayout *bottom =
        form::row({form::group(QStringLiteral("使用说明"), m_noteArea), form::column({
                                                                            form::row({m_load, m_save}),
                                                                            form::row({generate, clear}),
                                                                        })});
    // Stretch 1 on the notes group only, so the button column keeps its natural width.
    bottom->setStretch(0, 1);
    layout->addLayout(bottom);

    connect(generate, &QPushButton::clicked, this, &CarouselWindow::generate);
    // A lambda because clearCode is called without the clicked signal's checked argument.
    connect(clear, &QPushButton::clicked, this, [this] { clearCode(); });
    connect(m_save, &QPushButton::clicked, this, &CarouselWindow::save);
    connect(m_load, &QPushButton::clicked, this, &CarouselWindow::load);
}

QWidget *CarouselWindow::buildSettingsTab(const Look &look)
{
    m_width = form::edit(carousel::control::Width, look.fixedWidth);
    // A look that gives a fixed width fills the box with it and locks it; an empty fixedWidth
    // leaves the box editable and empty.
    m_width->setEnabled(look.fixedWidth.isEmpty());
    m_height = form::edit(carousel::control::Height);
    m_normalColour = form::edit(carousel::control::NormalColour, look.normalColour);
    m_activeColour = form::edit(carousel::control::ActiveColour, look.activeColour);
    m_leftArrow = form::edit(carousel::control::LeftArrow, startingArrow(*look.leftArrow, look.leftArrowPicture));
    m_rightArrow = form::edit(carousel::control::RightArrow, startingArrow(*look.rightArrow, look.rightArrowPicture));
    // A long address reads best from its start.
    m_leftArrow->setCursorPosition(0);
    m_rightArrow->setCursorPosition(0);
    m_time = form::edit(carousel::control::Time, QStringLiteral("5"));
    m_speed = form::edit(carousel::control::Speed, QStringLiteral("0.5"));
    // The width the thumbnail templates are built on; the user never changes it.
    m_thumbnailWidth = form::edit("缩略图宽度编辑框", QStringLiteral("130"));
    m_thumbnailWidth->setReadOnly(true);
    // Hidden, but options() still reads it into thumbnailWidth, which feeds ThumbnailHeight.
    m_thumbnailWidth->hide();
    // Sizes, colours and addresses are replaced whole, mostly by pasting; time and speed keep the ordinary click.
    for (QLineEdit *box : {m_width, m_height, m_normalColour, m_activeColour, m_leftArrow, m_rightArrow})
        SelectOnClick(box);

    m_dots = form::radio("圆点轮播单选框", QStringLiteral("圆点样式"));
    m_squares = form::radio("方块轮播单选框", QStringLiteral("方块样式"));
    // The thumbnail radio exists only for looks that have thumbnails, and m_thumbnails stays null
    // otherwise.
    if (look.hasThumbnails)
        m_thumbnails = form::radio("缩略图轮播单选框", QStringLiteral("缩略图样式"));
    switch (look.indicator) {
    case carousel::Indicator::Dots:
        m_dots->setChecked(true);
        break;
    case carousel::Indicator::Squares:
        m_squares->setChecked(true);
        break;
    case carousel::Indicator::Thumbnails:
        m_thumbnails->setChecked(true);
        break;
    }

    const char *countNames[] = {"两屏单选框", "三屏单选框", "四屏单选框", "五屏单选框"};
    const char *countCaptions[] = {"两屏", "三屏", "四屏", "五屏"};
    for (int i = 0; i < 4; ++i)
        m_counts[i] = form::radio(countNames[i], QString::fromUtf8(countCaptions[i]));
    // Index 1 is three slides, the same as the Options default.
    m_counts[1]->setChecked(true);

    const char *transitionNames[] = {"无效果单选框", "左右轮播单选框", "上下轮播单选框", "渐变轮播单选框"};
    const char *transitionCaptions[] = {"无效果", "左右轮播", "上下轮播", "渐变轮播"};
    for (int i = 0; i < 4; ++i)
        m_transitions[i] = form::radio(transitionNames[i], QString::fromUtf8(transitionCaptions[i]));
    // Index 1 is horizontal scrolling. options() casts the checked index straight to Transition,
    // so these radios must stay in the enum's order: none, horizontal, vertical, fade.
    m_transitions[1]->setChecked(true);

    auto *arrowsHidden = form::radio("箭头不显示单选框", QStringLiteral("不显示"));
    m_arrowsShown = form::radio("箭头显示单选框", QStringLiteral("显示"));
    m_arrowsShown->setChecked(true);

    // Only a radio that was created goes into the group.
    QGroupBox *indicators = m_thumbnails ? radioGroup(QStringLiteral("控制柄样式"), {m_dots, m_squares, m_thumbnails})
                                         : radioGroup(QStringLiteral("控制柄样式"), {m_dots, m_squares});

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(3);
    layout->setContentsMargins(6, 4, 6, 4);
    QHBoxLayout *sizes = form::row({});
    // Without an edition combo, options() keeps the Professional default.
    if (look.hasEdition) {
        m_edition = form::combo("旺铺版本组合框",
                                {QStringLiteral("专业版"), QStringLiteral("天猫版"), QStringLiteral("基础版")});
        sizes->addLayout(labelled(QStringLiteral("旺铺版本"), m_edition));
    }
    sizes->addLayout(labelled(QStringLiteral("轮播宽度"), m_width));
    sizes->addLayout(labelled(QStringLiteral("轮播高度"), m_height));
    sizes->addLayout(labelled(QStringLiteral("轮播时间"), m_time));
    sizes->addLayout(labelled(QStringLiteral("速度"), m_speed));
    sizes->addWidget(m_thumbnailWidth);
    layout->addLayout(sizes);
    // The arrow switch shares a row with other choices so that the slide rows keep the window's given height.
    layout->addLayout(form::row({indicators, radioGroup(QStringLiteral("左右箭头"), {arrowsHidden, m_arrowsShown}),
                                 labelled(QStringLiteral("正常颜色"), m_normalColour),
                                 labelled(QStringLiteral("激活颜色"), m_activeColour)}));
    layout->addLayout(
        form::row({radioGroup(QStringLiteral("轮播屏数"), {m_counts[0], m_counts[1], m_counts[2], m_counts[3]}),
                   radioGroup(QStringLiteral("轮播效果"),
                              {m_transitions[0], m_transitions[1], m_transitions[2], m_transitions[3]})}));
    layout->addLayout(
        form::row({labelled(QStringLiteral("左箭头"), m_leftArrow), arrowPreview(m_leftArrow, "左箭头预览"),
                   labelled(QStringLiteral("右箭头"), m_rightArrow), arrowPreview(m_rightArrow, "右箭头预览")}));
    // Empty here. addPictureRows, or any other slide layout, fills it, and the stretch of 1 gives
    // it the tab's spare height.
    m_slideArea = new QVBoxLayout;
    layout->addLayout(m_slideArea, 1);
    return page;
}

QWidget *CarouselWindow::buildFixedLayerTab()
{
    m_layerSwitch = form::check("固定层选择框1", layerOff);
    auto *layerLeft = form::radio("固定层居左单选框", QStringLiteral("居左"));
    m_layerRight = form::radio("固定层居右单选框", QStringLiteral("居右"));
    layerLeft->setChecked(true);
    m_layerWidth = form::edit(carousel::control::LayerWidth);
    m_layerHeight = form::edit(carousel::control::LayerHeight);
    m_layerDistance = form::edit(carousel::control::LayerDistance);
    m_layerContent = form::codeBox(carousel::control::LayerContent);
    m_layerContent->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The layer's width, height and content boxes start disabled, because the switch starts
    // unchecked.
    for (QWidget *box : {static_cast<QWidget *>(m_layerWidth), static_cast<QWidget *>(m_layerHeight),
                         static_cast<QWidget *>(m_layerContent)})
        box->setEnabled(false);
    // The help address comes from the program settings, so it can change without rebuilding.
    auto *help =
        new FlashingLinkLabel(QStringLiteral("不会用点这里？"), ProgramSettings().text(setting::CarouselLayerHelpUrl));
    help->setObjectName(QStringLiteral("添加悬浮固定层不会用标签"));

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form::row(
        {m_layerSwitch, radioGroup(QStringLiteral("位置"), {layerLeft, m_layerRight}), form::Item::stretch(), help}));
    layout->addLayout(form::row({labelled(QStringLiteral("固定层宽度"), m_layerWidth),
                                 labelled(QStringLiteral("固定层高度"), m_layerHeight),
                                 labelled(QStringLiteral("距离中间"), m_layerDistance)}));
    layout->addWidget(form::label(QStringLiteral("固定层内容放这里↓（HTML代码）")));
    layout->addWidget(m_layerContent, 1);

    connect(m_layerSwitch, &QCheckBox::toggled, this, &CarouselWindow::switchFixedLayer);
    // The layer is as tall as the carousel it lies on.
    connect(m_height, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_layerSwitch->isChecked())
            m_layerHeight->setText(text);
    });
    return page;
}

// The height box stays disabled in both states, because it only mirrors the carousel height.
// Turning the layer off leaves the texts in the boxes as they were.
void CarouselWindow::switchFixedLayer(bool on)
{
    m_layerSwitch->setText(on ? layerOn : layerOff);
    m_layerWidth->setEnabled(on);
    m_layerDistance->setEnabled(on);
    m_layerContent->setEnabled(on);
    m_layerHeight->setEnabled(false);
    if (on) {
        // Copies the height at the moment of switching on; later edits arrive through the
        // textChanged connection.
        m_layerHeight->setText(m_height->text());
        m_layerWidth->setFocus(Qt::OtherFocusReason);
    }
}

QGridLayout *CarouselWindow::addPictureRows()
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    // All five rows are always built. The chosen slide count only decides how many of them are
    // checked and inserted.
    for (int i = 0; i < carousel::MaxSlides; ++i) {
        const QString number = QString::number(i + 1);
        m_images[i] = form::edit(carousel::control::Image[i]);
        m_links[i] = form::edit(carousel::control::Link[i]);
        SelectOnClick(m_images[i]);
        SelectOnClick(m_links[i]);
        guardPictureAddress(m_images[i]);
        grid->addWidget(form::label(QStringLiteral("图片地址") + number), i, 0);
        grid->addWidget(m_images[i], i, 1);
        grid->addWidget(form::label(QStringLiteral("链接") + number), i, 2);
        grid->addWidget(m_links[i], i, 3);
    }
    // The image column gets three fifths of the spare width and the link column two fifths.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    m_slideArea->addLayout(grid);
    return grid;
}

void CarouselWindow::guardPictureAddress(QLineEdit *box)
{
    // Any '<' in the text, typed or pasted, empties the box with a message. The clear emits
    // textChanged again with empty text, and that call returns at once.
    connect(box, &QLineEdit::textChanged, this, [box](const QString &text) {
        if (!text.contains(QLatin1Char('<')))
            return;
        Services::messages().show({QStringLiteral("亲，请输入图片地址哦！不是图片代码！")});
        box->clear();
        box->setFocus(Qt::OtherFocusReason);
    });
}

// These keys must equal the file keys of settingsAndTiming, or the values are saved under keys no
// load reads. widthLoaded goes into the width entry's third field, and the other boxes take
// SavedBox's default for it.
QList<CarouselWindow::SavedBox> CarouselWindow::savedSettings(bool widthLoaded) const
{
    return {{QStringLiteral("宽度"), m_width, widthLoaded},
            {QStringLiteral("高度"), m_height},
            {QStringLiteral("正常颜色"), m_normalColour},
            {QStringLiteral("激活颜色"), m_activeColour},
            {QStringLiteral("左箭头"), m_leftArrow},
            {QStringLiteral("右箭头"), m_rightArrow},
            {QStringLiteral("时间"), m_time},
            {QStringLiteral("速度"), m_speed}};
}

// Rows run 图片1, 链接1 up to 图片5, 链接5, matching pictureRows.
QList<CarouselWindow::SavedBox> CarouselWindow::savedPictureRows() const
{
    QList<SavedBox> rows;
    for (int i = 0; i < carousel::MaxSlides; ++i) {
        rows.append({QStringLiteral("图片") + QString::number(i + 1), m_images[i]});
        rows.append({QStringLiteral("链接") + QString::number(i + 1), m_links[i]});
    }
    return rows;
}

QList<CarouselWindow::SavedBox> CarouselWindow::savedFixedLayer() const
{
    // Only the distance and content are saved. The layer height follows the carousel height, and
    // the layer width is not saved.
    return {{QStringLiteral("距离中间"), m_layerDistance}, {QStringLiteral("固定层内容"), m_layerContent}};
}

QList<QWidget *> CarouselWindow::pictureRowBoxes() const
{
    // All five image boxes come first, then the five link boxes.
    QList<QWidget *> boxes(m_images.begin(), m_images.end());
    boxes.append(QList<QWidget *>(m_links.begin(), m_links.end()));
    return boxes;
}

carousel::Options CarouselWindow::options() const
{
    carousel::Options options;
    if (m_edition)
        options.edition = ShopEditionFromText(m_edition->currentText());
    options.width = m_width->text();
    options.height = m_height->text();
    options.normalColour = m_normalColour->text();
    options.activeColour = m_activeColour->text();
    options.leftArrow = m_leftArrow->text();
    options.rightArrow = m_rightArrow->text();
    options.time = m_time->text();
    options.speed = m_speed->text();
    options.thumbnailWidth = m_thumbnailWidth->text();
    // When neither dots nor squares is checked, the thumbnail style is assumed.
    if (m_dots->isChecked())
        options.indicator = carousel::Indicator::Dots;
    else if (m_squares->isChecked())
        options.indicator = carousel::Indicator::Squares;
    else
        options.indicator = carousel::Indicator::Thumbnails;
    // Radio index i gives i + 2 slides, so index 0 is two slides and index 3 is five. The same
    // index is cast to the transition.
    for (int i = 0; i < 4; ++i) {
        if (m_counts[i]->isChecked())
            options.slideCount = i + 2;
        if (m_transitions[i]->isChecked())
            options.transition = static_cast<carousel::Transition>(i);
    }
    options.arrowsShown = m_arrowsShown->isChecked();
    return options;
}

carousel::FixedLayer CarouselWindow::fixedLayer() const
{
    // Built in the struct's field order: on, side, width, height, distance, content.
    return {m_layerSwitch->isChecked(), m_layerRight->isChecked() ? carousel::Side::Right : carousel::Side::Left,
            m_layerWidth->text(),       m_layerHeight->text(),
            m_layerDistance->text(),    m_layerContent->toPlainText()};
}

QList<carousel::PictureSlide> CarouselWindow::pictureSlides() const
{
    QList<carousel::PictureSlide> slides;
    for (int i = 0; i < carousel::MaxSlides; ++i)
        slides.append({m_images[i] ? m_images[i]->text() : QString(), m_links[i] ? m_links[i]->text() : QString()});
    return slides;
}

TemplateRun::Work CarouselWindow::work(CarouselCode code) const
{
    // The fields are captured by value, so the run never edits the window's own fields.
    // m_carouselFields is indexed by slideCount − 2, so two slides use entry 0.
    return [code = std::move(code), carouselField = m_carouselFields[options().slideCount - 2],
            layerField = m_layerField](const TemplateFetcher &fetch) {
        // The lambda's captures are const, and Workspace needs mutable fields, so each run works
        // on fresh copies. A repeated run therefore starts from the unchanged templates.
        TemplateField carousel = carouselField;
        TemplateField layer = layerField;
        return code({carousel, layer, fetch, ProgramRandom()});
    };
}

// The button and the copied message go to TemplateRun along with the generation code.
void CarouselWindow::generate() { m_templates->generate(m_generate, generation(), carouselCopied); }

// Writes the boxes listed in m_savedBoxes into m_file. The save button is passed to the helper as
// well.
void CarouselWindow::save() { SaveInputs(m_file, m_savedBoxes, m_save); }

void CarouselWindow::load() { LoadInputs(m_file, m_savedBoxes, m_load); }

}  // namespace kelvane
