/*
 * Builds a window whose code box is run through RepairImageUrls on a click, through a
 * CodeRewriteRun. The result is handed to RewriteInBox with the repaired message. A hint label is
 * attached to the box.
 */
#include "ImageUrlRepairTool.h"

#include "SliceRepairs.h"
#include "toolkit/CodeRewrite.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {

ImageUrlRepairTool::ImageUrlRepairTool()
    : ToolWindow(QStringLiteral("修复图片地址(天猫淘宝京东通用)"), {478, 266})
{
    // The box is named after slice_repairs::ImageUrlBox, so a failed check from RepairImageUrls
    // points at this box.
    m_code = form::codeBox(slice_repairs::ImageUrlBox);
    auto *run = form::button("修复图片地址按钮1", QStringLiteral("点击修复图片地址"));
    auto *clear = form::button("清空修复图片地址按钮", QStringLiteral("清空代码"));
    auto *notes = form::notes(QStringLiteral("使用说明"), {QStringLiteral("装修图片DW不显示？用本工具修复地址哦！")});
    notes->setObjectName(QStringLiteral("分组框3"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_code, 1);
    layout->addLayout(form::row({notes, form::column({run, clear})}));
    m_hint = AttachHintLabel(m_code, "代码内容放这里透明标签", QStringLiteral("请输入代码内容"), true);

    m_rewrite = new CodeRewriteRun(
        this, run, m_code, [this](const Generation &result, const Message &success) { present(result, success); });
    connect(run, &QPushButton::clicked, this, &ImageUrlRepairTool::run);
    // Clearing empties the box and also hides the hint label attached to it.
    connect(clear, &QPushButton::clicked, this, [this] {
        ClearInputs({m_code});
        m_hint->hide();
    });
    setFirstFocus(m_code);
}

void ImageUrlRepairTool::run()
{
    // Only the box's text reaches the lambda, as the first entry of codes.
    m_rewrite->start({m_code}, [](const QStringList &codes) {
        return RewriteInBox(slice_repairs::RepairImageUrls(codes.at(0)), slice_repairs::ImageUrlsRepaired);
    });
}

}  // namespace kelvane
