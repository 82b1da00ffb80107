/*
 * Builds a three-tab form for the navigation sheet. On the button it turns the form's state into a
 * systemnavcss::Inputs handed to TemplateRun. The colourRows table drives the colour fields end to
 * end: the constructor makes each row's edit box, label and picker and files them in three hashes
 * under the edit box's name, colourGrid lays out one page's rows, and inputs() copies each box
 * back through the row's field accessor. The colour widgets must exist before the page builders
 * run, because those look them up by name to wire the divider switches through followSwitch.
 */
#include "SystemNavCssTool.h"

#include "SystemNavCssCode.h"
#include "toolkit/TemplateRun.h"
#include "toolkit/ColorPickerButton.h"
#include "toolkit/Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kelvane {
namespace {

using systemnavcss::Inputs;

// One colour field: its edit box, picker, label (and the label's own name where a switch greys it), the page
// it stands on, its initial text and the input it fills.
struct ColourRow {
    // Key for all three hashes, so every row needs a distinct edit name; a repeated one would
    // replace the earlier row's widgets in each hash.
    const char *edit;
    const char *picker;
    const char *label;
    // Object name given to the label; null for rows whose label no switch greys.
    const char *labelName;
    int page;
    // Starting text of the box; an empty one leaves that colour blank in Inputs until the seller
    // types or picks one.
    const char *initial;
    // Each captureless lambda in the table converts to this pointer. It returns a reference so
    // inputs() can assign straight into the member, nested divider colours included.
    QString &(*field)(Inputs &);
};

// Within a page, rows are laid out in table order, left to right and three to a line. Page 1 holds
// 11 rows (four lines, the last with two), page 2 holds 9 and page 3 holds 5.
const ColourRow colourRows[] = {
    {"背景颜色编辑框1", "背景颜色选择器1", "导航背景颜色", nullptr, 1, "#333333",
     [](Inputs &i) -> QString & { return i.barBackground; }},
    {"文字颜色编辑框1", "文字颜色选择器1", "文字颜色", nullptr, 1, "#ff0000",
     [](Inputs &i) -> QString & { return i.fontColour; }},
    {"分类链接滑过文字色编辑框1", "分类链接滑过文字颜色选择器1", "分类链接滑过文字色", nullptr, 1, "#000",
     [](Inputs &i) -> QString & { return i.linkHoverFont; }},
    {"分类链接滑过背景色编辑框1", "分类链接滑过背景色选择器1", "分类链接滑过背景色", nullptr, 1, "",
     [](Inputs &i) -> QString & { return i.linkHoverBackground; }},
    {"当前页文字颜色编辑框", "当前页文字颜色选择器", "当前页文字色", nullptr, 1, "",
     [](Inputs &i) -> QString & { return i.currentFont; }},
    {"当前页背景颜色编辑框", "当前页背景颜色选择器", "当前页背景色", nullptr, 1, "",
     [](Inputs &i) -> QString & { return i.currentBackground; }},
    {"分割线颜色编辑框1", "分割线颜色选择器1", "分割线颜色", "分割颜色标签标签1", 1, "",
     [](Inputs &i) -> QString & { return i.mainDivider.colour; }},
    {"所有分类背景颜色编辑框1", "所有分类背景颜色选择器1", "所有分类背景色", nullptr, 1, "",
     [](Inputs &i) -> QString & { return i.allCatsBackground; }},
    {"所有分类滑过背景颜色编辑框1", "所有分类滑过背景颜色选择器1", "所有分类滑过背景色", nullptr, 1, "",
     [](Inputs &i) -> QString & { return i.allCatsHoverBackground; }},
    {"所有分类字体颜色编辑框1", "所有分类字体颜色选择器1", "所有分类字体色", nullptr, 1, "",
     [](Inputs &i) -> QString & { return i.allCatsFont; }},
    {"所有分类滑过字体颜色编辑框1", "所有分类滑过字体颜色选择器1", "所有分类滑过字体色", nullptr, 1, "",
     [](Inputs &i) -> QString & { return i.allCatsHoverFont; }},
    {"弹出二级背景颜色编辑框", "弹出二级背景颜色选择器", "弹出二级背景色", nullptr, 2, "",
     [](Inputs &i) -> QString & { return i.popupBackground; }},
    {"弹出二级滑过背景颜色编辑框", "弹出二级滑过背景颜色选择器", "弹出二级滑过背景色", nullptr, 2, "",
     [](Inputs &i) -> QString & { return i.popupHoverBackground; }},
    {"弹出二级文字颜色编辑框", "弹出二级字体颜色选择器", "弹出二级字体色", nullptr, 2, "",
     [](Inputs &i) -> QString & { return i.popupFont; }},
    {"弹出二级滑过文字颜色编辑框", "弹出二级滑过字体颜色选择器", "弹出二级滑过字体色", nullptr, 2, "",
     [](Inputs &i) -> QString & { return i.popupHoverFont; }},
    {"弹出三级背景颜色编辑框", "弹出三级背景颜色选择器", "弹出三级背景色", nullptr, 2, "",
     [](Inputs &i) -> QString & { return i.thirdBackground; }},
    {"弹出三级滑过背景颜色编辑框", "弹出三级滑过背景颜色选择器", "弹出三级滑过背景色", nullptr, 2, "",
     [](Inputs &i) -> QString & { return i.thirdHoverBackground; }},
    {"弹出三级文字颜色编辑框", "弹出三级字体颜色选择器", "弹出三级字体色", nullptr, 2, "",
     [](Inputs &i) -> QString & { return i.thirdFont; }},
    {"弹出三级滑过文字颜色编辑框", "弹出三级滑过字体颜色选择器", "弹出三级滑过字体色", nullptr, 2, "",
     [](Inputs &i) -> QString & { return i.thirdHoverFont; }},
    {"二级分割线颜色编辑框1", "二级分割线颜色选择器1", "二级分割线颜色", "二级分割颜色标签", 2, "",
     [](Inputs &i) -> QString & { return i.allCatsDivider.colour; }},
    {"弹出二级背景颜色编辑框1", "弹出二级背景颜色选择器1", "弹出二级背景色", nullptr, 3, "",
     [](Inputs &i) -> QString & { return i.secondBackground; }},
    {"弹出二级滑过背景颜色编辑框1", "弹出二级滑过背景颜色选择器1", "弹出二级滑过背景色", nullptr, 3, "",
     [](Inputs &i) -> QString & { return i.secondHoverBackground; }},
    {"弹出二级文字颜色编辑框1", "弹出二级字体颜色选择器1", "弹出二级字体色", nullptr, 3, "",
     [](Inputs &i) -> QString & { return i.secondFont; }},
    {"弹出二级滑过文字颜色编辑框1", "弹出二级滑过字体颜色选择器1", "弹出二级滑过字体色", nullptr, 3, "",
     [](Inputs &i) -> QString & { return i.secondHoverFont; }},
    {"二级分割线颜色编辑框2", "二级分割线颜色选择器2", "二级分割线颜色", "分割颜色标签标签2", 3, "",
     [](Inputs &i) -> QString & { return i.secondDivider.colour; }},
};

// Each colour takes three grid columns (label, box, picker), so a line spans nine.
constexpr int coloursPerLine = 3;

// Index 1 is the dashed entry, matching Divider's default, so an untouched form reads as dashed.
// inputs() compares the shown text, so these entry texts must stay as they are.
QComboBox *lineStyleCombo(const char *name)
{
    QComboBox *combo = form::combo(name, {QStringLiteral("实线"), QStringLiteral("虚线")});
    combo->setCurrentIndex(1);
    return combo;
}

// A colour typed without "#" gets one in front, the caret at the end; a text holding "#" anywhere stays.
void PrefixHash(QLineEdit *box)
{
    // The box is the connection's context, so the connection goes with it. setText fires
    // textChanged again, but the new text holds '#', so it stops after one round: typing "f00"
    // gives "#f00", while "f#00" is left alone.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
        if (text.isEmpty() || text.contains(QLatin1Char('#')))
            return;
        box->setText(QLatin1Char('#') + text);
        box->setCursorPosition(int(box->text().size()));
    });
}

