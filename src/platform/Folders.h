#pragma once

#include <QString>

namespace kelvane {

// The folders a tool reads or writes, and the folder picker.
class Folders {
public:
    virtual ~Folders() = default;
    virtual QString desktop() const = 0;
    // The program's data folder (saved inputs, temporary pictures, the preview file); created on first use.
    virtual QString data() const = 0;
    // The folder the user chose, blanks trimmed; empty when the user cancelled.
    virtual QString pick(const QString &title) = 0;
};

class QtFolders final : public Folders {
public:
    QString desktop() const override;
    QString data() const override;
    QString pick(const QString &title) override;
};

}  // namespace kelvane
