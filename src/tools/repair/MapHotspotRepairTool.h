#pragma once

#include "toolkit/ToolWindow.h"

class QPlainTextEdit;

namespace kelvane {

class CodeRewriteRun;

// Renames the image maps of pasted code so that maps of several modules on one page no longer clash.
class MapHotspotRepairTool final : public ToolWindow {
    Q_OBJECT

public:
    MapHotspotRepairTool();

private:
    void run();

    CodeRewriteRun *m_rewrite;
    QPlainTextEdit *m_code;
};

}  // namespace kelvane
