#pragma once

#include "image.h"

namespace paintpics {

// The maker's logo, 46 x 45: a lit sphere bearing "JOX", on the key grey the game makes
// transparent. Only the left 45 columns are shown.
constexpr Rgb kButtonFace{192, 192, 192};

RgbImage paintLogo();

}  // namespace paintpics
