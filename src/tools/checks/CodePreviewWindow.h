#pragma once

#include "toolkit/ToolWindow.h"

class QLabel;
class QPlainTextEdit;

namespace kelvane {

// Shows any code inside a shop page in the default browser, before the user pastes it into the shop, as the
// shop would keep it; lists what the shop would strip or refuse, by line.
class CodePreviewWindow final : public ToolWindow {
    Q_OBJECT

public:
    CodePreviewWindow();
    ~CodePreviewWindow() override;

private:
    void preview();

    QPlainTextEdit *m_code;
    QLabel *m_findings;
};

}  // namespace kelvane
