#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

#include <array>

class QLineEdit;

namespace kelvane {

// The seller's own movie placed on a full-width poster of the shop's home page.
class HomeVideoPosterTool final : public ToolWindow {
    Q_OBJECT

public:
    HomeVideoPosterTool();

private:
    void generate();

    std::array<QLineEdit *, 8> m_boxes{};
    TemplateField m_template;
};

}  // namespace kelvane
