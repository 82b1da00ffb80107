/*
 * A window that fetches a shop page in the background and lists its modules by number, title and
 * id. Choosing a row copies "#" plus that row's id. extract() checks the address and empties the
 * list. BackgroundRun then fetches and parses the page, posting each row and status text back one
 * at a time with a pause between them. copyChosenAnchor() answers every selection change.
 */
#include "AnchorIdTool.h"

#include "AnchorModules.h"
#include "UnknownLink.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "core/WebAddress.h"
#include "platform/Services.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/ElidedLabel.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace kelvane {

AnchorIdTool::AnchorIdTool()
    : ToolWindow(QStringLiteral("提取锚点定位ID（天猫淘宝）"), {436, 395}, OnClose::LeaveMainWindow)
{
    withoutPreview();
    // The address box starts with the sample shop address from the settings.
    m_address = form::edit("编辑框_网址", ProgramSettings().text(setting::AnchorSampleShopUrl));
    auto *extract = form::button("按钮_提取锚点ID", QStringLiteral("获取模块ID"));
    m_modules = new QTreeWidget;
    m_modules->setObjectName(QStringLiteral("超级列表框1"));
    m_modules->setRootIsDecorated(false);
    m_modules->setHeaderLabels({QStringLiteral("序号"), QStringLiteral("模块标题"), QStringLiteral("模块ID")});
    m_modules->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The title column takes the spare width; the number and id columns keep theirs.
    m_modules->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    auto *statusBar = new QStatusBar;
    statusBar->setObjectName(QStringLiteral("状态条1"));
    statusBar->setSizeGripEnabled(false);
    // Titles and ids come from the page: shown as they are written, never as markup, and cut to the bar.
    m_status = new ElidedLabel("状态标签");
    statusBar->addWidget(m_status, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("输入网址（首页、分类页、详情页）"), "透明标签1"));
    layout->addLayout(form::row({m_address, extract}));
    layout->addWidget(m_modules, 1);
    layout->addWidget(statusBar);

    m_run = new BackgroundRun(this, extract);
    connect(extract, &QPushButton::clicked, this, &AnchorIdTool::extract);
    connect(m_modules, &QTreeWidget::itemSelectionChanged, this, &AnchorIdTool::copyChosenAnchor);
}

void AnchorIdTool::extract()
{
    // An address that fails IsWebAddress stops with UnknownLink on the address box, before the
    // list is cleared.
    const QString address = LinkText(m_address);
    if (!IsWebAddress(address)) {
        showFailure(links::UnknownLink("编辑框_网址"));
        return;
    }
    m_status->setText(QStringLiteral("正在提取中..."));
    m_modules->clear();
    // The job captures these pointers and the address, not the window's members.
    QTreeWidget *modules = m_modules;
    QLabel *status = m_status;
    m_run->start([=](RunContext &context) {
        const HttpResult page = Services::http().request(address);
        // On a failed fetch only the status changes, and the list stays empty from the clear
        // above.
        if (!page.ok) {
            context.post([status] { status->setText(QStringLiteral("网页获取失败，请检查网址！")); });
            return;
        }
        const QList<anchor_modules::Module> found =
            anchor_modules::ModulesInPage(DecodeIncoming(page.body, page.contentType));
        // n counts from 1 for the shown number; each module is copied into its posted lambda
        // because found lives only inside the job.
        for (qsizetype n = 1; n <= found.size(); ++n) {
            const anchor_modules::Module &module = found.at(n - 1);
            context.post([modules, status, n, module] {
                modules->addTopLevelItem(
                    new QTreeWidgetItem({QStringLiteral("第%1个模块").arg(n), module.title, module.id}));
                status->setText(QStringLiteral("正在获取第%1个模块ID").arg(n));
            });
            // A false result from pause ends the job without posting the total.
            if (!context.pause(50))
                return;
        }
        // A page without modules ends with 总共获取0个模块ID.
        context.post(
            [status, count = found.size()] { status->setText(QStringLiteral("总共获取%1个模块ID").arg(count)); });
    });
}

void AnchorIdTool::copyChosenAnchor()
{
    const QList<QTreeWidgetItem *> chosen = m_modules->selectedItems();
    // An empty selection, as after the list is emptied, copies nothing.
    if (chosen.isEmpty())
        return;
    // Column 2 holds the id; rows are selected whole, and only the first selected row is used.
    const QString anchor = QStringLiteral("#") + chosen.first()->text(2);
    Services::clipboard().setText(anchor);
    m_status->setText(QStringLiteral("成功复制锚点定位ID：") + anchor);
}

}  // namespace kelvane
