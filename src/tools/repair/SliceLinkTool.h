#pragma once

#include "toolkit/ToolWindow.h"

class QLabel;
class QPlainTextEdit;

namespace kelvane {

// Wraps every image of sliced code into a link the user then points at a page.
class SliceLinkTool final : public ToolWindow {
    Q_OBJECT

public:
    SliceLinkTool();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run();

    QPlainTextEdit *m_code;
    QLabel *m_hoverHint;
};

}  // namespace kelvane
