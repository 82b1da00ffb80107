#include "CustomCarouselTool.h"

#include "platform/Services.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelvane {
namespace {

const char *const ordinals[] = {"一", "二", "三", "四", "五"};

QString ordinal(int slide) { return QString::fromUtf8(ordinals[slide]); }

}  // namespace

CustomCarouselTool::CustomCarouselTool()
    : CarouselWindow({.caption = QStringLiteral("天猫淘宝自定义轮播代码生成（切片、热点、嵌套）"),
                      .size = {754, 462},
                      .notes = {QStringLiteral("轮播适用天猫淘宝首页、二级页面、详情页！")},
                      .indicator = carousel::Indicator::Dots},
                     carousel::CustomCarouselFile())
{
    slideArea()->addWidget(buildSlideEditor(), 1);

    connect(m_thumbnails, &QRadioButton::clicked, this, [this] {
        // Every slide page gets its thumbnail row at once, so a page opened later already shows it.
        for (int i = 0; i < carousel::MaxSlides; ++i)
            showThumbnailControls(i, true);
        m_slideList->setCurrentRow(0);
        openSlide(0);
    });
    for (QRadioButton *style : {m_dots, m_squares}) {
        connect(style, &QRadioButton::clicked, this, [this] {
            for (int i = 0; i < carousel::MaxSlides; ++i)
                showThumbnailControls(i, false);
        });
    }

    QList<SavedBox> saved = savedSettings();
    for (int i = 0; i < carousel::MaxSlides; ++i)
        saved.append({QStringLiteral("缩略图地址") + QString::number(i + 1), m_thumbnailBoxes[i]});
    for (int i = 0; i < carousel::MaxSlides; ++i)
        saved.append({QStringLiteral("第%1屏内容").arg(ordinal(i)), m_contents[i]});
    setSavedBoxes(saved + savedFixedLayer());
    setFirstFocus(m_width);
}

QWidget *CustomCarouselTool::buildSlideEditor()
{
    m_slideList = new QListWidget;
    m_slideList->setObjectName(QStringLiteral("自定义轮播列表框1"));
    m_slidePages = new QTabWidget;
    m_slidePages->setObjectName(QStringLiteral("高级选择夹2"));
    // The list is how the user moves between slides; the page titles would only say the same again.
    m_slidePages->tabBar()->hide();
    for (int i = 0; i < carousel::MaxSlides; ++i) {
        m_slideList->addItem(QStringLiteral("第%1屏").arg(ordinal(i)));
        m_slidePages->addTab(buildSlidePage(i), QStringLiteral("第%1屏轮播").arg(ordinal(i)));
    }
    m_slideList->setFixedWidth(m_slideList->sizeHintForColumn(0) * 2);
    m_slideList->setCurrentRow(0);

    connect(m_slideList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            openSlide(row);
    });
    // A click on an entry also puts the caret into that slide's content.
    connect(m_slideList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = m_slideList->row(item);
        openSlide(row);
        m_contents[row]->setFocus(Qt::MouseFocusReason);
    });
    // A page opened another way (a check that shows an empty slide) selects its entry too.
    connect(m_slidePages, &QTabWidget::currentChanged, this, [this](int page) {
        if (m_slideList->currentRow() != page)
            m_slideList->setCurrentRow(page);
    });

    auto *editor = new QWidget;
    auto *layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_slideList);
    layout->addWidget(m_slidePages, 1);
    return editor;
}

QWidget *CustomCarouselTool::buildSlidePage(int slide)
{
    const QString number = QString::number(slide + 1);
    m_contents[slide] = form::codeBox(carousel::control::Content[slide]);
    m_contents[slide]->setToolTip(QStringLiteral("双击清空！"));
    // A slide is usually one long line of code (a map, a picture): wrapped, the seller sees all of it.
    m_contents[slide]->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    DoubleClickClears(m_contents[slide]);
    guardContent(m_contents[slide]);

    m_thumbnailBoxes[slide] = form::edit(carousel::control::Thumbnail[slide]);
    // Only the first thumbnail box selects its text on a click; the other four keep the ordinary click.
    if (slide == 0)
        SelectOnClick(m_thumbnailBoxes[slide]);
    const QByteArray labelName = "缩略图地址标签" + number.toUtf8();
    const QByteArray sizeName = "缩略图大小标签" + number.toUtf8();
    m_thumbnailControls[slide] = {form::label(QStringLiteral("缩略图地址") + number, labelName.constData()),
                                  m_thumbnailBoxes[slide],
                                  form::label(QStringLiteral("（130x50）"), sizeName.constData())};

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(form::label(QStringLiteral("第%1屏轮播内容↓（HTML代码）").arg(ordinal(slide))));
    layout->addWidget(m_contents[slide], 1);
    layout->addLayout(
        form::row({m_thumbnailControls[slide][0], m_thumbnailControls[slide][1], m_thumbnailControls[slide][2]}));
    showThumbnailControls(slide, false);
    return page;
}

void CustomCarouselTool::openSlide(int slide)
{
    m_slidePages->setCurrentIndex(slide);
    if (m_thumbnails->isChecked())
        showThumbnailControls(slide, true);
}

void CustomCarouselTool::showThumbnailControls(int slide, bool shown)
{
    for (QWidget *control : m_thumbnailControls[slide])
        control->setVisible(shown);
}

void CustomCarouselTool::guardContent(QPlainTextEdit *box)
{
    connect(box, &QPlainTextEdit::textChanged, this, [box] {
        const QString text = box->toPlainText();
        if (text.isEmpty() || text.contains(QLatin1Char('<')))
            return;
        // A load can fill a slide whose page is not open: the seller must see which slide is emptied.
        RevealControl(box);
        Services::messages().show({QStringLiteral("亲，这里放代码形式内容哦！！")});
        box->clear();
        box->setFocus(Qt::OtherFocusReason);
    });
}

TemplateRun::Work CustomCarouselTool::generation() const
{
    QList<carousel::CodeSlide> slides;
    for (int i = 0; i < carousel::MaxSlides; ++i)
        slides.append({m_contents[i]->toPlainText(), m_thumbnailBoxes[i]->text()});
    return work([options = options(), layer = fixedLayer(), slides](carousel::Workspace workspace) {
        return carousel::GenerateCustom(options, layer, slides, workspace);
    });
}

void CustomCarouselTool::clearCode()
{
    ClearInputs(QList<QWidget *>{m_width, m_height} + QList<QWidget *>(m_contents.begin(), m_contents.end()));
    m_slideList->setCurrentRow(0);
    m_slidePages->setCurrentIndex(0);
}

}  // namespace kelvane
