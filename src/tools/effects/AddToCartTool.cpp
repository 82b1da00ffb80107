/*
 * A window with two independent forms: one fills a single item link and picture into a template
 * kept from construction, the other marks every link in a box of HTML. Each generate button hands
 * a Generation to present() together with its own success message, and each clear button empties
 * only its own inputs.
 */
#include "AddToCartTool.h"

#include "AddToCartCode.h"
#include "core/Settings.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"
#include "toolkit/SamplePicture.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {
namespace {

// What the user reads once the code is on the clipboard.
const Message cartCodeCopied{QStringLiteral("生成购物车代码并复制成功")};
const Message batchCopied{QStringLiteral("批量添加购物车成功并复制！")};

}  // namespace

AddToCartTool::AddToCartTool()
    : ToolWindow(QStringLiteral("天猫淘宝添加购物车"), {427, 528})
    , m_template(add_to_cart::Template())
{
    m_itemLink = form::edit(add_to_cart::ItemLinkBox);
    m_picture = form::edit(add_to_cart::PictureBox);
    auto *generateSingle = form::button("购物车代码生成按钮1", QStringLiteral("点击生成并复制"));
    auto *clearSingle = form::button("清除购物车代码生成按钮2", QStringLiteral("清空代码"));

    auto *singleFields = new QFormLayout;
    singleFields->addRow(QStringLiteral("宝贝地址"), m_itemLink);
    singleFields->addRow(QStringLiteral("购物车图片"), m_picture);
    auto *single =
        form::column({singleFields, form::row({SamplePicture(QStringLiteral(":/pictures/effects/cart-button.svg")),
                                               form::Item::stretch(), generateSingle, clearSingle})});

    // The batch box is a code box so long pages of HTML can be pasted; its object name is the one
    // MarkBatch reports on empty input.
    m_batch = form::codeBox(add_to_cart::BatchBox);
    auto *generateBatch = form::button("购物车代码生成按钮2", QStringLiteral("点击生成并复制"));
    auto *clearBatch = form::button("清除购物车代码生成按钮1", QStringLiteral("清空代码"));
    auto *example = LinkLabel(QStringLiteral("点击查看示例说明"), "批量购物车链接框");
    auto *batch = form::column({form::label(QStringLiteral("要添加购物车的内容放这里↓（HTML代码）")), m_batch,
                                form::row({example, form::Item::stretch(), generateBatch, clearBatch})});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::group(QStringLiteral("单独添加购物车"), single));
    layout->addWidget(form::group(QStringLiteral("批量添加购物车（适合长页面）"), batch), 1);

    connect(generateSingle, &QPushButton::clicked, this, &AddToCartTool::generateSingle);
    // Clear acts on the single form's two boxes only, and the batch box keeps its text.
    connect(clearSingle, &QPushButton::clicked, this, [this] { ClearInputs({m_itemLink, m_picture}); });
    connect(generateBatch, &QPushButton::clicked, this, &AddToCartTool::generateBatch);
    connect(clearBatch, &QPushButton::clicked, this, [this] { ClearInputs({m_batch}); });
    // The example address is read from the settings at each click.
    connect(example, &ClickableLabel::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::CartBatchExampleUrl)); });
    // Focus starts in the item link box, the first required field.
    setFirstFocus(m_itemLink);
}

void AddToCartTool::generateSingle()
{
    // The single form's result goes to present() with its own message, and the template member is
    // handed over on each click.
    present(add_to_cart::FillSingle(m_template, m_itemLink->text(), m_picture->text()), cartCodeCopied);
}

void AddToCartTool::generateBatch()
{
    // The seller sees the rewritten code in the box; it is not restored, so a second click marks it again.
    const Generation marked = add_to_cart::MarkBatch(m_batch->toPlainText());
    // On failure the box keeps the seller's text, and present() still gets the failed result to
    // report.
    if (marked.succeeded())
        m_batch->setPlainText(marked.code());
    present(marked, batchCopied);
}

}  // namespace kelvane
