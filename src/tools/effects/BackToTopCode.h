#pragma once

#include <QString>

namespace kelvane::back_to_top {

// The link target that takes the page back to its top: the element with the id hd, which every shop page
// carries in its header.
QString Link();

}  // namespace kelvane::back_to_top
