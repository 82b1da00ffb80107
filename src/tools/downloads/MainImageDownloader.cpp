/*
 * A tool window that saves the main and colour pictures of one item page. download checks the link
 * and the folder on the UI thread, picks the marketplace, and starts runDownload on a
 * BackgroundRun. The worker fetches the page and lets FindPictures pick the pictures. It then
 * saves the main list and then the colour list through one DownloadRun, which keeps the tally.
 * Every change the worker makes to the window is posted through RunControls, and the final message
 * depends on whether any picture was expected and any was saved.
 */
#include "MainImageDownloader.h"

#include "DownloadProgress.h"
#include "DownloadRun.h"
#include "ItemLinkChecks.h"
#include "ItemPictures.h"
#include "platform/Services.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace kelvane {
namespace {

using namespace item_pictures;

// The run's effects on the window go through these controls, on the UI thread only.
struct RunControls {
    QLabel *status;
    QLineEdit *folderBox;
    QProgressBar *progress;
};

// Numbering starts at 1 in each list, so the main and the colour files number themselves
// independently.
void saveList(downloads::DownloadRun &run, const RunControls &controls, const MarketplaceKind &kind, PictureList list,
              const FoundPictures &found)
{
    const QList<ItemPicture> &pictures = list == PictureList::Main ? found.main : found.colours;
    QList<downloads::PictureToSave> toSave;
    for (int number = 1; number <= pictures.size(); ++number) {
        const ItemPicture &picture = pictures[number - 1];
        toSave.append({picture.address, PictureFileName(kind, list, found.itemId, picture, number)});
    }
    // The callback's result goes back to savePictures. Kinds without countsPictures answer true at
    // once. The others answer what the 50 ms pause returns, which is false when a stop cuts the
    // pause short, as the 500 ms pause below shows.
    run.savePictures(toSave, [&](int number, int count) {
        if (!kind.countsPictures)
            return true;
        const QString text = QStringLiteral("正在下载宝贝主图(%1/%2)").arg(number).arg(count);
        // The label pointer and the text are captured by value, since the posted call runs later
        // on the UI thread.
        run.context().post([label = controls.status, text] { label->setText(text); });
        // Keeps each count on the status line long enough to be read.
        return run.context().pause(50);
    });
}

void runDownload(RunContext &context, const RunControls &controls, const MarketplaceKind &kind, const QString &link)
{
    // One DownloadRun spans both lists, so its tally counts main and colour pictures together.
    downloads::DownloadRun run(context, controls.folderBox, controls.progress);
    context.post([label = controls.status] { label->setText(QStringLiteral("正在下载中...")); });
    // The link as typed, but for the blanks around it: no scheme or host added.
    const QString page = Services::http().getPage(link);
    if (page.isEmpty()) {
        // No page is no answer about its pictures: neither "下载完毕" nor "no pictures found" would be true.
        const QString failed = QStringLiteral("获取宝贝页面失败，请检查网络！");
        context.post([label = controls.status, failed] { label->setText(failed); });
        run.showMessage({failed, QStringLiteral("提示！"), MessageIcon::Exclamation});
        return;
    }
    const FoundPictures found = FindPictures(kind, link, page);
    // Only the Yihaodian scraper fills clipboardText; the others leave it empty.
    run.copyToClipboard(found.clipboardText);
    // Set before any saving, so the count and the nothing-found test below cover both lists, e.g.
    // 5 main plus 3 colour pictures expect 8.
    run.expectPictures(int(found.main.size() + found.colours.size()));

    saveList(run, controls, kind, PictureList::Main, found);
    saveList(run, controls, kind, PictureList::Colour, found);
    // A stop during saving ends the run with no count and no final message.
    if (context.stopRequested())
        return;

    run.showCount();
    context.post([label = controls.status] { label->setText(QStringLiteral("下载完毕！")); });
    // Keeps the finished status visible before the message box; a stop during the pause ends the
    // run silently.
    if (!context.pause(500))
        return;
    // Zero expected means neither pattern matched anything on the page, so the link is what the
    // message questions.
    if (run.tally().expected == 0) {
        run.showMessage({QStringLiteral("没有找到可下载的图片，请检查宝贝地址！")});
        return;
    }
    // Pictures were expected but none saved, e.g. 8 expected and 8 failed, which gives a warning
    // carrying the failure note.
    if (run.tally().saved == 0) {
        // Nothing reached the folder: no success title over a list of failures.
        run.showMessage({downloads::NothingSavedText() + downloads::FailureNote(run.tally().failed),
                         QStringLiteral("提示！"), MessageIcon::Exclamation});
        return;
    }
    // At least one picture was saved: the note lists any failures, under the marketplace's success
    // title.
    run.showMessage({QStringLiteral("已保存到指定目录！快去看看吧！") + downloads::FailureNote(run.tally().failed),
                     kind.successTitle});
}

}  // namespace

