/*
 * A tool window that collects a shop's background pictures. extract checks the folder, then a
 * BackgroundRun worker fetches the shop page and each style sheet it links on the configured image
 * CDN. It saves every matching url(...) picture found in the sheets and the page through a
 * DownloadRun. Progress and the outcome go to the window caption, while the joined sheets are
 * mirrored into a hidden edit box as they arrive.
 */
#include "ShopBackgroundExtractor.h"

#include "DownloadRun.h"
#include "ShopPages.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "platform/Services.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {
namespace {

// Decodes the body with the response's content type, so a page in another character set still
// comes out as text.
QString fetchText(const QString &address)
{
    const HttpResult result = Services::http().request(address);
    return DecodeIncoming(result.body, result.contentType);
}

}  // namespace

ShopBackgroundExtractor::ShopBackgroundExtractor()
    : ToolWindow(QStringLiteral("提取店铺背景图片（天猫淘宝）"), {380, 172}, OnClose::LeaveMainWindow)
    , m_folder("保存描述路径按钮", QStringLiteral("选择保存图片路径"))
{
    withoutPreview();
    m_address = form::edit("店铺地址编辑框", ProgramSettings().text(setting::BackgroundSampleShopUrl));
    auto *extract = form::button("按钮1", QStringLiteral("点击提取背景"));
    // Collects the shop's style sheets during a run; never shown.
    m_sheets = form::edit("CSS储存编辑框");
    m_sheets->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("输入店铺地址（天猫淘宝）")));
    layout->addWidget(m_address);
    layout->addLayout(form::row({form::label(QStringLiteral("保存目录")), m_folder.box(), m_folder.pickButton()}));
    layout->addLayout(form::row({form::Item::stretch(), extract, m_sheets}));

    m_run = new BackgroundRun(this, extract);
    connect(extract, &QPushButton::clicked, this, &ShopBackgroundExtractor::extract);
}

void ShopBackgroundExtractor::extract()
{
    if (!m_folder.checkNamed())
        return;
    // The caption shows the detecting state until the worker posts its first progress.
    setWindowTitle(QStringLiteral("正在检测中。。。"));
    // Emptied before each run so that sheets from the previous shop do not linger.
    m_sheets->clear();
    const QString address = LinkText(m_address);
    const QString imageCdn = ProgramSettings().text(setting::ImageCdnDomain);
    // Widget pointers and settings are read here on the UI thread and copied into the worker
    // lambda.
    QWidget *window = this;
    QLineEdit *sheetsBox = m_sheets;
    QLineEdit *folderBox = m_folder.box();
    m_run->start([=](RunContext &context) {
        // No progress bar is passed, since progress is shown in the window caption instead.
        downloads::DownloadRun run(context, folderBox, nullptr);
        const QString page = shop_pages::WithSchemes(fetchText(address));
        QString sheets;
        for (const QString &sheetAddress : shop_pages::StyleSheetAddresses(page, imageCdn)) {
            // A stop is checked only between sheet fetches; once saving starts, the callback
            // always answers true.
            if (context.stopRequested())
                return;
            sheets += shop_pages::WithSchemes(fetchText(sheetAddress));
            // Posts the whole text so far, so the box always holds every sheet fetched up to that
            // point.
            context.post([sheetsBox, sheets] { sheetsBox->setText(sheets); });
        }
        // Sheets come before the page in the searched text, so their pictures come first in the
        // saving order.
        const QList<downloads::PictureToSave> pictures = shop_pages::BackgroundPictures(sheets + page);
        run.expectPictures(int(pictures.size()));
        run.savePictures(pictures, [&context, window](int number, int count) {
            const QString caption = QStringLiteral("下载中(%1/%2)").arg(number).arg(count);
            context.post([window, caption] { window->setWindowTitle(caption); });
            return true;
        });
        // An empty list reports that nothing was found; otherwise the caption reads finished, plus
        // any failure note.
        const QString end = pictures.isEmpty()
                                ? QStringLiteral("没有找到可下载的图片！")
                                : QStringLiteral("下载完毕！") + downloads::FailureNote(run.tally().failed);
        context.post([window, end] { window->setWindowTitle(end); });
    });
}

}  // namespace kelvane
