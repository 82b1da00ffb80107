/*
 * Builds a two-box window that swaps the picture addresses of pasted slice code for those of
 * pasted picture-space code. The run button hands both box texts to a CodeRewriteRun, which runs
 * slice_repairs::SwapSliceImages on them and passes the outcome to present(). The picture-space
 * box is the box the run is given for the result. The clear button empties both boxes.
 */
#include "SliceImageSwapTool.h"

#include "SliceRepairs.h"
#include "core/Settings.h"
#include "toolkit/CodeRewrite.h"
#include "toolkit/FlashingLinkLabel.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {

SliceImageSwapTool::SliceImageSwapTool()
    : ToolWindow(QStringLiteral("切片一键换图"), {495, 508})
{
    m_sliceCode = form::codeBox(slice_repairs::SwapSliceBox);
    m_pictureSpaceCode = form::codeBox(slice_repairs::SwapPictureSpaceBox);
    auto *run = form::button("点击一键换图按钮", QStringLiteral("点击一键替换并复制"));
    auto *clear = form::button("清空多一键换图代按钮", QStringLiteral("清空代码"));
    auto *help =
        new FlashingLinkLabel(QStringLiteral("查看使用教程"), ProgramSettings().text(setting::SliceImageSwapHelpUrl));
    help->setObjectName(QStringLiteral("一键换图超级链接框1"));
    auto *notes = form::notes(QStringLiteral("使用说明"), {QStringLiteral("天猫淘宝京东均可使用此功能！")});
    notes->setObjectName(QStringLiteral("分组框4"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("切片内容放这里↓（HTML代码）"), "滚动内容1"));
    // Both code boxes take stretch factor 1, so they share any extra window height evenly.
    layout->addWidget(m_sliceCode, 1);
    layout->addWidget(form::label(QStringLiteral("图片空间代码内容放这里↓（HTML代码）"), "滚动内容2"));
    layout->addWidget(m_pictureSpaceCode, 1);
    layout->addLayout(form::row({notes, form::column({run, clear, help})}));

    m_rewrite =
        new CodeRewriteRun(this, run, m_pictureSpaceCode,
                           [this](const Generation &result, const Message &success) { present(result, success); });
    connect(run, &QPushButton::clicked, this, &SliceImageSwapTool::run);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_sliceCode, m_pictureSpaceCode}); });
    setFirstFocus(m_sliceCode);
}

void SliceImageSwapTool::run()
{
    // The list order fixes the argument order: codes.at(0) is the slice code and codes.at(1) the
    // picture-space code. The message the swap returns replaces a fixed success text. When the two
    // address lists differ in length, that message also counts how many addresses were swapped.
    m_rewrite->start({m_sliceCode, m_pictureSpaceCode}, [](const QStringList &codes) {
        const slice_repairs::Swap swap = slice_repairs::SwapSliceImages(codes.at(0), codes.at(1));
        return RewriteInBox(swap.result, swap.message);
    });
}

}  // namespace kelvane
