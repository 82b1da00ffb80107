#pragma once

#include <QString>

namespace kelvane {

// The system clipboard as plain text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};

class QtClipboard final : public Clipboard {
public:
    void setText(const QString &text) override;
    QString text() const override;
};

}  // namespace kelvane