// Sets the text roles that both a label and a combo box draw with, since followSwitch also passes
// a divider's style combo as a caption.
void ShowCaptionGrey(QWidget *caption, bool grey)
{
    QPalette palette = caption->palette();
    const QColor colour = grey ? QColor(128, 128, 128) : QColor(Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, colour);
    caption->setPalette(palette);
}

// Caption, box and, only when a unit is given, a unit label after it; the gap row ends in "PX".
QHBoxLayout *labelled(const QString &caption, QWidget *box, const QString &unit = {})
{
    QHBoxLayout *row = form::row({form::label(caption), box});
    if (!unit.isEmpty())
        row->addWidget(form::label(unit));
    return row;
}

}  // namespace

// Order matters: the colour widgets are made first because the page builders fetch them by edit
// name, and buildMainBarPage sets m_barHeight before setFirstFocus reads it.
SystemNavCssTool::SystemNavCssTool()
    : ToolWindow(QStringLiteral("天猫淘宝系统导航CSS代码生成（CSS3特效）"), {737, 273})
{
    for (const ColourRow &row : colourRows) {
        auto *box = form::edit(row.edit, QString::fromUtf8(row.initial));
        PrefixHash(box);
        m_colours.insert(QString::fromUtf8(row.edit), box);
        m_colourLabels.insert(QString::fromUtf8(row.edit), form::label(QString::fromUtf8(row.label), row.labelName));
        // A swatch only, so that 25 rows fit the window; the tip names the colour it picks.
        auto *picker = new ColorPickerButton(row.picker, QString(), box);
        picker->setToolTip(QString::fromUtf8(row.label));
        m_pickers.insert(QString::fromUtf8(row.edit), picker);
    }

    auto *pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("高级选择夹1"));
    pages->addTab(buildMainBarPage(), QStringLiteral("主导航设置"));
    pages->addTab(buildAllCategoriesPage(), QStringLiteral("所有分类弹出设置"));
    pages->addTab(buildSecondLevelPage(), QStringLiteral("导航二级弹出设置"));

    auto *generate = form::button("点击生成导航CSS按钮", QStringLiteral("生成并复制"));
    m_generate = generate;
    m_templates = new TemplateRun(this);
    connect(generate, &QPushButton::clicked, this, &SystemNavCssTool::generate);

    auto *note = form::notes(QStringLiteral("使用说明"),
                             {QStringLiteral("此功能天猫淘宝通用！将代码复制到-导航编辑-显示设置里面哦~")});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // The tabs take all spare height; in the bottom row the note stretches and the button keeps
    // its size.
    layout->addWidget(pages, 1);
    QHBoxLayout *bottom = form::row({note, generate});
    bottom->setStretch(0, 1);
    layout->addLayout(bottom);
    setFirstFocus(m_barHeight);
}

