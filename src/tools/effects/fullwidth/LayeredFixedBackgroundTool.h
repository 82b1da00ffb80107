#pragma once

#include "LayeredBackgroundCode.h"
#include "toolkit/ToolWindow.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace kelvane {

// One to four full-width screens stacked down the page, each over a background that stays put as the page
// scrolls, so that scrolling reveals one background after the other.
class LayeredFixedBackgroundTool final : public ToolWindow {
    Q_OBJECT

public:
    LayeredFixedBackgroundTool();

private:
    struct ScreenBoxes {
        QLineEdit *width;
        QLineEdit *height;
        QLineEdit *background;
        QPlainTextEdit *content;
    };

    QWidget *screenGroup(int screen);
    int screenCount() const;
    void clear();
    void generate();

    QComboBox *m_edition;
    std::array<QRadioButton *, layered_background::MaxScreens> m_counts{};
    std::array<ScreenBoxes, layered_background::MaxScreens> m_screens{};
    std::array<TemplateField, layered_background::MaxScreens> m_templates;
};

}  // namespace kelvane
