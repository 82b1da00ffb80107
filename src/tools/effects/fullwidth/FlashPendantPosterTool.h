#pragma once

#include "FlashPendantCode.h"
#include "FullWidthRows.h"
#include "toolkit/ToolWindow.h"

#include <array>

class QPushButton;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace kelvane {

class TemplateRun;

// A linked full-width poster with an animated pendant effect (snow, ingots, petals, fireworks…) over it.
class FlashPendantPosterTool final : public ToolWindow {
    Q_OBJECT

public:
    FlashPendantPosterTool();

private:
    int chosenEffect() const;
    void generate();

    fullwidth::FullWidthRows m_size;
    QLineEdit *m_poster;
    QLineEdit *m_link;
    std::array<QRadioButton *, flash_pendant::Effects> m_effects{};
    QCheckBox *m_carousel;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