QGridLayout *SystemNavCssTool::colourGrid(int page)
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    for (int column = 1; column < coloursPerLine * 3; column += 3)
        grid->setColumnStretch(column, 1);
    int cell = 0;
    for (const ColourRow &row : colourRows) {
        if (row.page != page)
            continue;
        const QString edit = QString::fromUtf8(row.edit);
        const int line = cell / coloursPerLine;
        const int column = (cell % coloursPerLine) * 3;
        grid->addWidget(m_colourLabels.value(edit), line, column);
        grid->addWidget(m_colours.value(edit), line, column + 1);
        grid->addWidget(m_pickers.value(edit), line, column + 2);
        ++cell;
    }
    return grid;
}

// The lists are copied into QLists because an initializer_list's array ends with this call, while
// the lambda runs on every later toggle. Only changes are followed and the initial state is never
// applied. It agrees with the widgets because each switch starts checked and the widgets start
// enabled and black.
void SystemNavCssTool::followSwitch(QCheckBox *divider, std::initializer_list<QWidget *> controls,
                                    std::initializer_list<QWidget *> captions)
{
    const QList<QWidget *> enabled(controls);
    const QList<QWidget *> greyed(captions);
    connect(divider, &QCheckBox::toggled, this, [enabled, greyed](bool on) {
        for (QWidget *control : enabled)
            control->setEnabled(on);
        for (QWidget *caption : greyed)
            ShowCaptionGrey(caption, !on);
    });
}

QWidget *SystemNavCssTool::buildMainBarPage()
{
    // inputs() reads these members, so this page must be built before any generation.
    m_barHeight = form::edit("高度编辑框", QStringLiteral("30"));
    m_font = form::combo("字体组合框", {QStringLiteral("宋体"), QStringLiteral("微软雅黑")});
    // Index 1 is the Yahei entry; inputs() sets yaheiFont by that text, so any other entry means
    // the plain font.
    m_font->setCurrentIndex(1);
    m_fontSize = form::edit("字体大小编辑框", QStringLiteral("12"));
    m_categoryGap = form::edit("分类间隔大小编辑框", QStringLiteral("20"));
    m_mainDivider = form::check("开启分割线选择框1", QStringLiteral("显示分割线"));
    m_mainDivider->setChecked(true);
    m_mainDividerStyle = lineStyleCombo("实线虚线组合框1");
    m_transition = form::check("开启CSS3效果选择框", QStringLiteral("开启CSS3效果"));
    m_transition->setChecked(true);
    m_transitionSeconds = form::edit("CSS3过渡时间编辑框", QStringLiteral("0.3"));
    auto *transitionLabel = form::label(QStringLiteral("过渡:"), "过渡标签");
    auto *secondsLabel = form::label(QStringLiteral("S"), "S标签");

    // Must match the edit name in colourRows exactly, since value() returns null for an unknown
    // key.
    const QString dividerColour = QStringLiteral("分割线颜色编辑框1");
    followSwitch(m_mainDivider, {m_mainDividerStyle, m_colours.value(dividerColour), m_pickers.value(dividerColour)},
                 {m_mainDividerStyle, m_colourLabels.value(dividerColour)});
    // Turning the fade off disables only the seconds box and greys both its captions; the checkbox
    // itself stays live.
    followSwitch(m_transition, {m_transitionSeconds}, {transitionLabel, secondsLabel});

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    layout->addLayout(
        form::row({labelled(QStringLiteral("导航高度"), m_barHeight), labelled(QStringLiteral("选择字体"), m_font),
                   labelled(QStringLiteral("字体大小"), m_fontSize),
                   labelled(QStringLiteral("分类间隔大小"), m_categoryGap, QStringLiteral("PX"))}));
    layout->addLayout(colourGrid(1));
    layout->addLayout(form::row({m_mainDivider, m_mainDividerStyle, form::Item::stretch(), m_transition,
                                 transitionLabel, m_transitionSeconds, secondsLabel}));
    return page;
}

