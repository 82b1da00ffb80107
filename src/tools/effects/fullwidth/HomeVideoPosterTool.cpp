#include "HomeVideoPosterTool.h"

#include "HomeVideoCode.h"
#include "core/Settings.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/PairGrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace kelvane {
namespace {

const Message videoCopied{QStringLiteral("生成并复制成功！快CTRL+V粘贴到店铺吧！")};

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

}  // namespace

HomeVideoPosterTool::HomeVideoPosterTool()
    : ToolWindow(QStringLiteral("首页视频海报"), {501, 230})
    , m_inputs(home_video::Inputs)
    , m_template(home_video::Template(ProgramSettings().text(setting::FlashPlayerDownloadUrl)))
{
    // The six sizes two by two, then the two addresses across the window; captions, boxes and units each in a
    // column of their own, so the boxes line up and no unit runs into the next caption.
    QGridLayout *grid = form::pairGrid();
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(4);
    // A gap between the two halves.
    grid->setColumnMinimumWidth(form::ColumnsPerPair - 1, 24);
    for (int i = 0; i < 6; ++i)
        m_inputs.place(grid, i / 2, i % 2, i);
    m_inputs.placeWide(grid, 3, 6);
    m_inputs.placeWide(grid, 4, 7);
    new ClickEmpties(m_inputs.line(home_video::VideoBox));
    auto *generate = form::button("生成视频代码按钮2", QStringLiteral("点击生成并复制"));
    auto *clear = form::button("清除视频代码按钮1", QStringLiteral("清空代码"));
    auto *upload = form::button("点击上传视频按钮2", QStringLiteral("点击上传视频"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    // The note above the buttons, which fill the row with the preview button.
    layout->addWidget(form::label(QStringLiteral("支持天猫淘宝首页海报视频！")));
    layout->addLayout(form::row({form::Item::stretch(), upload, generate, clear}));

    connect(generate, &QPushButton::clicked, this,
            [this] { present(home_video::Generate(m_template, m_inputs.values()), videoCopied); });
    connect(clear, &QPushButton::clicked, this, [this] { m_inputs.clear(); });
    connect(upload, &QPushButton::clicked, this, [] { OpenAddress(ProgramSettings().text(setting::VideoUploadSite)); });
    setFirstFocus(m_inputs.first());
}

}  // namespace kelvane
