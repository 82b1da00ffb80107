/*
 * Builds the drop-down navigation window and turns its widgets into a generation. The three build
 * methods lay out the shop sign, the bar with ten category tabs and the drop-down pages. Each
 * category's nine widgets land in one m_categories slot: buildCategoryPage fills five of them and
 * buildDropdownPage the other four, both indexing by number minus one. generate snapshots every
 * widget through inputs() and runs dropdownnav::Generate on the TemplateRun. showResults then
 * keeps the two results in m_results for a SuccessWindow that reads them on each press, while save
 * and load pair DataFile's keys with the boxes from savedBoxes.
 */
#include "DropdownNavTool.h"

#include "DropdownNavChoice.h"
#include "SuccessWindow.h"
#include "core/RandomClassName.h"
#include "platform/Services.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/TemplateRun.h"
#include "toolkit/Inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

namespace kelvane {
namespace {

using dropdownnav::CategoryCount;

// One entry per category, indexed from 0, so categoryCaption(2) gives "分类三".
const char *const ordinals[CategoryCount] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
// The text each category's name box starts with, in tab order.
const char *const initialNames[CategoryCount] = {"店铺首页", "全部宝贝", "连衣裙",   "呢大衣",   "羽绒服",
                                                 "手机专享", "每周新品", "转季清仓", "客服中心", "收藏店铺"};

// Appends the number in decimal, so numbered("导航名称", 3) is "导航名称3". The same scheme names both the
// widgets and the data-file keys.
QString numbered(const char *stem, int number) { return QString::fromUtf8(stem) + QString::number(number); }

QLineEdit *numberedEdit(const char *stem, int number, const QString &text = {})
{
    // The UTF-8 bytes live in a temporary that lasts to the end of this full expression, so the
    // pointer stays valid for the call to form::edit.
    return form::edit(numbered(stem, number).toUtf8().constData(), text);
}

QString categoryCaption(int index) { return QStringLiteral("分类") + QString::fromUtf8(ordinals[index]); }

// A label, the box and its unit, as the size rows show them.
QHBoxLayout *sized(const QString &caption, QWidget *box, const QString &unit)
{
    return form::row({form::label(caption), box, form::label(unit)});
}

}  // namespace

DropdownNavTool::DropdownNavTool()
    : ToolWindow(QStringLiteral("[天猫淘宝通用]自定义下拉导航（不支持详情）"), {560, 692})
{
    // The groups stack in this order, and only the drop-down group takes the stretch, so extra
    // height goes to its content boxes.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildSignGroup());
    layout->addWidget(buildBarGroup());
    layout->addWidget(buildDropdownGroup(), 1);
    // This runs after buildDropdownGroup has connected the list, so selecting row 0 goes through
    // showDropdownPage and opens the first category's page.
    m_dropdownList->setCurrentRow(0);
    setFirstFocus(m_signHeight);
}

QWidget *DropdownNavTool::buildSignGroup()
{
    m_edition =
        form::combo("旺铺版本组合框1", {QStringLiteral("天猫版"), QStringLiteral("专业版"), QStringLiteral("基础版")});
    m_signHeight = form::edit("店招高度编辑框", QStringLiteral("120"));
    m_signWidth = form::edit("店招宽度编辑框", QStringLiteral("990"));
    m_signContent = form::codeBox("店招内容编辑框");
    m_signContent->setMaximumHeight(80);
    connect(m_edition, &QComboBox::currentIndexChanged, this,
            [this] { m_signWidth->setText(dropdownnav::EditionWidth(ShopEditionFromText(m_edition->currentText()))); });

    auto *content = form::column({
        form::row({form::label(QStringLiteral("旺铺版本")), m_edition,
                   sized(QStringLiteral("店招高度"), m_signHeight, QStringLiteral("PX")),
                   sized(QStringLiteral("店招宽度"), m_signWidth, QStringLiteral("PX"))}),
        form::label(QStringLiteral("店招内容↓（HTML代码）")),
        m_signContent,
    });
    return form::group(QStringLiteral("店招内容"), content);
}

QWidget *DropdownNavTool::buildBarGroup()
{
    m_font = form::combo("选择字体组合框", {QStringLiteral("宋体"), QStringLiteral("微软雅黑")});
    m_fontSize = form::edit("字体大小编辑框", QStringLiteral("13"));
    m_barHeight = form::edit("导航高度编辑框", QStringLiteral("30"));
    m_fillBackground = form::edit("一键填充背景颜色编辑框", QStringLiteral("#333333"));
    m_fillFont = form::edit("一键填充字体颜色编辑框", QStringLiteral("#ffffff"));
    auto *fillBackground = form::button("一键填充背景颜色按钮", QStringLiteral("一键填充"));
    auto *fillFont = form::button("一键填充字体颜色按钮", QStringLiteral("一键填充"));

    auto *pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("高级选择夹1"));
    // Tab i holds the page for category number i + 1.
    for (int i = 0; i < CategoryCount; ++i)
        pages->addTab(buildCategoryPage(i + 1), categoryCaption(i));
    // All ten tabs in sight at the window's width, none behind scroll arrows: slimmer tabs that share the row.
    pages->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
    pages->tabBar()->setUsesScrollButtons(false);
    pages->tabBar()->setExpanding(true);
    pages->tabBar()->setElideMode(Qt::ElideNone);

