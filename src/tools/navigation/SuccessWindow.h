#pragma once

#include "core/ShopEdition.h"
#include "toolkit/ToolWindow.h"

#include <functional>

namespace kelvane {

// The two results of the drop-down navigation, one copy button each. It reads the results and the edition
// when a button is pressed, stays open after a copy, and leaves the main window alone when it closes.
class SuccessWindow final : public ToolWindow {
    Q_OBJECT

public:
    struct Source {
        std::function<QString()> signAndBar;
        std::function<QString()> dropdown;
        std::function<ShopEdition()> edition;
    };

    // A modal window of owner's, gone with it.
    SuccessWindow(QWidget *owner, Source source);

private:
    void copySignAndBar();
    void copyDropdown();

    Source m_source;
};

}  // namespace kelvane
