/*
 * Builds the Taobao message-board window: width, height and shop-link boxes, a read-only code box
 * and one button. The template is made once, at construction, from the shop domain in the program
 * settings. On each click, generate hands the three texts, that template, the domain and a
 * MarketplacePageFetcher to message_board::Fill. It shows the code only when the fill succeeded,
 * and passes the result to present either way.
 */
#include "MessageBoardTool.h"

#include "MessageBoardCode.h"
#include "core/Settings.h"
#include "platform/MarketplacePages.h"
#include "toolkit/Form.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {
namespace {

// What the user reads once the code is on the clipboard.
const Message boardCopied{QStringLiteral("生成留言板代码并复制成功！快CTRL+V粘贴到店铺吧！")};

}  // namespace

// m_template is built from m_shopDomain, so the header must keep declaring m_shopDomain before
// m_template; swapping them would build the template from a field that is not yet set.
MessageBoardTool::MessageBoardTool()
    : ToolWindow(QStringLiteral("淘宝留言板（不支持天猫）"), {381, 330})
    , m_shopDomain(ProgramSettings().text(setting::TaobaoShopDomain))
    , m_template(message_board::Template(m_shopDomain))
{
    m_width = form::edit(message_board::WidthBox);
    m_height = form::edit(message_board::HeightBox);
    m_shopLink = form::edit(message_board::ShopLinkBox);
    m_code = form::codeBox("留言板代码编辑框1");
    // The box only displays what generate puts there.
    m_code->setReadOnly(true);
    auto *generate = form::button("复制留言版按钮9", QStringLiteral("点击生成并复制留言版"));

    auto *sizes = new QFormLayout;
    sizes->addRow(QStringLiteral("留言宽度"), form::row({m_width, form::label(QStringLiteral("px"))}));
    sizes->addRow(QStringLiteral("留言高度"), form::row({m_height, form::label(QStringLiteral("px"))}));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sizes);
    layout->addWidget(form::label(QStringLiteral("淘宝店铺链接↓")));
    layout->addWidget(m_shopLink);
    layout->addWidget(m_code, 1);
    layout->addWidget(generate);

    connect(generate, &QPushButton::clicked, this, &MessageBoardTool::generate);
    setFirstFocus(m_width);
}

void MessageBoardTool::generate()
{
    // The texts go in as typed, untrimmed.
    const message_board::MessageBoardInputs inputs{m_width->text(), m_height->text(), m_shopLink->text()};
    const Generation board = message_board::Fill(m_template, inputs, m_shopDomain, MarketplacePageFetcher());
    // On a failed fill the box keeps the code of the last successful one, while present still
    // receives the failure.
    if (board.succeeded())
        m_code->setPlainText(board.code());
    present(board, boardCopied);
}

}  // namespace kelvane
