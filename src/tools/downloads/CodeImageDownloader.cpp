/*
 * Takes pasted decoration code, normalises it and saves the image CDN pictures it shows into the
 * chosen folder in a background run. download() checks the inputs, writes the normalised code back
 * into the box, and then on the worker collects the uploaded and picture-space lists, gives their
 * total to one DownloadRun, saves them in that order and posts the end caption. The window title
 * carries the per-picture progress; the button caption reads "working" until the run ends.
 */
#include "CodeImageDownloader.h"

#include "CodeImages.h"
#include "DownloadProgress.h"
#include "DownloadRun.h"
#include "platform/Services.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace kelvane {
namespace {

using downloads::PictureToSave;

const QString ownCaption = QStringLiteral("一键下载图片");
const QString working = QStringLiteral("正在下载中...");
const QString doubleClickHint = QStringLiteral("（双击编辑框清空内容）");

// Saves one list through the shared run; the progress callback always returns true.
void saveList(downloads::DownloadRun &run, QWidget *window, const QList<PictureToSave> &pictures)
{
    run.savePictures(pictures, [&run, window](int number, int count) {
        const QString caption = QStringLiteral("正在下载中（%1/%2）").arg(number).arg(count);
        // The title is set through context.post rather than directly, as this callback runs inside
        // the background run.
        run.context().post([window, caption] { window->setWindowTitle(caption); });
        return true;
    });
}

}  // namespace

CodeImageDownloader::CodeImageDownloader()
    : ToolWindow(QStringLiteral("一键下载代码中图片（将代码中的图片下载到电脑本地）"), {513, 375})
    , m_folder("保存代码图片路径按钮", QStringLiteral("选择保存图片路径"))
{
    withoutPreview();
    m_code = form::codeBox("代码源码编辑框");
    m_download = form::button("下载图片按钮", ownCaption);
    m_progress = downloads::MakeProgressBar();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("代码内容放下面↓"), "透明标签1"));
    layout->addWidget(m_code, 1);
    layout->addWidget(m_progress);
    layout->addLayout(
        form::row({form::label(QStringLiteral("保存目录")), m_folder.box(), m_folder.pickButton(), m_download}));
    auto *usage = form::group(
        QStringLiteral("使用说明"),
        form::row({form::label(QStringLiteral("一键下载代码中的图片！下载的如含有1x1像素的图片请忽略！"))}));
    usage->setObjectName(QStringLiteral("分组框6"));
    layout->addWidget(usage);

    AttachHintLabel(m_code, "代码内容放这里透明标签", QStringLiteral("请输入代码内容（双击清空）"), true);
    // Emptying the code box also puts both captions back, ready for the next code.
    DoubleClickClears(m_code, true, [this] {
        m_download->setText(ownCaption);
        setWindowTitle(QStringLiteral(" 一键下载代码中图片"));
    });
    m_run = new BackgroundRun(this, m_download);
    connect(m_download, &QPushButton::clicked, this, &CodeImageDownloader::download);
}

void CodeImageDownloader::download()
{
    // The raw box text is checked, before normalising, and focus goes back to the box for the user
    // to paste into.
    if (m_code->toPlainText().isEmpty()) {
        Services::messages().show({QStringLiteral("内容不能为空"), QStringLiteral("警告！")});
        m_code->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!m_folder.checkNamed())
        return;
    m_download->setText(working);
    setWindowTitle(working);
    // The normalised code replaces the box text, so the box shows exactly the code the pictures
    // are searched in.
    const QString code = code_images::NormaliseCode(m_code->toPlainText());
    m_code->setPlainText(code);

    // Plain copies of the widget pointers are what the worker lambda captures by value.
    QWidget *window = this;
    QPushButton *button = m_download;
    QLineEdit *folderBox = m_folder.box();
    QProgressBar *progress = m_progress;
    m_run->start([=](RunContext &context) {
        downloads::DownloadRun run(context, folderBox, progress);
        const QList<PictureToSave> uploaded = code_images::UploadedPictures(code);
        const QList<PictureToSave> pictureSpace = code_images::PictureSpacePictures(code);
        // Both lists are counted before either is saved, so progress runs over all pictures; a
        // picture listed twice counts twice.
        run.expectPictures(int(uploaded.size() + pictureSpace.size()));
        saveList(run, window, uploaded);
        saveList(run, window, pictureSpace);
        run.showCount();
        const downloads::DownloadTally &tally = run.tally();
        // Three ends: nothing matched at all, matches but none saved, or done; the last two carry
        // the failure count.
        const QString end = tally.expected == 0 ? QStringLiteral("没有找到可下载的图片！")
                            : tally.saved == 0  ? downloads::NothingSavedText() + downloads::FailureNote(tally.failed)
                                               : QStringLiteral("下载完毕！") + downloads::FailureNote(tally.failed);
        // The double-click hint follows every end caption, since emptying the box puts the
        // captions back.
        context.post([window, button, caption = QString(end + doubleClickHint)] {
            button->setText(ownCaption);
            window->setWindowTitle(caption);
        });
    });
}

}  // namespace kelvane
