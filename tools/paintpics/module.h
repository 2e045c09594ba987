#pragma once

#include "image.h"

namespace paintpics {

// The three pictures of the intact craft. The whole module is the two stages stacked
// exactly as the game stacks them at take-off, so nothing jumps when it swaps pictures.
RgbImage paintAscentStage();   // 54 x 31
RgbImage paintDescentStage();  // 54 x 23
RgbImage paintWholeModule();   // 54 x 45

}  // namespace paintpics