    // Reads the fill box at click time and writes its text into all ten categories' background
    // boxes; fillFont does the same for the font colours.
    connect(fillBackground, &QPushButton::clicked, this, [this] {
        for (const CategoryBoxes &category : m_categories)
            SetInputText(category.background, m_fillBackground->text());
    });
    connect(fillFont, &QPushButton::clicked, this, [this] {
        for (const CategoryBoxes &category : m_categories)
            SetInputText(category.fontColour, m_fillFont->text());
    });

    auto *content = form::column({
        form::row({form::label(QStringLiteral("选择字体")), m_font,
                   sized(QStringLiteral("字体大小"), m_fontSize, QStringLiteral("PX")),
                   sized(QStringLiteral("导航高度"), m_barHeight, QStringLiteral("PX"))}),
        form::row({form::label(QStringLiteral("背景颜色")), m_fillBackground, fillBackground,
                   form::label(QStringLiteral("字体颜色")), m_fillFont, fillFont}),
        pages,
    });
    return form::group(QStringLiteral("导航设置"), content);
}

QWidget *DropdownNavTool::buildCategoryPage(int number)
{
    // number is 1-based. This slot is later completed by buildDropdownPage with the rest of the
    // category's widgets.
    CategoryBoxes &category = m_categories[number - 1];
    category.name = numberedEdit("导航名称编辑框", number, QString::fromUtf8(initialNames[number - 1]));
    category.link = numberedEdit("分类链接编辑框", number, QStringLiteral("#"));
    category.background = numberedEdit("背景颜色编辑框", number);
    category.fontColour = numberedEdit("字体颜色编辑框", number);
    category.bold = form::check(numbered("是否加粗选择框", number).toUtf8().constData(), QStringLiteral("字体加粗"));
    // The first name is what a seller retypes first: entering it selects the sample name.
    if (number == 1)
        SelectOnClick(category.name);

    auto *grid = new QGridLayout;
    grid->addWidget(form::label(numbered("分类名称", number)), 0, 0);
    grid->addWidget(category.name, 0, 1);
    grid->addWidget(form::label(numbered("分类链接", number)), 0, 2);
    grid->addWidget(category.link, 0, 3);
    grid->addWidget(form::label(numbered("背景颜色", number)), 1, 0);
    grid->addWidget(category.background, 1, 1);
    grid->addWidget(form::label(numbered("字体颜色", number)), 1, 2);
    grid->addWidget(category.fontColour, 1, 3);
    grid->addWidget(category.bold, 1, 4);
    // Column 3 holds the link and font-colour boxes, so they take the page's spare width.
    grid->setColumnStretch(3, 1);
    auto *page = new QWidget;
    page->setLayout(grid);
    return page;
}

