#pragma once

#include "core/SettingsFile.h"

namespace kelvane::carousel {

// The files the three carousel tools save their inputs in, their sections and keys.
SettingsFile GeneralCarouselFile();
SettingsFile CustomCarouselFile();
SettingsFile SidebarCarouselFile();

}  // namespace kelvane::carousel
