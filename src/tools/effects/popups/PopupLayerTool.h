#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kelvane {

// A trigger picture that shows a block of the seller's HTML beside it while the pointer rests on it.
class PopupLayerTool final : public ToolWindow {
    Q_OBJECT

public:
    PopupLayerTool();

private:
    void generate();
    void clear();

    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_triggerPicture;
    QComboBox *m_direction;
    QLineEdit *m_offsetX;
    QLineEdit *m_offsetY;
    QLabel *m_offsetXLabel;
    QLabel *m_offsetYLabel;
    QPlainTextEdit *m_content;
    TemplateField m_template;
};

}  // namespace kelvane
