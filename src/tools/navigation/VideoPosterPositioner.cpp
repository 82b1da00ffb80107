/*
 * Keeps a draggable player picture on a poster canvas in step with the edit boxes both ways.
 * Typing a size or place resizes or moves the picture, and releasing a drag writes its place back.
 * A change of poster address fetches the picture; when it loads, the canvas shows it and the
 * poster size boxes are filled. The autoplay switch and style list rewrite the player address
 * through the video_poster helpers. Generation snapshots the boxes into video_poster::Inputs for
 * TemplateRun once no picture is loading.
 */
#include "VideoPosterPositioner.h"

#include "VideoPosterCode.h"
#include "core/Settings.h"
#include "platform/Services.h"
#include "toolkit/Conventions.h"
#include "toolkit/DraggablePicture.h"
#include "toolkit/Form.h"
#include "toolkit/PictureFetch.h"
#include "toolkit/PixelFields.h"
#include "toolkit/PosterCanvas.h"
#include "toolkit/TemplateRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane {
namespace {

const Message copied{QStringLiteral("生成并复制成功！")};

QHBoxLayout *captioned(const QString &caption, QWidget *box, const QString &unit = {})
{
    QHBoxLayout *row = form::row({form::label(caption), box});
    if (!unit.isEmpty())
        row->addWidget(form::label(unit));
    return row;
}

}  // namespace

VideoPosterPositioner::VideoPosterPositioner()
    : ToolWindow(QStringLiteral("海报视频定位器"), {1000, 629})
{
    const Settings &settings = ProgramSettings();
    m_view = new PosterCanvas("海报画板");
    // This rectangle lasts only to the end of the constructor, where the boxes' values replace it.
    m_player = m_view->addPicture("视频图片框", QStringLiteral("视频"), QRect(272, 96, 300, 248));
    m_player->setToolTip(QStringLiteral("拖动我试试看！"));

    m_posterWidth = form::edit("定位海报宽度编辑框", QStringLiteral("1920"));
    m_posterHeight = form::edit("定位海报高度编辑框", QStringLiteral("500"));
    m_posterAddress = form::edit("海报地址编辑框", settings.text(setting::VideoPosterSamplePoster));
    m_videoWidth = form::edit("定位视频宽度编辑框", QStringLiteral("350"));
    m_videoHeight = form::edit("定位视频高度编辑框", QStringLiteral("300"));
    m_videoLeft = form::edit("视频距离海报左边编辑框", QStringLiteral("460"));
    m_videoTop = form::edit("视频距离海报顶边编辑框", QStringLiteral("50"));
    m_videoAddress = form::edit("视频地址编辑框", settings.text(setting::VideoPosterSamplePlayer));
    m_autoplay = form::check("自动播放视频选择框", QStringLiteral("自动播放"));
    m_style =
        form::combo("视频样式组合框", {QStringLiteral("样式一"), QStringLiteral("样式二"), QStringLiteral("样式三")});
    auto *preview = form::button("预览视频按钮", QStringLiteral("预览视频"));
    auto *upload = form::button("上传视频按钮", QStringLiteral("上传视频"));
    auto *generate = form::button("点击生成定位视频海报按钮", QStringLiteral("点击生成并复制"));
    m_generate = generate;
    m_templates = new TemplateRun(this);
    // The two place boxes get a tip about the adjuster; all four player boxes step with the keys.
    for (QLineEdit *box : {m_videoLeft, m_videoTop}) {
        box->setToolTip(QStringLiteral("调节器可微调位置！"));
        StepWithKeys(box);
    }
    StepWithKeys(m_videoWidth);
    StepWithKeys(m_videoHeight);
    for (QLineEdit *box :
         {m_posterAddress, m_videoAddress, m_videoWidth, m_videoHeight, m_videoLeft, m_videoTop, m_posterWidth})
        SelectOnClick(box);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(4);
    // Room between a unit and the next caption.
    grid->setHorizontalSpacing(12);
    grid->addLayout(captioned(QStringLiteral("海报宽度"), m_posterWidth, QStringLiteral("px")), 0, 0);
    grid->addLayout(captioned(QStringLiteral("海报高度"), m_posterHeight, QStringLiteral("px")), 0, 1);
    grid->addLayout(captioned(QStringLiteral("海报图片地址"), m_posterAddress), 0, 2, 1, 3);
    grid->addLayout(captioned(QStringLiteral("视频宽度"), m_videoWidth, QStringLiteral("px")), 1, 0);
    grid->addLayout(captioned(QStringLiteral("视频高度"), m_videoHeight, QStringLiteral("px")), 1, 1);
    grid->addLayout(captioned(QStringLiteral("视频地址"), m_videoAddress), 1, 2, 1, 3);
    grid->addLayout(captioned(QStringLiteral("距离左边"), m_videoLeft), 2, 0);
    grid->addLayout(captioned(QStringLiteral("顶边"), m_videoTop), 2, 1);
    grid->addLayout(form::row({m_autoplay, m_style, form::Item::stretch(), preview, upload, generate}), 2, 2, 1, 3);
    grid->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addLayout(grid);
    layout->addStretch();

    // The same folder serves as m_pictures, whose loading() state generate checks.
    auto *folder = new WindowPictureFolder(this);
    m_pictures = folder;
    m_poster = new PictureFetch(this, folder, QStringLiteral("定位视频海报.jpg"));
    connect(m_poster, &PictureFetch::loaded, this, &VideoPosterPositioner::posterLoaded);
    connect(m_poster, &PictureFetch::failed, this, [this] { m_view->setPosterFailed(true); });
    // Each edit of the address asks for the new picture. The first load is started by hand at the
    // end, since the starting text was set before this connection existed.
    connect(m_posterAddress, &QLineEdit::textChanged, m_poster, &PictureFetch::request);

    // A negative width or height is clamped to 0 rather than passed to resize.
    connect(m_videoWidth, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_player->resize(std::max(0, Pixels(text)), m_player->height()); });
    connect(m_videoHeight, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_player->resize(m_player->width(), std::max(0, Pixels(text))); });
    // Left falls back to 100 and top to 50 when the typed place is before the edge.
    connect(m_videoLeft, &QLineEdit::textChanged, this, [this] { placeChanged(m_videoLeft, true, 100); });
    connect(m_videoTop, &QLineEdit::textChanged, this, [this] { placeChanged(m_videoTop, false, 50); });
    // Writing the boxes fires their handlers, which move the picture to the place it was dropped
    // on.
    connect(m_player, &DraggablePicture::released, this, [this](QPoint place) {
        WriteNumber(m_videoTop, place.y());
        WriteNumber(m_videoLeft, place.x());
    });

    // clicked and activated fire on the seller's action, not on setChecked or setCurrentIndex, so
    // only a click or a pick rewrites the address.
    connect(m_autoplay, &QCheckBox::clicked, this,
            [this](bool on) { m_videoAddress->setText(video_poster::WithAutoplay(m_videoAddress->text(), on)); });
    connect(m_style, &QComboBox::activated, this,
            [this](int style) { m_videoAddress->setText(video_poster::WithStyle(m_videoAddress->text(), style)); });
    connect(preview, &QPushButton::clicked, this, [this] { Services::browser().open(m_videoAddress->text()); });
    connect(upload, &QPushButton::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::VideoUploadPageUrl)); });
    connect(generate, &QPushButton::clicked, this, &VideoPosterPositioner::generate);

    // The player stands where its boxes say; the poster comes in the background and measures itself.
    m_player->setGeometry(Pixels(m_videoLeft->text()), Pixels(m_videoTop->text()),
                          std::max(0, Pixels(m_videoWidth->text())), std::max(0, Pixels(m_videoHeight->text())));
    m_poster->load(m_posterAddress->text());
    setFirstFocus(m_posterWidth);
}

