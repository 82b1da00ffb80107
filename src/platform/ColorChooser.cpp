/*
 * Shows Qt's colour dialog over the active window; the invalid colour Qt returns on cancel becomes
 * nullopt.
 */
#include "ColorChooser.h"

#include <QApplication>
#include <QColorDialog>

namespace kelvane {

std::optional<QColor> QtColorChooser::choose(const QColor &initial, const QString &title)
{
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow(), title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

}  // namespace kelvane
