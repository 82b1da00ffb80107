#include "SearchBoxTool.h"

#include "SearchBoxCode.h"
#include "core/Settings.h"
#include "platform/MarketplacePages.h"
#include "toolkit/FetchedPicturePreview.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {
namespace {

const Message searchBoxCopied{QStringLiteral("店铺搜索代码生成并复制成功！")};

// Caption, box and unit on a row of a grid, in the given half of it (two inputs share a row).
void addRow(QGridLayout *grid, int row, const QString &caption, QWidget *box, const QString &unit = {}, int half = 0)
{
    grid->addWidget(form::label(caption), row, half * 3);
    // A box without a unit takes the unit's column too: the colour box needs the room for "#000000".
    grid->addWidget(box, row, half * 3 + 1, 1, unit.isEmpty() ? 2 : 1);
    if (!unit.isEmpty())
        grid->addWidget(form::label(unit), row, half * 3 + 2);
}

// A box the whole width of the grid.
void addWideRow(QGridLayout *grid, int row, const QString &caption, QWidget *box)
{
    grid->addWidget(form::label(caption), row, 0);
    grid->addWidget(box, row, 1, 1, 5);
}

}  // namespace

using namespace search_box;

SearchBoxTool::SearchBoxTool()
    : ToolWindow(QStringLiteral("生成天猫淘宝通用搜索框代码"), {297, 445})
    , m_overallWidth(form::edit(OverallWidthBox))
    , m_overallHeight(form::edit(OverallHeightBox))
    , m_shopAddress(form::edit(ShopAddressBox))
    , m_picture(form::edit(PictureBox))
    , m_preview(new FetchedPicturePreview(this, {225, 36}, PreviewBox))
    , m_inputWidth(form::edit(InputWidthBox))
    , m_keyword(form::edit(KeywordBox))
    , m_inputHeight(form::edit(InputHeightBox))
    , m_fontSize(form::edit(FontSizeBox, QStringLiteral("13")))
    , m_indent(form::edit(IndentBox, QStringLiteral("5")))
    , m_font(form::combo(FontList, Fonts()))
    , m_colour(form::edit(ColourBox, QStringLiteral("#000000")))
    , m_buttonWidth(form::edit(ButtonWidthBox))
    , m_buttonHeight(form::edit(ButtonHeightBox))
    , m_taobaoDomain(ProgramSettings().text(setting::TaobaoShopDomain))
    , m_template(Template(m_taobaoDomain))
{
    auto *generate = form::button("生成搜索框按钮", QStringLiteral("生成并复制"));
    auto *reset = form::button("生成搜索框按钮1", QStringLiteral("默认重置"));
    const QString px = QStringLiteral("px");

    auto *whole = new QGridLayout;
    addRow(whole, 0, QStringLiteral("整体宽度"), m_overallWidth, px);
    addRow(whole, 0, QStringLiteral("整体高度"), m_overallHeight, px, 1);
    addWideRow(whole, 1, QStringLiteral("店铺地址"), m_shopAddress);
    addWideRow(whole, 2, QStringLiteral("搜索框图片"), m_picture);
    whole->addWidget(m_preview, 3, 0, 1, 6, Qt::AlignHCenter);

    auto *input = new QGridLayout;
    addRow(input, 0, QStringLiteral("输入框宽度"), m_inputWidth, px);
    addRow(input, 0, QStringLiteral("输入框高度"), m_inputHeight, px, 1);
    addWideRow(input, 1, QStringLiteral("预设关键词"), m_keyword);
    addRow(input, 2, QStringLiteral("字体大小"), m_fontSize, px);
    addRow(input, 2, QStringLiteral("字体缩进"), m_indent, px, 1);
    addRow(input, 3, QStringLiteral("选择字体"), m_font);
    // A row of its own: beside the font list the narrow window has no room for the whole "#000000".
    addRow(input, 4, QStringLiteral("字体颜色"), m_colour);

    auto *button = new QGridLayout;
    addRow(button, 0, QStringLiteral("按钮宽度"), m_buttonWidth, px);
    addRow(button, 0, QStringLiteral("按钮高度"), m_buttonHeight, px, 1);

    for (QGridLayout *grid : {whole, input, button}) {
        grid->setVerticalSpacing(3);
        grid->setHorizontalSpacing(2);
        grid->setContentsMargins(3, 3, 3, 3);
    }
    // The narrow window: the font list no wider than its longest name, the frame's margins slim.
    m_font->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_font->setMinimumContentsLength(4);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(form::group(QStringLiteral("搜索框整体设置"), whole));
    layout->addWidget(form::group(QStringLiteral("输入框设置"), input));
    layout->addWidget(form::group(QStringLiteral("按钮设置（自动）"), button));
    // The preview button under the main one: beside it the narrow window would break the note's line.
    layout->addLayout(
        form::row({form::notes(QStringLiteral("使用说明"), {QStringLiteral("搜索条输入框和按钮做一起哦！")}),
                   form::column({generate, previewButton(), reset})}));
    layout->addStretch();

    for (QLineEdit *box : {m_overallWidth, m_inputWidth, m_indent})
        connect(box, &QLineEdit::textChanged, this, &SearchBoxTool::updateButtonWidth);
    connect(m_overallHeight, &QLineEdit::textChanged, this, [this](const QString &height) {
        m_inputHeight->setText(height);
        m_buttonHeight->setText(height);
    });
    connect(m_picture, &QLineEdit::textChanged, m_preview, &FetchedPicturePreview::setAddress);
    connect(generate, &QPushButton::clicked, this, &SearchBoxTool::generate);
    connect(reset, &QPushButton::clicked, this, &SearchBoxTool::reset);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->setMinimumWidth(24);
    setFirstFocus(m_overallWidth);
}

void SearchBoxTool::updateButtonWidth()
{
    if (!m_inputWidth->text().isEmpty())
        m_buttonWidth->setText(ButtonWidth(m_overallWidth->text(), m_inputWidth->text()));
}

void SearchBoxTool::generate()
{
    const SearchInputs inputs{m_overallWidth->text(), m_overallHeight->text(), LinkText(m_shopAddress),
                              m_picture->text(),      m_inputWidth->text(),    m_keyword->text(),
                              m_inputHeight->text(),  m_fontSize->text(),      m_indent->text(),
                              m_font->currentText(),  m_colour->text(),        m_buttonWidth->text()};
    const ShopDomains domains{m_taobaoDomain, ProgramSettings().text(setting::TmallDomain)};
    present(Generate(m_template, inputs, domains, MarketplacePageFetcher()), searchBoxCopied);
}

void SearchBoxTool::reset()
{
    // The input width goes first: emptied after the overall width, it would leave a negative button width.
    ClearInputs({m_inputWidth, m_overallWidth, m_overallHeight, m_shopAddress, m_picture, m_keyword});
    m_colour->setText(QStringLiteral("#000000"));
    m_fontSize->setText(QStringLiteral("13"));
    m_indent->setText(QStringLiteral("5"));
    m_overallWidth->setFocus(Qt::OtherFocusReason);
}

}  // namespace kelvane
