#pragma once

#include "toolkit/ToolWindow.h"

class QPlainTextEdit;

namespace kelvane {

class CodeRewriteRun;

// Gives every image-map hotspot a style that suppresses the focus outline the browser draws on click.
class HotspotBorderRemover final : public ToolWindow {
    Q_OBJECT

public:
    HotspotBorderRemover();

private:
    void run();

    CodeRewriteRun *m_rewrite;
    QPlainTextEdit *m_content;
};

}  // namespace kelvane
