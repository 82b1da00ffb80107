/*
 * A window that turns a desktop package link into a mobile package link of the form the user picks
 * with three radio buttons. While the link is typed, followLink asks ChoiceForLink which forms the
 * link allows, then enables and checks the buttons to match. On the button click, convert passes
 * the link, the checked form, the hosts and two page fetchers to ConvertPackageLink, and copies a
 * successful result to the clipboard. The hosts are read from the settings once, when the window
 * is built.
 */
#include "MobilePackageLinkTool.h"

#include "core/Settings.h"
#include "platform/Services.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kelvane {

using package_links::PackageForm;

MobilePackageLinkTool::MobilePackageLinkTool()
    : ToolWindow(QStringLiteral("淘宝天猫无线套餐链接转换（无线端）"), {428, 184})
    , m_hosts{ProgramSettings().text(setting::TmallPackageHost), ProgramSettings().text(setting::PackageSiteHost),
              ProgramSettings().text(setting::MobileH5Host)}
{
    withoutPreview();
    m_link = form::edit(package_links::LinkBox);
    m_list = form::radio("列表套餐单选框", QStringLiteral("列表套餐"));
    m_combination = form::radio("组合套餐单选框", QStringLiteral("组合形式"));
    m_single = form::radio("单独套餐单选框", QStringLiteral("单独套餐"));
    m_convert = form::button("转换无线套餐按钮", QStringLiteral("点击转换"));
    // The group makes the three buttons exclusive, so chosenForm finds at most one of them
    // checked.
    auto *forms = new QButtonGroup(this);
    for (QRadioButton *radio : {m_list, m_combination, m_single})
        forms->addButton(radio);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("PC端套餐链接放这里↓（天猫淘宝通用）"), "主图透明标签2"));
    layout->addWidget(m_link);
    layout->addLayout(form::row({m_list, m_combination, m_single, form::Item::stretch(), m_convert}));
    auto *usage = form::notes(QStringLiteral("使用说明"), {QStringLiteral("列表套餐不会显示天猫搭配宝的哦！")});
    usage->setObjectName(QStringLiteral("分组框6"));
    layout->addWidget(usage);

    setFirstFocus(m_link);
    SelectOnClick(m_link);
    connect(m_link, &QLineEdit::textChanged, this, &MobilePackageLinkTool::followLink);
    for (QRadioButton *radio : {m_list, m_combination, m_single}) {
        // Clicking a form while the link box is empty tells the user to enter the link first and
        // sends the focus back to the box.
        connect(radio, &QRadioButton::clicked, this, [this] {
            if (!m_link->text().isEmpty())
                return;
            Services::messages().show({QStringLiteral("请输入套餐链接，再进行选择哦！")});
            m_link->setFocus(Qt::OtherFocusReason);
        });
    }
    connect(m_convert, &QPushButton::clicked, this, &MobilePackageLinkTool::convert);
}

void MobilePackageLinkTool::followLink(const QString &link)
{
    // The buttons' current state goes in as the fallback, so a link of no known kind leaves their
    // enabling and checking as they are.
    const package_links::FormChoice choice = package_links::ChoiceForLink(
        link, m_hosts, {m_list->isEnabled(), m_combination->isEnabled(), m_single->isEnabled(), chosenForm()});
    m_list->setEnabled(choice.listEnabled);
    m_combination->setEnabled(choice.combinationEnabled);
    m_single->setEnabled(choice.singleEnabled);
    if (choice.checked == PackageForm::List)
        m_list->setChecked(true);
    else if (choice.checked == PackageForm::Combination)
        m_combination->setChecked(true);
    else if (choice.checked == PackageForm::Single)
        m_single->setChecked(true);
}

// Checked in the order List, Combination, Single. With none checked the result is empty, and
// ConvertPackageLink refuses it with its no-form message.
std::optional<PackageForm> MobilePackageLinkTool::chosenForm() const
{
    if (m_list->isChecked())
        return PackageForm::List;
    if (m_combination->isChecked())
        return PackageForm::Combination;
    if (m_single->isChecked())
        return PackageForm::Single;
    return std::nullopt;
}

void MobilePackageLinkTool::convert()
{
    // The first fetcher reads Tmall package and meal-detail pages, the second reads package-site
    // pages; ConvertPackageLink picks one by the link's kind.
    const package_links::PackagePages pages{[](const QString &url) { return Services::http().getText(url); },
                                            [](const QString &url) { return Services::http().getPage(url); }};
    const Generation link = package_links::ConvertPackageLink(LinkText(m_link), chosenForm(), m_hosts, pages);
    if (!link.succeeded()) {
        // A "转换成功！" still showing belongs to the attempt before: it must not stand beside this refusal.
        RestoreCaption(m_convert);
        showFailure(link.failure());
        return;
    }
    // The link box keeps the desktop link; the mobile link goes only to the clipboard, and the
    // button's caption reports the success.
    Services::clipboard().setText(link.code());
    ShowCaptionFor(m_convert, QStringLiteral("转换成功！"));
}

}  // namespace kelvane
