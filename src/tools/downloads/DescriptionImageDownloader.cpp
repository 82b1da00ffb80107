/*
 * Downloads an item's description text and pictures from an item link. download() checks the link
 * and folder, maps the link to one or more sources, and in a background run calls
 * downloadDescription for each source in turn through one shared DownloadRun, so the tally and
 * progress span every source. downloadDescription fetches the item page, then the description it
 * points to, copies both clipboard texts, saves the text and every picture, and reports on the
 * button caption.
 */
#include "DescriptionImageDownloader.h"

#include "DownloadProgress.h"
#include "DownloadRun.h"
#include "ItemDescriptions.h"
#include "ItemLinkChecks.h"
#include "platform/Http.h"
#include "platform/Services.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace kelvane {
namespace {

using namespace item_descriptions;

const QString descriptionCaption = QStringLiteral("下载详情图片");

// False when the link gave nothing to save: no description text and no picture.
bool downloadDescription(downloads::DownloadRun &run, QPushButton *button, Source source, const QString &link)
{
    RunContext &context = run.context();
    // Captions are posted, as this runs inside the background run and the button belongs to the
    // window.
    auto showCaption = [&context, button](const QString &caption) {
        context.post([button, caption] { button->setText(caption); });
    };
    // Taobao links get no "downloading" caption here; their first caption is the picture count.
    if (source != Source::Taobao)
        showCaption(QStringLiteral("正在下载中..."));
    const QString page =
        ReadsPageWithBrowserHeaders(source) ? Services::http().getText(link) : Services::http().getPage(link);
    const ItemPage item = ReadItemPage(source, link, page);
    run.copyToClipboard(item.clipboardText);
    const Description description = ReadDescription(source, Services::http().getText(item.descriptionUrl));
    run.copyToClipboard(description.clipboardText);

    const bool textSaved = run.saveText(DescriptionFileName(source, item.itemId), description.text);
    // The tally before this source is kept so the end note counts only this source's failures.
    const int failedBefore = run.tally().failed;
    const int count = int(description.pictures.size());
    QList<downloads::PictureToSave> pictures;
    // Pictures are numbered from 1 in description order; the number goes into the file name.
    for (int number = 1; number <= count; ++number) {
        const QString &address = description.pictures[number - 1];
        pictures.append({address, PictureFileName(source, item.itemId, address, number)});
    }
    // The count is given before saving, so progress knows this source's total.
    run.expectPictures(count);
    run.savePictures(pictures, [&](int number, int total) {
        showCaption(QStringLiteral("下载中(%1/%2)").arg(number).arg(total));
        return true;
    });
    // A stop returns true, so the caller shows no "nothing found" message for a stopped download.
    if (context.stopRequested())
        return true;

    // A description without pictures was still saved: that is a finished download too.
    if (count == 0 && !textSaved) {
        showCaption(descriptionCaption);
        return false;
    }
    showCaption(QStringLiteral("已下载完毕！") + downloads::FailureNote(run.tally().failed - failedBefore));
    // The end caption stays 3000 ms; if the pause returns false the caption is left as it is.
    if (!context.pause(3000))
        return true;
    // Tmall leaves its end caption until the link changes.
    if (source != Source::Tmall)
        showCaption(descriptionCaption);
    return true;
}

}  // namespace

DescriptionImageDownloader::DescriptionImageDownloader()
    : ToolWindow(QStringLiteral("一键下载描述图片"), {363, 159})
    , m_folder("保存描述路径按钮", QStringLiteral("选择保存图片路径"))
{
    withoutPreview();
    m_link = form::edit("宝贝详情地址编辑框1");
    m_download = form::button("一键下载详情图片按钮", descriptionCaption);
    m_progress = downloads::MakeProgressBar();
    auto *usage = form::group(QStringLiteral("使用说明"),
                              form::row({form::label(QStringLiteral("一键下载描述图片和描述HTML文件！"))}));
    usage->setObjectName(QStringLiteral("分组框3"));

    auto *layout = new QVBoxLayout(this);
    downloads::CompactRows(layout);
    layout->addWidget(form::label(QStringLiteral("输入宝贝地址（天猫淘宝阿里）"), "透明标签1"));
    layout->addLayout(form::row({m_link, m_download}));
    layout->addWidget(m_progress);
    layout->addLayout(form::row({form::label(QStringLiteral("保存目录")), m_folder.box(), m_folder.pickButton()}));
    layout->addWidget(usage);

    m_run = new BackgroundRun(this, m_download);
    SelectOnClick(m_link);
    // Editing the link resets the caption, which also ends Tmall's lasting end caption.
    connect(m_link, &QLineEdit::textChanged, m_download, [button = m_download] { button->setText(descriptionCaption); });
    connect(m_download, &QPushButton::clicked, this, &DescriptionImageDownloader::download);
    setFirstFocus(m_link);
}

void DescriptionImageDownloader::download()
{
    if (!downloads::CheckLinkAndFolder(m_link, m_folder))
        return;
    const QString link = LinkText(m_link);
    // A link of no known source is refused before any run starts.
    const QList<Source> sources = SourcesOfLink(link);
    if (sources.isEmpty()) {
        // Said rather than doing nothing at all; the link stays for the seller to correct.
        downloads::RefuseUnknownLink(m_link, false);
        return;
    }
    QPushButton *button = m_download;
    QLineEdit *folderBox = m_folder.box();
    QProgressBar *progress = m_progress;
    m_run->start([=](RunContext &context) {
        downloads::DownloadRun run(context, folderBox, progress);
        bool anything = false;
        for (const Source source : sources) {
            // The call comes before "|| anything", so a source that gave something never keeps
            // later sources from being downloaded.
            if (!context.stopRequested())
                anything = downloadDescription(run, button, source, link) || anything;
        }
        // One word for the whole click, however many description kinds the link matched.
        if (!anything && !context.stopRequested())
            run.showMessage({QStringLiteral("没有找到可下载的图片，请检查宝贝地址！")});
        // The count is shown at the end of every run, a stopped one too.
        run.showCount();
    });
}

}  // namespace kelvane
