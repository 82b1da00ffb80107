#pragma once

#include "core/Generation.h"
#include "toolkit/ToolWindow.h"

#include <QList>

class QPushButton;
class QLineEdit;

namespace kelvane {

class TemplateRun;

// Three items of a 990-pixel Tmall module, each popping up its QR code under the pointer.
class QrPopupModuleTool final : public ToolWindow {
    Q_OBJECT

public:
    QrPopupModuleTool();

private:
    void generate();

    QList<QLineEdit *> m_pictures;
    QList<QLineEdit *> m_links;
    QList<QLineEdit *> m_prices;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
