#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace kelvane {

// The colour dialog behind the tools' colour pickers, one of the services of Services: the Qt dialog unless the
// driver or a test installed another.
class ColorChooser {
public:
    virtual ~ColorChooser() = default;

    // The colour the user chose, starting from initial; nothing when the user cancelled.
    virtual std::optional<QColor> choose(const QColor &initial, const QString &title) = 0;
};

class QtColorChooser final : public ColorChooser {
public:
    std::optional<QColor> choose(const QColor &initial, const QString &title) override;
};

}  // namespace kelvane
