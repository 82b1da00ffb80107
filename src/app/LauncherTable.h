#pragma once

#include "Pictograms.h"

#include <span>

namespace kelvane {

// One tile of the launcher: where it sits, its control name, the tool window it opens (nullptr: a tile that
// only announces tools to come), its short name and picture.
struct LauncherTile {
    int page;    // 1 to 5 of the main window's pages
    int row;     // 1 to 3
    int column;  // 1 to 5
    const char *control;
    const char *tool;
    const char *shortName;
    Pictogram pictogram;
};

std::span<const LauncherTile> LauncherTiles();

}  // namespace kelvane
