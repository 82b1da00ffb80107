#include "ColorChooser.h"

#include <QApplication>
#include <QColorDialog>

namespace kelvane {
namespace {

std::unique_ptr<ColorChooser> &slot()
{
    static std::unique_ptr<ColorChooser> chooser = std::make_unique<QtColorChooser>();
    return chooser;
}

}  // namespace

ColorChooser &ColorChooser::installed() { return *slot(); }

void ColorChooser::install(std::unique_ptr<ColorChooser> chooser) { slot() = std::move(chooser); }

std::optional<QColor> QtColorChooser::choose(const QColor &initial, const QString &title)
{
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow(), title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

}  // namespace kelvane
