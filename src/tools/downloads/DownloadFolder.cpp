/*
 * Wires a download tool's folder box to its pick button and checks the box before a run starts.
 * The widgets are created here and then owned by the tool's layout.
 */
#include "DownloadFolder.h"

#include "platform/Services.h"
#include "toolkit/Form.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace kelvane::downloads {

DownloadFolder::DownloadFolder(const char *pickButtonName, const QString &pickerTitle)
    : m_box(form::edit("保存路径编辑框", Services::folders().desktop()))
    , m_pickButton(form::button(pickButtonName, QStringLiteral("选择目录")))
    , m_pickerTitle(pickerTitle)
{
    // The box is the connection's context, so the connection ends with the box.
    QObject::connect(m_pickButton, &QPushButton::clicked, m_box, [this] { pick(); });
}

void DownloadFolder::pick() { m_box->setText(Services::folders().pick(m_pickerTitle)); }

bool DownloadFolder::checkNamed()
{
    // Only a truly empty text is caught here; a text of spaces goes on to the folder check.
    if (m_box->text().isEmpty()) {
        Services::messages().show({QStringLiteral("目录不能为空，请点击选择目录")});
        // The result is false even after a successful pick, so the user starts the run again.
        pick();
        return false;
    }
    // Checked before the run: otherwise every picture fails to be written while the run ends as a success.
    if (!QFileInfo(m_box->text()).isDir()) {
        Services::messages().show(
            {QStringLiteral("保存目录不存在，请重新选择目录！"), QStringLiteral("提示！"), MessageIcon::Exclamation});
        m_box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

}  // namespace kelvane::downloads
