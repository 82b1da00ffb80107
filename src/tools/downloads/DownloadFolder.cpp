#include "DownloadFolder.h"

#include "platform/Services.h"
#include "toolkit/Form.h"

#include <QLineEdit>
#include <QPushButton>

namespace kelvane::downloads {

DownloadFolder::DownloadFolder(const char *pickButtonName, const QString &pickerTitle)
    : m_box(form::edit("保存路径编辑框", Services::folders().desktop()))
    , m_pickButton(form::button(pickButtonName, QStringLiteral("选择目录")))
    , m_pickerTitle(pickerTitle)
{
    QObject::connect(m_pickButton, &QPushButton::clicked, m_box, [this] { pick(); });
}

void DownloadFolder::pick() { m_box->setText(Services::folders().pick(m_pickerTitle)); }

bool DownloadFolder::checkNamed()
{
    if (!m_box->text().isEmpty())
        return true;
    Services::messages().show({QStringLiteral("目录不能为空，请点击选择目录")});
    pick();
    return false;
}

}  // namespace kelvane::downloads
