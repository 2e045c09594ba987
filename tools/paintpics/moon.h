#pragma once

#include "image.h"

namespace paintpics {

// The scene's backdrop, 290 x 450: night sky with a few stars over the lunar ground.
// The game shows rows 0..439 only and lands the craft around columns 97..180.
constexpr int kMoonWidth = 290;
constexpr int kMoonHeight = 450;
constexpr int kHighestGround = 424;  // the low rise near the left edge
constexpr int kLowestHorizon = 431;  // every column is ground from here down

IndexedImage paintMoon();

}  // namespace paintpics