void VideoPosterPositioner::posterLoaded(const QImage &poster)
{
    m_view->showPoster(poster);
    // The boxes take the picture's real size, so a typed poster size is overwritten whenever a new
    // poster loads.
    WriteNumber(m_posterWidth, poster.width());
    WriteNumber(m_posterHeight, poster.height());
}

// The picture moves on one axis first, even to a place before the edge. The reset then fires
// textChanged again, and this runs once more with the fallback value. So clearing the left box
// leaves it at 100, with the picture moved there.
void VideoPosterPositioner::placeChanged(QLineEdit *box, bool across, int resetTo)
{
    const int number = Pixels(box->text());
    m_player->move(across ? number : m_player->x(), across ? m_player->y() : number);
    if (!video_poster::BeforePosterEdge(box->text()))
        return;
    Services::messages().show(Message{QStringLiteral("视频不能超过海报范围哦！")});
    box->setText(QString::number(resetTo));
    box->setFocus(Qt::OtherFocusReason);
}

void VideoPosterPositioner::generate()
{
    // The size boxes follow the poster only once it has loaded.
    if (m_pictures->loading()) {
        showFailure(PictureStillLoading());
        return;
    }
    // The aggregate order must match the member order of video_poster::Inputs, since each text
    // fills the member in its position.
    const video_poster::Inputs inputs{m_posterWidth->text(), m_posterHeight->text(), m_posterAddress->text(),
                                      m_videoWidth->text(),  m_videoHeight->text(),  m_videoAddress->text(),
                                      m_videoLeft->text(),   m_videoTop->text()};
    // The lambda captures its own copy of the inputs, so later edits do not change a generation in
    // progress.
    m_templates->generate(
        m_generate, [inputs](const TemplateFetcher &fetch) { return video_poster::Generate(inputs, fetch); }, copied);
}

}  // namespace kelvane
