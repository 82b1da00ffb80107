#include "LivePreviewWindow.h"

#include "Form.h"
#include "core/FolderFiles.h"
#include "core/TextCodec.h"
#include "platform/AppHooks.h"
#include "platform/BrowserBoxes.h"
#include "platform/Services.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

namespace kelvane {
namespace {

struct WidthChoice {
    const char *text;
    PreviewWidth width;
};
constexpr WidthChoice widthChoices[] = {{"950", PreviewWidth::Taobao950},
                                        {"990", PreviewWidth::Tmall990},
                                        {"750", PreviewWidth::Basic750},
                                        {"1920", PreviewWidth::FullScreen1920},
                                        {"1920（基础版750）", PreviewWidth::Basic750FullScreen1920}};

// A file name every system takes: a class name such as "kelvane::GeneralCarouselTool" loses its namespace, and
// any character that Windows refuses in names becomes "_".
QString pageFileName(const QString &name)
{
    QString part = name.mid(name.lastIndexOf(QLatin1String("::")) + (name.contains(QLatin1String("::")) ? 2 : 0));
    for (QChar &c : part) {
        if (QStringView(u"<>:\"/\\|?*").contains(c) || c.unicode() < 0x20)
            c = u'_';
    }
    return QStringLiteral("效果预览_") + SafeNamePart(part) + QStringLiteral(".html");
}

bool isScreenWide(PreviewWidth width)
{
    return width == PreviewWidth::FullScreen1920 || width == PreviewWidth::Basic750FullScreen1920;
}

}  // namespace

LivePreviewWindow::LivePreviewWindow(const QString &name, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_pageFile(PathInsideFolder(Services::folders().data(), pageFileName(name)))
{
    setObjectName(QStringLiteral("LivePreviewWindow"));
    setWindowTitle(QStringLiteral("预览效果"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1040, 720);

    QStringList widths;
    for (const WidthChoice &choice : widthChoices)
        widths.append(QString::fromUtf8(choice.text));
    m_width = form::combo("预览宽度选择框", widths);
    m_boxMissing = form::label(QString(), "预览组件提示标签");
    m_boxMissing->setWordWrap(true);
    m_boxMissing->hide();
    m_openInBrowser = form::button("浏览器预览按钮", QStringLiteral("在浏览器中打开"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form::row(
        {form::label(QStringLiteral("页面宽度"), "预览宽度标签"), m_width, form::Item::stretch(), m_openInBrowser}));
    layout->addWidget(m_boxMissing);
    layout->addStretch();
    ApplySkin(this);

    connect(m_width, &QComboBox::currentIndexChanged, this, &LivePreviewWindow::fitWidth);
    connect(m_width, &QComboBox::currentIndexChanged, this, &LivePreviewWindow::reload);
    connect(m_openInBrowser, &QPushButton::clicked, this, [this] { Services::browser().open(m_pageFile); });
}

LivePreviewWindow::~LivePreviewWindow()
{
    // A folder of that name is not ours to remove.
    if (QFileInfo(m_pageFile).isFile())
        QFile::remove(m_pageFile);
}

PreviewWidth LivePreviewWindow::width() const
{
    const int index = m_width->currentIndex();
    return index >= 0 && index < int(std::size(widthChoices)) ? widthChoices[index].width : PreviewWidth::Taobao950;
}

void LivePreviewWindow::showCode(const QString &code)
{
    m_code = code;
    reload();
}

void LivePreviewWindow::fitWidth()
{
    // A full-width page is judged whole: the window grows to show all 1920 pixels where the screen has room.
    if (!isScreenWide(width()) || !screen())
        return;
    const QMargins margins = layout()->contentsMargins();
    const int wanted = PixelsOf(PreviewWidth::FullScreen1920) + margins.left() + margins.right() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const QRect room = screen()->availableGeometry();
    if (QWidget::width() >= wanted || QWidget::width() >= room.width())
        return;
    resize(std::min(wanted, room.width()), QWidget::height());
    if (frameGeometry().right() > room.right())
        move(std::max(room.left(), room.right() - frameGeometry().width()), y());
}

void LivePreviewWindow::reload()
{
    if (!WriteWholeFile(m_pageFile, EncodeGbk(PreviewPage(m_code, width())))) {
        // Showing the old file would show other code than the user generated.
        Services::messages().show({QStringLiteral("预览文件写入失败，请检查磁盘后重试！"), QStringLiteral("提示！"),
                                   MessageIcon::Exclamation});
        return;
    }
    if (!m_boxAsked) {
        m_boxAsked = true;
        BrowserBoxes::WhenAllowed(this, [this] { createBox(); });
        return;
    }
    if (m_box)
        BrowserBoxes::Navigate(m_box, QUrl::fromLocalFile(m_pageFile));
}

void LivePreviewWindow::createBox()
{
    m_box = BrowserBoxes::Create(this, QStringLiteral("预览浏览框"));
    if (!m_box) {
        // Without the web engine the default browser still shows the page.
        m_boxMissing->setText(QStringLiteral("无法加载网页预览组件，请点击“在浏览器中打开”查看效果。"));
        m_boxMissing->show();
        return;
    }
    // The page is ours and runs only our scripts; the pictures in the code are the seller's, mostly on the
    // marketplace's servers.
    BrowserBoxes::AllowRemotePictures(m_box);
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    // In the stretch's place.
    delete layout->takeAt(layout->count() - 1);
    layout->addWidget(m_box, 1);
    BrowserBoxes::Navigate(m_box, QUrl::fromLocalFile(m_pageFile));
}

}  // namespace kelvane
