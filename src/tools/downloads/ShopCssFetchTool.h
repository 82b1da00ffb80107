#pragma once

#include "toolkit/ToolWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kelvane {

// A shop's decoration style sheet, stripped of its page-scope selectors, with the shop's edition and design.
class ShopCssFetchTool final : public ToolWindow {
    Q_OBJECT

public:
    ShopCssFetchTool();

private:
    void fetch();
    // The edition, design and CSS of the shop shown last, gone.
    void clearResults();

    QLineEdit *m_address;
    QPlainTextEdit *m_css;
    QLabel *m_edition;
    QLabel *m_designCaption;
    QLabel *m_design;
};

}  // namespace kelvane
