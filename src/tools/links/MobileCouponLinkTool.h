#pragma once

#include "toolkit/ToolWindow.h"

class QLineEdit;

namespace kelvane {

// A desktop coupon link rewritten into the mobile shop's coupon link, in its own box and on the clipboard.
class MobileCouponLinkTool final : public ToolWindow {
    Q_OBJECT

public:
    MobileCouponLinkTool();

private:
    void convert();

    QLineEdit *m_link;
};

}  // namespace kelvane
