#pragma once

#include "support/ToolRun.h"

#include <QString>
#include <QStringList>

// Tool runs whose code carries random class names (kelvane_tanchu_xYz123): each code is compared with its classes
// written CLASS1, CLASS2… in the order they first appear in it, and no class may come back in a later code.
namespace kelvane::testing {

// The code with its random classes numbered; names receives the classes in that order.
QString NumberedClasses(const QString &code, const QString &prefix, QStringList *names = nullptr);

// The columns of AddToolRunColumns, the clipboard history written with numbered classes.
CliResult ComparePopupRun(const QString &tool, const QString &prefix, const QStringList &options = {});

}  // namespace kelvane::testing
