#pragma once

#include <QStringList>

namespace kelvane::testing {

// The windows whose results are no shop code: links, downloads and the word check. Every other window of the
// registry makes code a seller pastes into the shop (the code preview shows code pasted into it).
const QStringList &WindowsWithoutShopCode();

}  // namespace kelvane::testing
