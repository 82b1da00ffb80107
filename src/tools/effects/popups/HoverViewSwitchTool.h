#pragma once

#include "core/Generation.h"
#include "toolkit/ToolWindow.h"

#include <QList>

class QPushButton;
class QComboBox;
class QLineEdit;

namespace kelvane {

class TemplateRun;

// Seven angle pictures of an item that turn as the pointer slides across the view (180 or 360 degrees).
class HoverViewSwitchTool final : public ToolWindow {
    Q_OBJECT

public:
    HoverViewSwitchTool();

private:
    void generate();

    QComboBox *m_widthList;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_link;
    QList<QLineEdit *> m_pictures;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
