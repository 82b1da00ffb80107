/*
 * A small window that takes an item video's address, checks that it names the video cloud host,
 * and saves the MP4 form to the desktop in a background run. download() normalises and checks the
 * address first, then hands only copied values to the run, which reports back to the status label
 * through context.post.
 */
#include "VideoDownloader.h"

#include "DownloadRun.h"
#include "VideoAddress.h"
#include "core/Settings.h"
#include "platform/Services.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/Conventions.h"
#include "toolkit/ElidedLabel.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {
VideoDownloader::VideoDownloader()
    : ToolWindow(QStringLiteral("下载淘宝视频（主图视频）"), {485, 151}, OnClose::LeaveMainWindow)
{
    withoutPreview();
    m_address = form::edit("视频地址编辑框1", ProgramSettings().text(setting::VideoSampleUrl));
    m_download = form::button("下载视频按钮1", QStringLiteral("下载视频"));
    // What the download is doing shows beside the address, not on the button: the button is greyed while it runs.
    m_status = new ElidedLabel("下载状态标签");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("输入淘宝视频地址：")));
    layout->addLayout(form::row({m_address, m_download}));
    layout->addWidget(m_status);
    layout->addStretch();

    SelectOnClick(m_address);
    m_run = new BackgroundRun(this, m_download);
    connect(m_download, &QPushButton::clicked, this, &VideoDownloader::download);
}

void VideoDownloader::download()
{
    m_status->clear();
    if (LinkText(m_address).isEmpty()) {
        showFailure({{QStringLiteral("请输入视频地址")}, m_address->objectName()});
        return;
    }
    // The normalised address is written back to the box so the seller sees what is downloaded; the
    // box is set only when the text differs.
    const QString address = video_address::WithScheme(LinkText(m_address));
    if (address != m_address->text())
        m_address->setText(address);
    // The host comes from the settings, and an address without it stops before any request is
    // made.
    if (!address.contains(ProgramSettings().text(setting::VideoCloudHost))) {
        showFailure({{QStringLiteral("出错，请重新输入")}, m_address->objectName(), true});
        return;
    }
    const QString desktop = Services::folders().desktop();
    // A copy of the label pointer, so the run's lambda does not need this.
    QLabel *status = m_status;
    status->setText(QStringLiteral("正在下载中..."));
    m_run->start([=](RunContext &context) {
        downloads::DownloadRun run(context, desktop);
        // The download uses the MP4 form, while the file name comes from the player form.
        if (!run.saveStreamed(video_address::Mp4Address(address), video_address::FileName(address))) {
            context.post([status] { status->clear(); });
            run.showMessage(
                {QStringLiteral("视频下载失败，请检查视频地址！"), QStringLiteral("提示！"), MessageIcon::Exclamation});
            return;
        }
        context.post([status] { status->setText(QStringLiteral("下载成功！请到桌面查看！")); });
    });
}

}  // namespace kelvane
