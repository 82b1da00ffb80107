#pragma once

#include "toolkit/ToolWindow.h"

class QPlainTextEdit;

namespace kelvane {

// Shows generated code inside a shop page in the default browser, before the user pastes it into the shop.
class CodePreviewWindow final : public ToolWindow {
    Q_OBJECT

public:
    CodePreviewWindow();
    ~CodePreviewWindow() override;

private:
    void preview();

    QPlainTextEdit *m_code;
};

}  // namespace kelvane
