#pragma once

#include "ImageTextScrollCode.h"
#include "toolkit/ToolWindow.h"

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace kelvane {

// A scrolling notice or picture strip: the seller's HTML or text in a marquee.
class ImageTextScrollTool final : public ToolWindow {
    Q_OBJECT

public:
    ImageTextScrollTool();

private:
    void generate();

    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_speed;
    QPlainTextEdit *m_content;
    std::array<QRadioButton *, 3> m_modes{};
    std::array<QRadioButton *, 4> m_directions{};
    TemplateField m_template;
};

}  // namespace kelvane