QWidget *DropdownNavTool::buildDropdownGroup()
{
    m_dropdownList = new QListWidget;
    m_dropdownList->setObjectName(QStringLiteral("弹出下拉列表框"));
    m_dropdownPages = new QTabWidget;
    m_dropdownPages->setObjectName(QStringLiteral("高级选择夹2"));
    // Row i of the list and page i share an index, and both connections below rely on it.
    for (int i = 0; i < CategoryCount; ++i) {
        m_dropdownList->addItem(categoryCaption(i));
        m_dropdownPages->addTab(buildDropdownPage(i + 1), QString::number(i + 1));
    }
    // The list box chooses the page; the tabs themselves are not offered twice.
    m_dropdownPages->tabBar()->hide();
    m_dropdownList->setMaximumWidth(90);
    // This carries list to page; the lambda below carries page to list.
    connect(m_dropdownList, &QListWidget::currentRowChanged, this, &DropdownNavTool::showDropdownPage);
    // A page opened to show an empty content selects its category in the list.
    connect(m_dropdownPages, &QTabWidget::currentChanged, this, [this](int index) {
        // The row is set only when it differs, which ends the exchange: setCurrentRow calls
        // showDropdownPage, and that sets the page that is already shown.
        if (m_dropdownList->currentRow() != index)
            m_dropdownList->setCurrentRow(index);
    });

    m_save = form::button("自定义导航保存数据按钮", QStringLiteral("保存数据"));
    m_load = form::button("自定义导航载入数据按钮", QStringLiteral("载入数据"));
    auto *clear = form::button("清空下拉内容按钮", QStringLiteral("清空重写"));
    auto *generate = form::button("生成下拉按钮", QStringLiteral("点击生成代码"));
    // Kept so the TemplateRun can be given the button that starts a run.
    m_generate = generate;
    m_templates = new TemplateRun(this);
    connect(m_save, &QPushButton::clicked, this, &DropdownNavTool::save);
    connect(m_load, &QPushButton::clicked, this, &DropdownNavTool::load);
    connect(clear, &QPushButton::clicked, this, &DropdownNavTool::clearContents);
    connect(generate, &QPushButton::clicked, this, &DropdownNavTool::generate);

    auto *content = form::column({
        form::row({m_dropdownList, m_dropdownPages}),
        form::row({form::label(QStringLiteral("别忘记点击对应分类里面的“开启”哦！")),
                   form::label(QStringLiteral("点击左边分类编辑对应的下拉弹出内容."))}),
        form::row({m_save, m_load, clear, form::Item::stretch(), generate}),
    });
    return form::group(QStringLiteral("弹出下拉内容设置"), content);
}

QWidget *DropdownNavTool::buildDropdownPage(int number)
{
    CategoryBoxes &category = m_categories[number - 1];
    category.dropdownOn = form::check(numbered("开启选择框", number).toUtf8().constData(), numbered("开启", number));
    category.offsetX = numberedEdit("弹出X轴编辑框", number, QStringLiteral("0"));
    category.offsetY = numberedEdit("弹出Y轴编辑框", number, QStringLiteral("0"));
    // The content box's object name comes from dropdownnav::ContentControl, not from numbered.
    category.content = form::codeBox(dropdownnav::ContentControl(number).toUtf8().constData());

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form::row({category.dropdownOn, form::Item::stretch(), form::label(QStringLiteral("偏移位置：")),
                                 sized(QStringLiteral("横向"), category.offsetX, QStringLiteral("px")),
                                 sized(QStringLiteral("纵向"), category.offsetY, QStringLiteral("px"))}));
    layout->addWidget(category.content, 1);
    return page;
}

void DropdownNavTool::showDropdownPage(int row)
{
    // currentRowChanged reports -1 when no row is current. Such rows, and any beyond the ten
    // pages, are ignored.
    if (row < 0 || row >= CategoryCount)
        return;
    m_dropdownPages->setCurrentIndex(row);
    // Moves focus into the chosen category's content box, so typing goes straight there.
    m_categories[row].content->setFocus(Qt::OtherFocusReason);
}

// There are seven window-wide keys, then seven per category for ten categories: 7 + 70 = 77.
// savedBoxes names the same keys in the same order. The edition, the font, bold and the drop-down
// switches have no key and are not saved.
SettingsFile DropdownNavTool::DataFile()
{
    QStringList keys{QStringLiteral("店招宽度"),  QStringLiteral("店招高度"), QStringLiteral("店招内容"),
                     QStringLiteral("导航高度"),  QStringLiteral("字体大小"), QStringLiteral("填充背景色"),
                     QStringLiteral("填充字体色")};
    for (int n = 1; n <= CategoryCount; ++n) {
        for (const char *stem : {"导航名称", "背景颜色", "字体颜色", "分类链接", "弹出X轴", "弹出Y轴", "下拉弹出内容"})
            keys << numbered(stem, n);
    }
    return {QStringLiteral("diy_daohang.ini"), QStringLiteral("自定义导航下拉"), keys};
}

QList<DropdownNavTool::SavedBox> DropdownNavTool::savedBoxes() const
{
    QList<SavedBox> boxes{{QStringLiteral("店招宽度"), m_signWidth},   {QStringLiteral("店招高度"), m_signHeight},
                          {QStringLiteral("店招内容"), m_signContent}, {QStringLiteral("导航高度"), m_barHeight},
                          {QStringLiteral("字体大小"), m_fontSize},    {QStringLiteral("填充背景色"), m_fillBackground},
                          {QStringLiteral("填充字体色"), m_fillFont}};
    for (int n = 1; n <= CategoryCount; ++n) {
        const CategoryBoxes &category = m_categories[n - 1];
        // Per category, in DataFile's order: name, background, font colour, link, X, Y, content.
        boxes.append({{numbered("导航名称", n), category.name},
                      {numbered("背景颜色", n), category.background},
                      {numbered("字体颜色", n), category.fontColour},
                      {numbered("分类链接", n), category.link},
                      {numbered("弹出X轴", n), category.offsetX},
                      {numbered("弹出Y轴", n), category.offsetY},
                      {numbered("下拉弹出内容", n), category.content}});
    }
    return boxes;
}

