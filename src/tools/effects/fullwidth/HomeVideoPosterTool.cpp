#include "HomeVideoPosterTool.h"

#include "HomeVideoCode.h"
#include "core/Settings.h"
#include "core/SuccessMessages.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace kelvane {
namespace {

using namespace home_video;

// A click into the video box empties it, so that a new address can be pasted at once.
class ClickEmpties final : public QObject {
public:
    explicit ClickEmpties(QLineEdit *box)
        : QObject(box)
        , m_box(box)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_box->clear();
        return false;
    }

private:
    QLineEdit *m_box;
};

struct Box {
    const char *name;
    const char *caption;
    bool pixels;
};

const Box boxes[] = {
    {PosterWidthBox, "海报宽度", true}, {PosterHeightBox, "海报高度", true}, {VideoWidthBox, "视频宽度", true},
    {VideoHeightBox, "视频高度", true}, {TopBox, "视频距离海报顶部", true},  {LeftBox, "视频距离海报左边", true},
    {PosterBox, "海报地址", false},     {VideoBox, "视频地址", false},
};

}  // namespace

HomeVideoPosterTool::HomeVideoPosterTool()
    : ToolWindow(QStringLiteral("首页视频海报"), {501, 230})
    , m_template(home_video::Template(ProgramSettings().text(setting::FlashPlayerDownloadUrl)))
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = form::edit(boxes[i].name);
        QLayout *field = boxes[i].pixels
                             ? static_cast<QLayout *>(form::row({m_boxes[i], form::label(QStringLiteral("px"))}))
                             : form::row({m_boxes[i]});
        const int row = boxes[i].pixels ? int(i) / 2 : int(i) - 3;
        const int column = boxes[i].pixels ? int(i) % 2 * 2 : 0;
        grid->addWidget(form::label(QString::fromUtf8(boxes[i].caption)), row, column);
        if (boxes[i].pixels)
            grid->addLayout(field, row, column + 1);
        else
            grid->addLayout(field, row, 1, 1, 3);
    }
    new ClickEmpties(m_boxes[7]);
    auto *generate = form::button("生成视频代码按钮2", QStringLiteral("点击生成并复制"));
    auto *clear = form::button("清除视频代码按钮1", QStringLiteral("清空代码"));
    auto *upload = form::button("点击上传视频按钮2", QStringLiteral("点击上传视频"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(form::row(
        {form::label(QStringLiteral("支持天猫淘宝首页海报视频！")), form::Item::stretch(), upload, generate, clear}));

    connect(generate, &QPushButton::clicked, this, &HomeVideoPosterTool::generate);
    connect(clear, &QPushButton::clicked, this,
            [this] { ClearInputs(QList<QWidget *>(m_boxes.begin(), m_boxes.end())); });
    connect(upload, &QPushButton::clicked, this, [] { OpenAddress(ProgramSettings().text(setting::VideoUploadSite)); });
    setFirstFocus(m_boxes[0]);
}

void HomeVideoPosterTool::generate()
{
    const VideoInputs inputs{m_boxes[0]->text(), m_boxes[1]->text(), m_boxes[2]->text(), m_boxes[3]->text(),
                             m_boxes[4]->text(), m_boxes[5]->text(), m_boxes[6]->text(), m_boxes[7]->text()};
    present(home_video::Generate(m_template, inputs), success::GeneratedPasteIntoShop);
}

}  // namespace kelvane
