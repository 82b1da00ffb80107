#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

namespace kelvane::fixed_background {

inline constexpr char AddressBox[] = "固定背景图片编辑框1";

// The page background rule for the navigation area's display settings.
TemplateField Template();

// Fills the working template with the picture address; stops when the address is empty.
Generation Fill(TemplateField &field, const QString &pictureAddress);

}  // namespace kelvane::fixed_background
