#pragma once

#include <vector>

#include "sprite.h"

namespace paintpics {

// The lunar module in the coordinates of the whole-craft picture (54 x 45). Its axis runs
// down the middle of pixel column 30 (x = 30.5), over the game's flame in columns 26..34;
// the game's blinking light sits on the beacon mast at column 38, rows 0..4. The ascent
// stage fills rows 0..30, the descent stage starts at row 24 and its foot pads take rows
// 43 and 44, which the game cuts off.
constexpr int kDescentTop = 24;

enum CraftGroup { kAscentGroup = 1, kDescentGroup = 2, kLegGroup = 3 };

std::vector<Part> ascentStage();
std::vector<Part> descentStage();

}  // namespace paintpics