QWidget *SystemNavCssTool::buildAllCategoriesPage()
{
    // Unlike the dividers, this switch is tied to no controls; inputs() is its only reader.
    m_allCatsPopup = form::check("显示所有分类选择框", QStringLiteral("显示所有分类"));
    m_allCatsPopup->setChecked(true);
    m_allCatsDivider = form::check("二级显示分割线选择框1", QStringLiteral("显示二级分割线"));
    m_allCatsDivider->setChecked(true);
    m_allCatsDividerStyle = lineStyleCombo("二级实线虚线组合框1");
    const QString dividerColour = QStringLiteral("二级分割线颜色编辑框1");
    followSwitch(m_allCatsDivider,
                 {m_allCatsDividerStyle, m_colours.value(dividerColour), m_pickers.value(dividerColour)},
                 {m_allCatsDividerStyle, m_colourLabels.value(dividerColour)});

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    layout->addLayout(form::row({m_allCatsPopup, m_allCatsDivider, m_allCatsDividerStyle, form::Item::stretch()}));
    layout->addLayout(colourGrid(2));
    layout->addStretch();
    return page;
}

QWidget *SystemNavCssTool::buildSecondLevelPage()
{
    m_secondHeight = form::edit("高度编辑框1", QStringLiteral("30"));
    // This switch is only read when the code is made; its controls stay as they are.
    m_secondDivider = form::check("二级显示分割线选择框2", QStringLiteral("显示二级分割线"));
    m_secondDivider->setChecked(true);
    m_secondDividerStyle = lineStyleCombo("实线虚线组合框2");

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    layout->addLayout(form::row({labelled(QStringLiteral("二级分类高度"), m_secondHeight), m_secondDivider,
                                 m_secondDividerStyle, form::Item::stretch()}));
    layout->addLayout(colourGrid(3));
    layout->addStretch();
    return page;
}

// Copies the form as it stands, unchecked and untrimmed: the table's boxes first, then the rest.
// Boxes disabled by a switch are still read, and the matching shown flag travels beside them.
Inputs SystemNavCssTool::inputs() const
{
    Inputs inputs;
    for (const ColourRow &row : colourRows)
        row.field(inputs) = m_colours.value(QString::fromUtf8(row.edit))->text();
    inputs.barHeight = m_barHeight->text();
    inputs.yaheiFont = m_font->currentText() == QStringLiteral("微软雅黑");
    inputs.fontSize = m_fontSize->text();
    inputs.categoryGap = m_categoryGap->text();
    inputs.mainDivider.shown = m_mainDivider->isChecked();
    // dashed is true only while the combo shows the dashed entry; the solid one gives false.
    inputs.mainDivider.dashed = m_mainDividerStyle->currentText() == QStringLiteral("虚线");
    inputs.transition = m_transition->isChecked();
    inputs.transitionSeconds = m_transitionSeconds->text();
    inputs.allCatsPopupShown = m_allCatsPopup->isChecked();
    inputs.allCatsDivider.shown = m_allCatsDivider->isChecked();
    inputs.allCatsDivider.dashed = m_allCatsDividerStyle->currentText() == QStringLiteral("虚线");
    inputs.secondHeight = m_secondHeight->text();
    inputs.secondDivider.shown = m_secondDivider->isChecked();
    inputs.secondDivider.dashed = m_secondDividerStyle->currentText() == QStringLiteral("虚线");
    return inputs;
}

void SystemNavCssTool::generate()
{
    // The lambda captures this snapshot by copy, so the generation never reads the widgets and
    // later edits do not change it.
    const Inputs read = inputs();
    m_templates->generate(
        m_generate, [read](const TemplateFetcher &fetch) { return systemnavcss::Generate(read, fetch); },
        Message{QStringLiteral("复制成功！")});
}

}  // namespace kelvane
