#pragma once

#include "toolkit/ToolWindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace kelvane {

class CodeRewriteRun;

// Wraps an item description into a block of fixed width and height with its paragraphs turned into
// divisions, so that the description shows no gaps between its parts.
class DescriptionGapRemover final : public ToolWindow {
    Q_OBJECT

public:
    DescriptionGapRemover();

private:
    void run();

    CodeRewriteRun *m_rewrite;
    QLineEdit *m_height;
    QPlainTextEdit *m_content;
    QString m_template;
};

}  // namespace kelvane
