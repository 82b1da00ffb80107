#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

namespace kelvane::signboard_full_screen {

inline constexpr char AddressBox[] = "页头背景图片编辑框1";

// The header background of a basic-edition shop, laid under the 114 px of shop sign and navigation.
TemplateField Template();

// Fills the working template with the picture address; stops when the address is empty.
Generation Fill(TemplateField &field, const QString &pictureAddress);

}  // namespace kelvane::signboard_full_screen
