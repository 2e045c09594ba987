#pragma once

#include <vector>

#include "sprite.h"

namespace paintpics {

// The lunar module in the coordinates of the whole-craft picture (54 x 45): its axis runs
// between pixel columns 30 and 31 minus a half, i.e. through the middle of column 30, under
// the game's flame; the ascent stage fills rows 0..30 and the descent stage starts at row 24.
constexpr int kDescentTop = 24;

enum CraftGroup { kAscentGroup = 1, kDescentGroup = 2, kLegGroup = 3 };

std::vector<Part> ascentStage();
std::vector<Part> descentStage();

}  // namespace paintpics
