#pragma once

#include <QList>
#include <QString>

namespace kelvane {

struct WindowName {
    QString name;
    QString caption;
};

// Every window the driver can open: the program's own windows, then each tool of the registry, with the
// caption it shows.
QList<WindowName> AllWindowNames();

// One line per window: the name, a tab, the caption.
QString WindowListText();

}  // namespace kelvane