MainImageDownloader::MainImageDownloader()
    : ToolWindow(QStringLiteral("一键下载宝贝主图和颜色主图"), {376, 168})
    , m_folder("保存主图路径按钮", QStringLiteral("选择保存主图路径"))
{
    withoutPreview();
    move(50, 50);
    m_link = form::edit("主图宝贝地址编辑框");
    m_status = form::label(QString(), "主图透明标签");
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_progress = downloads::MakeProgressBar();
    m_download = form::button("一键下载主图按钮", QStringLiteral("一键下载主图"));
    auto *clear = form::button("清除一键下载主图按钮1", QStringLiteral("清除重写"));
    auto *usage = form::group(QStringLiteral("使用说明"),
                              form::row({form::label(QStringLiteral("均可下载无官方水印原图！"), "透明标签2")}));
    usage->setObjectName(QStringLiteral("分组框6"));

    auto *layout = new QVBoxLayout(this);
    downloads::CompactRows(layout);
    layout->addLayout(form::row({form::label(QStringLiteral("（阿里天猫淘宝京东当当一号店通用）"), "主图透明标签2"),
                                 form::Item::stretch(), m_status}));
    layout->addWidget(m_progress);
    layout->addLayout(form::row({form::label(QStringLiteral("宝贝地址"), "主图透明标签1"), m_link, m_download}));
    layout->addLayout(
        form::row({form::label(QStringLiteral("保存目录"), "主图透明标签3"), m_folder.box(), m_folder.pickButton()}));
    layout->addLayout(form::row({usage, clear}));

    m_run = new BackgroundRun(this, m_download);
    connect(m_download, &QPushButton::clicked, this, &MainImageDownloader::download);
    connect(clear, &QPushButton::clicked, this, &MainImageDownloader::clear);
    setFirstFocus(m_link);
}

void MainImageDownloader::download()
{
    // Checks run in a fixed order: link, then folder, then marketplace, and only the
    // unknown-marketplace case empties the link box.
    if (!downloads::CheckLinkAndFolder(m_link, m_folder))
        return;
    const QString link = LinkText(m_link);
    const std::optional<MarketplaceKind> kind = KindOfLink(link);
    if (!kind) {
        downloads::RefuseUnknownLink(m_link, true);
        return;
    }
    const RunControls controls{m_status, m_folder.box(), m_progress};
    // The link is copied into the lambda, so the run keeps the link as it was at the click even if
    // the box is edited meanwhile.
    m_run->start([controls, kind = *kind, link](RunContext &context) { runDownload(context, controls, kind, link); });
}

// Resets the link, the status and the progress bar, but leaves the chosen folder.
void MainImageDownloader::clear()
{
    m_link->clear();
    m_status->clear();
    downloads::ShowIdle(m_progress);
    m_link->setFocus(Qt::OtherFocusReason);
}

}  // namespace kelvane