dropdownnav::Inputs DropdownNavTool::inputs() const
{
    // A snapshot of every widget taken now, so nothing later reads the window.
    dropdownnav::Inputs inputs;
    inputs.edition = ShopEditionFromText(m_edition->currentText());
    inputs.signHeight = m_signHeight->text();
    inputs.signContent = m_signContent->toPlainText();
    // True only for the exact text "宋体"; any other choice counts as the other font.
    inputs.songFont = m_font->currentText() == QStringLiteral("宋体");
    inputs.fontSize = m_fontSize->text();
    inputs.barHeight = m_barHeight->text();
    for (int i = 0; i < CategoryCount; ++i) {
        const CategoryBoxes &boxes = m_categories[i];
        // This is a positional initialiser, so its order follows the field order of dropdownnav's
        // category type.
        inputs.categories[i] = {boxes.name->text(),       boxes.link->text(),      boxes.background->text(),
                                boxes.fontColour->text(), boxes.bold->isChecked(), boxes.dropdownOn->isChecked(),
                                boxes.offsetX->text(),    boxes.offsetY->text(),   boxes.content->toPlainText()};
    }
    return inputs;
}

void DropdownNavTool::generate()
{
    // The edition's width shows even when a check stops the run.
    m_signWidth->setText(dropdownnav::EditionWidth(ShopEditionFromText(m_edition->currentText())));
    const dropdownnav::Inputs given = inputs();
    // When the check fails, its failure is shown and nothing is seeded or fetched.
    if (const std::optional<FailedCheck> unchosen = dropdownnav::NoDropdownChosen(given)) {
        showFailure(*unchosen);
        return;
    }
    // Seeded before the work runs, so the draws made by dropdownnav::Generate start from a
    // clock-based seed.
    ProgramRandom().seedFromClock();
    // Two results come out of one generation: the run's code is only their preview, the results themselves
    // travel beside it.
    auto results = std::make_shared<dropdownnav::Results>();
    // Captures a copy of the inputs, so the worker reads nothing from the window.
    auto work = [in = given, results](const TemplateFetcher &fetch) -> Generation {
        const dropdownnav::Outcome outcome = dropdownnav::Generate(in, fetch, ProgramRandom());
        // A failed outcome becomes the generation's failure and leaves results untouched.
        if (outcome.failed)
            return *outcome.failed;
        *results = *outcome.results;
        return QString(results->signAndBar + QLatin1Char('\n') + results->dropdown);
    };
    // The callback's second argument is unused. On success it shows the stored results; otherwise
    // it shows the failure.
    m_templates->generate(m_generate, work, [this, results](const Generation &generation, const QString &) {
        if (generation.succeeded())
            showResults(*results);
        else
            showFailure(generation.failure());
    });
}

void DropdownNavTool::showResults(const dropdownnav::Results &results)
{
    // Each success overwrites this, so an already open SuccessWindow copies the newest results.
    m_results = results;
    // The preview shows both pieces as the shop places them: the sign and bar, then the panels under it.
    showGenerated(m_results.signAndBar + QLatin1Char('\n') + m_results.dropdown);
    // A new window opens for each success. Its three functions read m_results and the edition
    // combo at press time, not now.
    auto *success =
        new SuccessWindow(this, {[this] { return m_results.signAndBar; }, [this] { return m_results.dropdown; },
                                 [this] { return ShopEditionFromText(m_edition->currentText()); }});
    success->show();
}

void DropdownNavTool::clearContents()
{
    // Only the sign content and the ten drop-down contents are cleared; names, links, colours and
    // sizes stay.
    QList<QWidget *> contents{m_signContent};
    for (const CategoryBoxes &category : m_categories)
        contents.append(category.content);
    ClearInputs(contents);
}

void DropdownNavTool::save()
{
    // The button goes along with the data file and box list. load mirrors this with the same keys.
    SaveInputs(DataFile(), savedBoxes(), m_save);
}

void DropdownNavTool::load()
{
    LoadInputs(DataFile(), savedBoxes(), m_load);
}

}  // namespace kelvane
