#pragma once

#include "PackageLinks.h"
#include "toolkit/ToolWindow.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kelvane {

// A desktop package link turned into the mobile package page's link: the shop's package list, a combination
// view of an item's packages, or one package.
class MobilePackageLinkTool final : public ToolWindow {
    Q_OBJECT

public:
    MobilePackageLinkTool();

private:
    void followLink(const QString &link);
    std::optional<package_links::PackageForm> chosenForm() const;
    void convert();

    QLineEdit *m_link;
    QRadioButton *m_list;
    QRadioButton *m_combination;
    QRadioButton *m_single;
    QPushButton *m_convert;
    package_links::PackageHosts m_hosts;
};

}  // namespace kelvane
