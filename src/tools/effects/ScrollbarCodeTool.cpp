/*
 * Builds the scroll-box window from an InputForm made of scrollbar_code::Inputs: width and height
 * rows side by side, then the content box under a caption label of the window's own. Generate
 * passes all row values to scrollbar_code::Fill and the result to present. An event filter on the
 * content box's viewport rewrites the caption when the mouse enters or moves there; nothing sets
 * it back. The preview label opens an address read from the settings.
 */
#include "ScrollbarCodeTool.h"

#include "ScrollbarCode.h"
#include "core/Settings.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {
namespace {

// What the user reads once the code is on the clipboard.
const Message generated{QStringLiteral("生成成功！")};

}  // namespace

// m_content is taken from m_inputs, so m_inputs must stay declared first in the header.
ScrollbarCodeTool::ScrollbarCodeTool()
    : ToolWindow(QStringLiteral("滚动条代码生成（天猫淘宝通用）"), {415, 335})
    , m_inputs(scrollbar_code::Inputs)
    , m_content(m_inputs.code(scrollbar_code::ContentBox))
{
    m_contentCaption = form::label(QStringLiteral("代码内容放这里↓（各大平台通用）"), "标签");
    auto *generate = form::button("点击生成滚动条代码按钮", QStringLiteral("点击生成"));
    auto *preview = LinkLabel(QStringLiteral("查看预览效果"), "查看预览效果");

    auto *notes = new QVBoxLayout;
    notes->addWidget(form::label(QStringLiteral("横向纵向滚动条！支持任何页面！")));
    notes->addWidget(preview);

    auto *layout = new QVBoxLayout(this);
    // Rows 0 and 1 are width and height; row 2 is the content box, laid out separately below its
    // own caption.
    layout->addLayout(form::row({m_inputs.captioned(0), m_inputs.captioned(1)}));
    layout->addWidget(m_contentCaption);
    layout->addWidget(m_content, 1);
    layout->addLayout(form::row({form::group(QStringLiteral("使用说明"), notes), generate}));

    // The caption above the box changes while the mouse moves over it.
    m_content->viewport()->setMouseTracking(true);
    // A QPlainTextEdit receives its mouse events on the viewport, so the filter and the mouse
    // tracking go there; without tracking, MouseMove would only arrive while a button is held.
    m_content->viewport()->installEventFilter(this);

    connect(generate, &QPushButton::clicked, this,
            [this] { present(scrollbar_code::Fill(m_inputs.values()), generated); });
    connect(preview, &ClickableLabel::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::ScrollbarPreviewUrl)); });
}

bool ScrollbarCodeTool::eventFilter(QObject *watched, QEvent *event)
{
    // The caption change is a side effect only; every event still goes on to the base filter, so
    // none is swallowed.
    if (watched == m_content->viewport() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
        m_contentCaption->setText(QStringLiteral("代码内容放这里↓（双击清空）"));
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace kelvane
