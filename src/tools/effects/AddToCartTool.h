#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace kelvane {

// Add-to-cart buttons: one picture button for one item, or every link of a long page made an add-to-cart
// link.
class AddToCartTool final : public ToolWindow {
    Q_OBJECT

public:
    AddToCartTool();

private:
    void generateSingle();
    void generateBatch();

    QLineEdit *m_itemLink;
    QLineEdit *m_picture;
    QPlainTextEdit *m_batch;
    TemplateField m_template;
};

}  // namespace kelvane
