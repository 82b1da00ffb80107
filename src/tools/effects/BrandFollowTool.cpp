/*
 * A window that fetches a Tmall item page, pulls the brand id from it and copies a follow-button
 * link. The item and brand hosts are read from the settings once, at construction. generate()
 * passes the link, the item host and a marketplace page fetcher to FindBrandId, then either shows
 * its failed check or presents the filled template. A hidden box records the last brand id
 * fetched.
 */
#include "BrandFollowTool.h"

#include "BrandFollowCode.h"
#include "core/Settings.h"
#include "platform/MarketplacePages.h"
#include "toolkit/BalloonTip.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"
#include "toolkit/SamplePicture.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace kelvane {
namespace {

// What the user reads once the code is on the clipboard.
const Message followCopied{QStringLiteral("快CTRL+V粘贴到店铺吧！"), QStringLiteral("生成天猫关注并复制成功！")};

const QString supportedShops = QStringLiteral("天猫旗舰店、专营店和专卖店通用");

}  // namespace

BrandFollowTool::BrandFollowTool()
    : ToolWindow(QStringLiteral("天猫品牌关注"), {419, 154})
    , m_itemHost(ProgramSettings().text(setting::TmallItemHost))
    , m_template(brand_follow::Template(ProgramSettings().text(setting::TmallBrandHost)))
{
    m_itemLink = form::edit(brand_follow::ItemLinkBox);
    m_picture = form::edit(brand_follow::PictureBox);
    m_brandId = form::edit("品牌ID1");
    // Hidden because it only mirrors the last fetched brand id and takes no input.
    m_brandId->hide();
    m_tip = new BalloonTip("气球提示框1", this);
    auto *whichShops = LinkLabel(QStringLiteral("什么店铺支持？"), "标签16");
    auto *generate = form::button("生成关注代码按钮3", QStringLiteral("获取关注链接"));
    auto *clear = form::button("清空关注代码按钮1", QStringLiteral("清空代码"));

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("天猫宝贝地址"), m_itemLink);
    fields->addRow(QStringLiteral("关注按钮图片"), m_picture);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form::row({fields, SamplePicture(QStringLiteral(":/pictures/effects/follow-button.svg"))}));
    // The note in two lines broken after the comma list, as the narrow group has them.
    QGroupBox *notes =
        form::notes(QStringLiteral("使用说明"), {QStringLiteral("天猫旗舰店、专营店"), QStringLiteral("和专卖店通用")});
    layout->addLayout(form::row({notes, whichShops,
                                 form::Item::stretch(), form::column({generate, clear}), m_brandId}));
    // Enter in a box fetches the link; the preview button shares the line of "清空代码".
    setMainButton(generate);

    // A click into the link box empties it for the next address.
    m_itemLink->installEventFilter(this);
    // The tip shows at a fixed offset from the top-left corner of the window frame.
    connect(whichShops, &ClickableLabel::clicked, this,
            [this] { m_tip->showAt(frameGeometry().topLeft() + QPoint(137, 42), supportedShops); });
    connect(generate, &QPushButton::clicked, this, &BrandFollowTool::generate);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_itemLink, m_picture}); });
}

bool BrandFollowTool::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on the link box clears it, and every event, this one included,
    // still goes on to ToolWindow.
    if (watched == m_itemLink && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        m_itemLink->clear();
    return ToolWindow::eventFilter(watched, event);
}

void BrandFollowTool::generate()
{
    // FindBrandId fetches the page before it returns, inside this click handler.
    const brand_follow::BrandLookup brand =
        brand_follow::FindBrandId(LinkText(m_itemLink), m_itemHost, MarketplacePageFetcher());
    // An empty id is written too when the page gave none, so after a fetch the hidden box never
    // keeps a previous item's id.
    if (brand.fetched)
        m_brandId->setText(brand.brandId);
    if (brand.failed) {
        showFailure(*brand.failed);
        return;
    }
    present(brand_follow::Fill(m_template, brand.brandId, m_picture->text()), followCopied);
}

}  // namespace kelvane
