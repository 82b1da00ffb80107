#pragma once

#include <QString>

class QLineEdit;
class QPushButton;

namespace kelvane::downloads {

// The target-folder box of a download tool (`保存路径编辑框`, free text, filled with the user's desktop folder)
// and its "选择目录" button, whose folder picker replaces the box's text, also with the empty text when the user
// cancels. The widgets go into the tool's layout, which owns them.
class DownloadFolder {
public:
    DownloadFolder(const char *pickButtonName, const QString &pickerTitle);
    DownloadFolder(const DownloadFolder &) = delete;
    DownloadFolder &operator=(const DownloadFolder &) = delete;

    QLineEdit *box() const { return m_box; }
    QPushButton *pickButton() const { return m_pickButton; }

    // The folder picker, exactly as from the button.
    void pick();
    // An empty box is reported ("目录不能为空，请点击选择目录") and the picker opens; a folder that does not
    // exist is reported and focused. False then.
    bool checkNamed();

private:
    QLineEdit *m_box;
    QPushButton *m_pickButton;
    QString m_pickerTitle;
};

}  // namespace kelvane::downloads
