/*
 * Builds a window whose code box is run through RenameImageMaps on a click. The result goes to
 * RewriteInBox with the repair's own message, so the note about usemaps without a map reaches the
 * user. A double click on the box empties it, as the clear button does.
 */
#include "MapHotspotRepairTool.h"

#include "ImageMaps.h"
#include "toolkit/CodeRewrite.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

namespace kelvane {

MapHotspotRepairTool::MapHotspotRepairTool()
    : ToolWindow(QStringLiteral("一键修复MAP热点工具（各大平台通用）"), {449, 330})
{
    // image_maps::HotspotBox names the box both here and in RenameImageMaps' refusals for empty
    // input and for nothing to repair.
    m_code = form::codeBox(image_maps::HotspotBox);
    auto *run = form::button("一键修复热点按钮", QStringLiteral("一键修复热点"));
    auto *clear = form::button("清空热点按钮", QStringLiteral("清空代码"));
    // Two lines, broken after the comma: beside the buttons one line has no room.
    auto *notes = form::notes(QStringLiteral("使用说明"),
                              {QStringLiteral("本工具可有效解决热点失效、"), QStringLiteral("MAP冲突等问题！")});
    notes->setObjectName(QStringLiteral("分组框6"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("热点代码内容放这里↓"), "标签"));
    layout->addWidget(m_code, 1);
    layout->addLayout(form::row({notes, form::column({run, clear})}));

    DoubleClickClears(m_code);
    m_rewrite = new CodeRewriteRun(
        this, run, m_code, [this](const Generation &result, const Message &success) { present(result, success); });
    connect(run, &QPushButton::clicked, this, &MapHotspotRepairTool::run);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_code}); });
    setFirstFocus(m_code);
}

void MapHotspotRepairTool::run()
{
    // The names are drawn from a generator of the run's own, seeded here: the rewrite may run on another thread.
    m_rewrite->start({m_code},
                     [seed = ProgramRandom().uniform(0, std::numeric_limits<int>::max())](const QStringList &codes) {
                         SeededRandom random{static_cast<std::uint32_t>(seed)};
                         const image_maps::MapRepair repair = image_maps::RenameImageMaps(codes.at(0), random);
                         // The message is not fixed: it is the repair's own, and it carries the
                         // list of unmatched usemaps when there are any.
                         return RewriteInBox(repair.result, repair.message);
                     });
}

}  // namespace kelvane
