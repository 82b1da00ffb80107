#pragma once

#include "core/Message.h"

#include <QString>

namespace kelvane {

// DeliverCode: the clipboard's whole content becomes the code, then the success message is shown. When the
// clipboard does not hold the code afterwards, the user is told so instead and false comes back.
bool DeliverCode(const QString &code, const Message &success);

}  // namespace kelvane
