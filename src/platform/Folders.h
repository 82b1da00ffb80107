#pragma once

#include <QString>

namespace kelvane {

// The folders a tool reads or writes, and the folder picker.
class Folders {
public:
    virtual ~Folders() = default;
    virtual QString desktop() const = 0;
    // The program's data folder (saved inputs, temporary pictures, the preview file); created on first use.
    // The program's own: ~/.local/share/kelvane (under XDG_DATA_HOME where that is set).
    virtual QString data() const = 0;
    // The folder the user chose, blanks trimmed; empty when the user cancelled.
    virtual QString pick(const QString &title) = 0;
};

// Moves the saved inputs that earlier versions kept in folder/kelvane up into folder, unless folder has its own.
void TakeOverEarlierData(const QString &folder);

class QtFolders final : public Folders {
public:
    QString desktop() const override;
    QString data() const override;
    QString pick(const QString &title) override;
};

}  // namespace kelvane
