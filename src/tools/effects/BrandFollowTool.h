#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;

namespace kelvane {

class BalloonTip;

// A follow button for a Tmall brand, found from one of the brand's item pages.
class BrandFollowTool final : public ToolWindow {
    Q_OBJECT

public:
    BrandFollowTool();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void generate();

    QLineEdit *m_itemLink;
    QLineEdit *m_picture;
    QLineEdit *m_brandId;
    BalloonTip *m_tip;
    QString m_itemHost;
    TemplateField m_template;
};

}  // namespace kelvane
