#include "MapHotspotRepairTool.h"

#include "SliceRepairs.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvane {

MapHotspotRepairTool::MapHotspotRepairTool()
    : ToolWindow(QStringLiteral("一键修复MAP热点工具（各大平台通用）"), {449, 330})
{
    m_code = form::codeBox(slice_repairs::HotspotBox);
    auto *run = form::button("一键修复热点按钮", QStringLiteral("一键修复热点"));
    auto *clear = form::button("清空热点按钮", QStringLiteral("清空代码"));
    auto *notes =
        form::notes(QStringLiteral("使用说明"), {QStringLiteral("本工具可有效解决热点失效、MAP冲突等问题！")});
    notes->setObjectName(QStringLiteral("分组框6"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("热点代码内容放这里↓"), "标签"));
    layout->addWidget(m_code, 1);
    layout->addLayout(form::row({notes, form::column({run, clear})}));

    DoubleClickClears(m_code);
    connect(run, &QPushButton::clicked, this, &MapHotspotRepairTool::run);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_code}); });
    setFirstFocus(m_code);
}

void MapHotspotRepairTool::run()
{
    const Generation renamed = slice_repairs::RenameImageMaps(m_code->toPlainText(), ProgramRandom());
    if (renamed.succeeded())
        SetInputText(m_code, renamed.code());
    present(renamed, slice_repairs::HotspotsRepaired);
}

}  // namespace kelvane
